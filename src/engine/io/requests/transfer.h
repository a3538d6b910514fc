#pragma once

#include <atomic>
#include <string_view>

#include "engine/io/requests/reply.h"

struct curl_slist;

/// One exchange with a server. The main thread sets it up, watches its atomics, and takes the reply once it has
/// finished; everything between happens on the network thread.
class Transfer {
public:
    Transfer(const RequestOptions& options, const std::string& caFile);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    void* Handle() const { return easy; }
    /// Ends the transfer with a result code of the HTTP library.
    void Finish(int result);

    float Progress() const;
    Reply TakeReply() { return std::move(reply); }

    std::atomic<bool> connected = false, finished = false, cancelled = false;
    /// When the server last gave a sign of life, by `Settling::RealNow`.
    std::atomic<double> lastSign;

private:
    void SetSecurity(const RequestOptions& options, const std::string& caFile);
    void SetMessage(const RequestOptions& options);
    void SetCallbacks();
    void OnHeader(std::string_view line);
    bool OnBody(std::string_view piece);

    void* easy;
    curl_slist* requestHeaders = nullptr;
    const size_t maxBytes;
    Reply reply;
    std::atomic<int64_t> received = 0, expected = 0;
};
