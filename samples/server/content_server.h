#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SampleServer {

struct SeenRequest {
    std::string method, path;
    /// The path with its query, as it was sent.
    std::string target;
    std::string range;
};

/// A way for one reply to go wrong. The default is a sound reply.
struct Fault {
    /// Answers with this status and no body.
    int status = 0;
    std::string redirectTo;
    bool ignoreRange = false;
    /// Serves, and honestly labels, a range this many bytes further on.
    int64_t rangeShift = 0;
    /// Labels the reply as the range asked for, but sends no bytes.
    bool emptyBody = false;
    /// Drops the connection after this many bytes of the body; with `stall`, falls silent instead.
    std::optional<size_t> cutAfter;
    bool stall = false;
    /// Zero for no limit.
    double bytesPerSecond = 0;
};

/// Serves a folder, with ranges, on a free port of the loopback interface, for as long as it lives.
class ContentServer {
public:
    explicit ContentServer(std::string folder);
    ~ContentServer();

    /// As in "http://127.0.0.1:40123".
    std::string Url() const;

    /// `choose` is asked about every request from now on, for one at a time, on the server's threads.
    void SetFaults(std::function<Fault(const SeenRequest&)> choose);
    /// The requests since the last call whose path contains `pathPart`.
    std::vector<SeenRequest> TakeRequests(const std::string& pathPart = {});

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace SampleServer
