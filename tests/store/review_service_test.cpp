/*
 * Posts forms over HTTPS to a review server that runs inside the test, and checks both its replies
 * and what it has stored. The fixture makes the certificate, has the client accept it and stops
 * the server's clock at a fixed time. Post() then adds the fields common to all forms and waits
 * for the reply.
 */
#include "engine/io/request.h"
#include "foundation/codecs/json.h"
#include "foundation/values/table.h"
#include "samples/server/certificate.h"
#include "samples/server/review_server.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;

/// The stand-in review service, as a store speaks to it: POST forms over HTTPS with the test's own certificate.
class ReviewServiceTest : public EngineTest {
protected:
    ReviewServiceTest() {
        certificate.Write(folder.Path("ca.pem"));
        // The client checks certificates against this file, so it must be set before the first
        // request, or the server's own certificate would be refused.
        Request::SetCaFile(folder.Path("ca.pem"));
        reviews.SetNow(NOW);
    }

    Request Post(const std::string& path, Fields form) {
        // Adds the three common fields after those of the test; "device-1" is the user under whom
        // ratings and reviews are looked up later.
        for (const char* name : {"storeId", "platform", "userId"})
            form.emplace_back(name, name == std::string("userId") ? "device-1" : "x");
        Request request = Request::Post(reviews.Url() + path, std::move(form));
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return request;
    }

    static constexpr DateTime NOW{1'700'000'000};
    TempFolder folder;
    SampleServer::Certificate certificate;
    // Built from the certificate, which therefore has to be declared above it.
    SampleServer::ReviewServer reviews{certificate};
};

TEST_F(ReviewServiceTest, KeepsEachDevicesRatingsAndReviews) {
    // 400 days before 2023-11-14 is 2022-10-10, the first of the two dates expected below; the
    // second is the rating posted next, at the fixed time.
    reviews.AddRate("device-1", {NOW.seconds - 400 * DateTime::SECONDS_PER_DAY});
    // Decoding and encoding again removes differences of spacing from the comparison.
    EXPECT_EQ(Json::Encode(Json::Decode(Post("/createrate/", {}).Text())), R"({"success":true})");
    const Table history = Json::Decode(Post("/getratehistory/", {}).Text()).As<Table>();
    EXPECT_EQ(history.Get<std::string>("currentTime"), "2023-11-14T22:13:20Z");
    EXPECT_EQ(Json::Encode(history["rates"]), R"(["2022-10-10T22:13:20Z","2023-11-14T22:13:20Z"])");

    EXPECT_FALSE(
        Post("/putreview/", {{"name", "Ann"}, {"email", "ann@example.com"}, {"review", "Lovely\tbooks"}}).Failed());
    ASSERT_EQ(reviews.Reviews().size(), 1u);
    EXPECT_EQ(reviews.Reviews()[0].text, "Lovely\tbooks");
    EXPECT_EQ(reviews.Reviews()[0].userId, "device-1");
}

TEST_F(ReviewServiceTest, TurnsAwayFormsWithoutTheirFields) {
    // Sent without Post(), which would add the userId that this form is meant to lack.
    const Request missing = Request::Post(reviews.Url() + "/createrate/", {{"storeId", "x"}, {"platform", "android"}});
    ASSERT_TRUE(RunUntil([&] { return missing.IsDone(); }));
    EXPECT_EQ(missing.Status(), 400);
    // Here the common fields are present, but the email and the review are missing.
    EXPECT_EQ(Post("/putreview/", {{"name", "Ann"}}).Status(), 400);
    EXPECT_THAT(reviews.Reviews(), testing::IsEmpty());
    EXPECT_THAT(reviews.Rates("device-1"), testing::IsEmpty());
}

}  // namespace
