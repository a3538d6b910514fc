#pragma once

#include <httplib.h>

#include <future>
#include <memory>
#include <string>
#include <thread>

/// A real web server on loopback. Handlers run on its own threads; add them before the first request.
///     server.Routes().Get("/a", [](const httplib::Request&, httplib::Response& reply) { reply.body = "A"; });
class TestServer {
public:
    /// Plain HTTP.
    TestServer();
    /// HTTPS, with a new self-signed certificate for the address `subject`, which is also written to `caFile`.
    explicit TestServer(const std::string& caFile, const std::string& subject = "127.0.0.1");
    ~TestServer();

    httplib::Server& Routes() { return *server; }
    /// Answers GET and HEAD of the paths that match `pattern` with `body`, ranges included.
    void Serve(const std::string& pattern, std::string body);
    std::string Url(const std::string& path = "") const { return origin + path; }

    /// For handlers: waits until `Resume`, or until the server goes.
    void Stall() const { resumed.wait(); }
    void Resume();

private:
    TestServer(std::unique_ptr<httplib::Server> server, const char* scheme);

    std::promise<void> resume;
    std::shared_future<void> resumed = resume.get_future();
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;
};
