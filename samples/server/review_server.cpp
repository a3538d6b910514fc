/*
 * Serves the review forms from memory. A request passes from the TLS server into Answer, which
 * tests the method, the path and the fields in that order, then reads or extends the stored
 * ratings and reviews. The public methods that touch this data run on other threads than Answer
 * does, so both sides hold the mutex.
 */
#include "samples/server/review_server.h"

#include "foundation/codecs/json.h"
#include "foundation/values/table.h"
#include "foundation/values/value.h"

namespace SampleServer {
namespace {

constexpr const char* COMMON_FIELDS[] = {"storeId", "platform", "userId"};
constexpr const char* REVIEW_FIELDS[] = {"name", "email", "review"};
constexpr char SUCCESS[] = R"({"success": true})";

/// The first field that the form lacks: the common ones must have a value, a review's own may be empty.
std::string Missing(const Call& call, bool review) {
    for (const char* name : COMMON_FIELDS) {
        if (const auto found = call.fields.find(name); found == call.fields.end() || found->second.empty()) return name;
    }
    for (const char* name : REVIEW_FIELDS) {
        if (review && !call.fields.contains(name)) return name;
    }
    return {};
}

// Throws `std::out_of_range` for an absent field, so Answer calls it only once Missing has found
// nothing lacking.
const std::string& Field(const Call& call, const char* name) {
    return call.fields.at(name);
}

}  // namespace

// The handler keeps `this`. `server` is declared last, so its threads start when the other members
// exist and are joined before those are destroyed.
ReviewServer::ReviewServer(const Certificate& certificate, int port)
    : server(std::make_unique<TlsServer>(certificate, [this](const Call& call) { return Answer(call); }, port)) {}

void ReviewServer::SetNow(DateTime value) {
    const std::lock_guard lock(mutex);
    now = value;
}

void ReviewServer::AddRate(const std::string& userId, DateTime when) {
    const std::lock_guard lock(mutex);
    rates[userId].push_back(when);
}

std::vector<DateTime> ReviewServer::Rates(const std::string& userId) {
    const std::lock_guard lock(mutex);
    // Looking up an unknown user leaves an empty entry behind and returns an empty list.
    return rates[userId];
}

std::vector<Review> ReviewServer::Reviews() {
    const std::lock_guard lock(mutex);
    return reviews;
}

// Takes no lock itself: Answer calls it with the mutex already held, and one thread cannot lock
// that mutex twice.
DateTime ReviewServer::Now() const {
    return now.value_or(DateTime::Now());
}

Reply ReviewServer::Answer(const Call& call) {
    const std::lock_guard lock(mutex);
    if (call.method != "POST") return {405, R"({"error": "POST only"})"};
    const bool review = call.path == "/putreview/";
    if (!review && call.path != "/createrate/" && call.path != "/getratehistory/") {
        return {404, R"({"error": "no such service"})"};
    }
    if (const std::string missing = Missing(call, review); !missing.empty()) {
        return {400, Json::Encode(Table{{"error", "missing " + missing}})};
    }
    if (call.path == "/getratehistory/") {
        List list = List::New();
        for (const DateTime when : rates[Field(call, "userId")]) list.Add(when.ToText());
        return {200, Json::Encode(Table{{"rates", list}, {"currentTime", Now().ToText()}})};
    }
    if (call.path == "/createrate/") {
        rates[Field(call, "userId")].push_back(Now());
        return {200, SUCCESS};
    }
    reviews.push_back({Field(call, "userId"), Field(call, "name"), Field(call, "email"), Field(call, "review")});
    return {200, SUCCESS};
}

}  // namespace SampleServer
