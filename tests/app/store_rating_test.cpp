/*
 * Runs the store against a local review service and checks when the parents are asked for a rating
 * and what is sent back. A check posts to the history route, the reply decides whether the stars
 * appear, and a tap on them leads to the parents' gate or to the feedback form. The service's
 * handlers and the test share the posts and the prepared history, so both go through one mutex.
 * The fixture sets the service's address before a test opens the store.
 */
#include <mutex>

#include "engine/io/request.h"
#include "foundation/values/date_time.h"
#include "store/preferences.h"
#include "store/screens/popups/alert_feedback_popup.h"
#include "store/screens/popups/alert_popup.h"
#include "store_test.h"
#include "support/test_server.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

constexpr double DAY = DateTime::SECONDS_PER_DAY;

/// The store against a review service over TLS on loopback, which answers the history with `history` and keeps
/// every form it is sent.
class StoreRatingTest : public StoreTest {
protected:
    // A multimap keeps repeated fields, so a test can tell that a field was sent exactly once.
    struct Post {
        std::string path;
        std::multimap<std::string, std::string> form;
    };

    StoreRatingTest() {
        for (const char* path : {"/getratehistory/", "/createrate/", "/putreview/"}) {
            service.Routes().Post(path, [this](const httplib::Request& request, httplib::Response& reply) {
                // Handlers run on the server's own threads while the test reads posts and replaces
                // history, hence the lock.
                const std::lock_guard lock(mutex);
                posts.push_back({request.path, {request.params.begin(), request.params.end()}});
                // The other two routes are recorded and answered with an empty body.
                if (request.path == "/getratehistory/") reply.set_content(history, "application/json");
            });
        }
        Request::SetCaFile(caFile);
        Service<Configuration>().reviewUrl = service.Url();
    }

    /// A history of `count` ratings whose third lies `age` days before the service's time.
    void HistoryOf(int count, double age) {
        // A fixed time keeps the ages exact, whatever the clock of the machine says.
        const DateTime now{1.7e9};
        std::string rates;
        for (int i = 0; i < count; ++i) {
            // Index 2 is the third rating: HistoryOf(3, 366) gives two ratings at the service's
            // time and one 366 days before it. With a count of 2 the age is not used.
            rates += (i ? "," : "") + fmt::format("\"{}\"", DateTime{now.seconds - (i == 2 ? age * DAY : 0)}.ToText());
        }
        history = fmt::format(R"({{"rates": [{}], "currentTime": "{}"}})", rates, now.ToText());
    }

    // Returns a copy made under the lock, so callers can go through it freely. Whoever keeps one
    // element has to copy it out, since the vector is a temporary.
    std::vector<Post> Posts() {
        const std::lock_guard lock(mutex);
        return posts;
    }

    std::vector<std::string> PathsPosted() {
        std::vector<std::string> paths;
        for (const Post& post : Posts()) paths.push_back(post.path);
        return paths;
    }

    /// Opens the store, which checks for a rating once its catalogue is in.
    void OpenAndWaitForHistory() {
        Open("store");
        // A failed assertion here leaves this helper but not the test that called it.
        ASSERT_TRUE(RunUntil([this] { return !Posts().empty(); }));
        // The post shows that the request arrived; the pause leaves time for the reply and the
        // popup.
        Run(0.6s);
    }

    // An unset flag reads as true, so a prompt that was never answered counts as still open.
    static bool Flag(std::string_view key) { return Hub()->preferences->prefs.Get(key, true); }

    // The server's handlers use these, so they outlive it.
    std::mutex mutex;
    std::vector<Post> posts;
    std::string history = "{}";
    // Declared before the service, whose initializer takes this path.
    std::string caFile = site.Path("review-ca.pem");
    TestServer service{caFile};
};

TEST_F(StoreRatingTest, TheHistoryDecidesWhetherTheParentsAreAsked) {
    struct Case {
        const char* what;
        std::string history;
        bool asked;
    };
    // Fills the shared history, then returns a copy of it. This writes without the lock, so it has
    // to be done before the store sends its first request.
    const auto historyOf = [this](int count, double age) { return HistoryOf(count, age), history; };
    // The limit lies between 365 and 366 days. Replies without a usable list still lead to the
    // question, whereas three entries with an unreadable time do not. Building the list leaves two
    // recent ratings in history, and that is what the store gets when it opens below.
    const std::vector<Case> cases = {
        {"a third rating 365 days old", historyOf(3, 365), false},
        {"a third rating 366 days old", historyOf(3, 366), true},
        {"two recent ratings", historyOf(2, 0), true},
        {"a reply that is no JSON", "<html>", true},
        {"a history without a readable time", R"({"rates": ["a", "b", "2020-01-01"], "currentTime": "soon"})", false},
        {"a third rating that is no time", R"({"rates": [1, 2, {"at": 3}], "currentTime": "2020-01-01T00:00:00Z"})",
         false},
        {"rates that are no list", R"({"rates": 5, "currentTime": []})", true},
        {"a reply nested past all reason", std::string(100000, '[') + std::string(100000, ']'), true},
        {"a reply too long to read", "[\"" + std::string(3 << 20, 'x') + "\"]", true},
    };
    OpenAndWaitForHistory();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The stars of the previous round have to go first, or Shows would report them instead of
        // this round's result.
        Hub()->alertRateQuestionPopup->Hide(Callback<>());
        Run(0.6s);
        {
            // The scope ends before Posts is called, which locks the same mutex; holding it across
            // that call would deadlock.
            const std::lock_guard lock(mutex);
            history = each.history;
        }
        const size_t before = Posts().size();
        Hub()->CheckRateStatus();
        ASSERT_TRUE(RunUntil([&] { return Posts().size() > before; }));
        Run(0.6s);
        EXPECT_EQ(Shows("RatePopup"), each.asked);
    }
}

TEST_F(StoreRatingTest, TheStarsWaitUntilTheParentsHaveAnsweredAnotherPopup) {
    OpenAndWaitForHistory();
    Hub()->alertRateQuestionPopup->Hide(Callback<>());
    Run(0.6s);
    Hub()->alertPopup->Show("", "you_can_signup_text", "ok");
    Run(0.6s);
    const auto checked = [this] {
        const size_t before = Posts().size();
        Hub()->CheckRateStatus();
        // The pause runs just when the request has arrived, and the comma makes the result true.
        // The service is asked even while another popup is up, so a missing RatePopup cannot be
        // put down to a missing request.
        return RunUntil([&] { return Posts().size() > before; }) && (Run(0.6s), true);
    };
    ASSERT_TRUE(checked());
    EXPECT_FALSE(Shows("RatePopup")) << "over the message";
    TapAndSettle("AlertPopup/Panel/Buttons/Button");
    ASSERT_TRUE(checked());
    EXPECT_TRUE(Shows("RatePopup")) << "once the message has gone";
    EXPECT_TRUE(Flag("can_show_third_rate")) << "the waiting answered nothing";
}

TEST_F(StoreRatingTest, TheBackKeyPutsTheStarsAndTheReviewAwayUntilTheNextCheck) {
    OpenAndWaitForHistory();
    ASSERT_TRUE(Shows("RatePopup"));
    const auto backAsksNothing = [this] {
        const size_t before = Posts().size();
        PressBack();
        // Two seconds give an unwanted request time to reach the service before the count is
        // compared.
        Run(2s);
        EXPECT_TRUE(BookStore::BasePopup::ShowingPopups().empty());
        EXPECT_EQ(Posts().size(), before) << "the service is not asked again";
    };
    backAsksNothing();
    EXPECT_TRUE(Flag("can_show_third_rate")) << "unanswered, it may come again";

    const size_t before = Posts().size();
    Hub()->CheckRateStatus();
    ASSERT_TRUE(RunUntil([&] { return Posts().size() > before; }));
    Run(0.6s);
    ASSERT_TRUE(Shows("RatePopup")) << "the next check asks again";
    TapAndSettle("RatePopup/Panel/Buttons/Star2");
    Run(0.6s);
    ASSERT_TRUE(Shows("FeedbackPopup"));
    backAsksNothing();
    EXPECT_FALSE(Application::QuitRequested());
    // The back key before this one was spent on closing the feedback popup; with no popup left,
    // this one asks to quit.
    PressBack();
    EXPECT_TRUE(Application::QuitRequested()) << "nothing stands in the way of quitting";
}

TEST_F(StoreRatingTest, EveryFormSaysWhichStoreAndDeviceItComesFrom) {
    OpenAndWaitForHistory();
    const Post post = Posts().front();
    EXPECT_EQ(post.path, "/getratehistory/");
    EXPECT_THAT(post.form, Contains(Pair("storeId", "test")));
    EXPECT_THAT(post.form, Contains(Pair("platform", "linux")));
    // Asserted first, because the next line dereferences what find returns.
    ASSERT_EQ(post.form.count("userId"), 1u);
    EXPECT_FALSE(post.form.find("userId")->second.empty());
}

TEST_F(StoreRatingTest, FourStarsRecordTheRatingAtOnceAndLeadThroughTheGate) {
    OpenAndWaitForHistory();
    TapAndSettle("RatePopup/Panel/Buttons/Star4");
    EXPECT_TRUE(Shows("ParentsGate"));
    // The history request is the first post, so the second is the rating, sent while the gate is
    // still unanswered.
    ASSERT_TRUE(RunUntil([this] { return PathsPosted().size() == 2; }));
    EXPECT_THAT(PathsPosted(), ElementsAre("/getratehistory/", "/createrate/")) << "before the gate is passed";
    EXPECT_TRUE(device.openedUrls.empty());
    EXPECT_TRUE(Flag("can_show_first_rate")) << "the chosen book has not been read";
    EXPECT_FALSE(Flag("can_show_third_rate"));
}

TEST_F(StoreRatingTest, TwoStarsAskForAReviewThatGoesToTheService) {
    Open("store");
    // Set between opening and tapping, which is why the waiting is written out here. With a read
    // recorded, the answer clears can_show_first_rate and leaves can_show_third_rate; the four
    // stars above, without a read, do the reverse.
    Hub()->preferences->booksPrefs.Set("reads-count-11", 1);
    ASSERT_TRUE(RunUntil([this] { return !Posts().empty(); }));
    Run(0.6s);
    TapAndSettle("RatePopup/Panel/Buttons/Star2");
    Run(0.6s);
    ASSERT_TRUE(Shows("FeedbackPopup"));
    const auto& form = *Hub()->feedbackPopup;
    form.nameField->SetText("Ann");
    form.emailField->SetText("ann@example.com");
    form.messageField->SetText("More owls");
    TapAndSettle("FeedbackPopup/Panel/Send");
    ASSERT_TRUE(RunUntil([this] { return PathsPosted().size() == 2; }));
    const Post review = Posts().back();
    EXPECT_EQ(review.path, "/putreview/");
    EXPECT_THAT(review.form, Contains(Pair("name", "Ann")));
    EXPECT_THAT(review.form, Contains(Pair("email", "ann@example.com")));
    EXPECT_THAT(review.form, Contains(Pair("review", "More owls")));
    EXPECT_FALSE(Flag("can_show_first_rate")) << "the chosen book had been read";
    EXPECT_TRUE(Flag("can_show_third_rate"));
}

TEST_F(StoreRatingTest, WithoutAServiceNobodyIsAsked) {
    // Replaces the address set by the fixture and has to come before Open, whose own check would
    // otherwise reach the service.
    Service<Configuration>().reviewUrl = "";
    Open("store");
    Hub()->CheckRateStatus();
    Run(2s);
    EXPECT_TRUE(Posts().empty());
    EXPECT_FALSE(Shows("RatePopup"));
}

TEST_F(StoreRatingTest, NobodyIsAskedOfflineOrOnceBothPromptsAreAnswered) {
    device.internetReachable = false;
    Open("store");
    Run(1s);
    EXPECT_TRUE(Posts().empty());
    // Back online, so that in the second half the two cleared flags alone keep the store from
    // asking.
    device.internetReachable = true;
    Hub()->preferences->prefs.Set("can_show_first_rate", false);
    Hub()->preferences->prefs.Set("can_show_third_rate", false);
    Hub()->CheckRateStatus();
    Run(1s);
    EXPECT_TRUE(Posts().empty());
    EXPECT_FALSE(Shows("RatePopup"));
}

}  // namespace
