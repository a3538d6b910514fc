#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/values/date_time.h"
#include "samples/server/tls_server.h"

namespace SampleServer {

/// A review as the service took it.
struct Review {
    std::string userId, name, email, text;
};

/// The review service, over HTTPS: POST forms "/getratehistory/", "/createrate/" and "/putreview/", each with
/// "storeId", "platform" and "userId". The history reply is {"rates": [times], "currentTime": time}, times as in
/// "2024-03-09T18:30:00Z"; the others reply {"success": true}. A form without its fields gets status 400.
class ReviewServer {
public:
    /// The real service listens on port 3002; 0 takes a free one.
    explicit ReviewServer(const Certificate& certificate, int port = 0);

    std::string Url() const { return server->Url(); }

    /// From now on the service's clock reads `now`.
    void SetNow(DateTime now);
    /// A rating given earlier by that user.
    void AddRate(const std::string& userId, DateTime when);
    std::vector<DateTime> Rates(const std::string& userId);
    std::vector<Review> Reviews();

private:
    Reply Answer(const Call& call);
    DateTime Now() const;

    std::mutex mutex;
    std::optional<DateTime> now;
    std::map<std::string, std::vector<DateTime>> rates;
    std::vector<Review> reviews;
    std::unique_ptr<TlsServer> server;
};

}  // namespace SampleServer
