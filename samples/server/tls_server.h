#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace SampleServer {

class Certificate;

/// A request as a stand-in service sees it: its query or form fields, decoded.
struct Call {
    std::string method, path;
    std::map<std::string, std::string> fields;
};

struct Reply {
    int status = 200;
    std::string json;
};

/// Answers HTTPS requests on the loopback interface, with a handler that runs on the server's threads, for as long
/// as it lives.
class TlsServer {
public:
    using Handler = std::function<Reply(const Call&)>;

    /// On a free port when `port` is 0.
    TlsServer(const Certificate& certificate, Handler handler, int port = 0);
    ~TlsServer();

    /// As in "https://127.0.0.1:40123".
    std::string Url() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace SampleServer
