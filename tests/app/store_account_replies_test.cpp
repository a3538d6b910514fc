/*
 * Sends the account forms to a TLS server on loopback that gives whatever reply the test has set,
 * and checks that malformed replies, a redirect and a late answer sign nobody in. Answer sets the
 * reply, Send fills and taps a form, and the route handler counts the request and answers from the
 * shared text. The handler works on the server's side while the test steps the store, so the mutex
 * guards the reply and the redirect, and the counters and the stall flag are atomic.
 */
#include <atomic>
#include <mutex>

#include "engine/io/localization.h"
#include "engine/io/request.h"
#include "engine/ui/controls/input_field.h"
#include "store/account/account_manager.h"
#include "store/screens/account/account_popup.h"
#include "store_test.h"
#include "support/test_server.h"

namespace {

using testing::IsEmpty;

/// The store against an account service over TLS on loopback that answers whatever the test sets.
class StoreAccountRepliesTest : public StoreTest {
protected:
    StoreAccountRepliesTest() {
        for (const char* path : {"/api/bookstore/restore", "/api/bookstore/register", "/api/bookstore/forgot"}) {
            service.Routes().Get(path, [this](const httplib::Request&, httplib::Response& response) {
                // Counted before the stall, so that Send can return while the answer is still held
                // back. The lock comes after the stall, so a held request does not block Answer.
                ++requests;
                if (stall) service.Stall();
                const std::lock_guard lock(mutex);
                if (!redirect.empty()) return response.set_redirect(redirect);
                response.set_content(reply, "application/json");
            });
        }
        plain.Routes().Get(".*", [this](const httplib::Request&, httplib::Response&) { ++plainRequests; });
        Request::SetCaFile(caFile);
        Service<Configuration>().accountUrl = service.Url();
        Open("store");
    }

    void Answer(std::string text) {
        const std::lock_guard lock(mutex);
        reply = std::move(text);
    }

    /// Fills a form and sends it, and waits until the service has answered it.
    void Send(std::string_view form) {
        if (!Shows(std::string(form) + "/Send")) OpenAt(form);
        FindObject(std::string(form) + "/Email")->GetComponent<Ui::InputField>()->SetText("mum@example.com");
        if (form == "SignIn") FindObject("SignIn/Password")->GetComponent<Ui::InputField>()->SetText("Sunny day 7");
        // A count above the one read before the tap tells this request from earlier ones; the 0.3
        // s afterwards lets the store act on the answer.
        const int before = requests;
        TapObject(std::string(form) + "/Send");
        ASSERT_TRUE(RunUntil([&] { return requests > before; }));
        Run(0.3s);
    }

    /// Opens the popup afresh at that form.
    void OpenAt(std::string_view form) {
        // Whatever view is up goes first, and each move gets 0.6 s to finish. The Forgot form is
        // reached by way of SignIn.
        Hub()->accountPopup->Hide(Callback<>());
        Run(0.6s);
        if (form == "SignUp") {
            Hub()->accountPopup->OpenSignUp();
        } else {
            Hub()->accountPopup->OpenSignIn();
        }
        Run(0.6s);
        if (form == "Forgot") TapAndSettle("SignIn/Forgot");
    }

    /// Sends each form with each reply; none may sign the parent in.
    void SendEach(const std::vector<std::string>& replies) {
        for (const std::string& each : replies) {
            // The trace is cut to 40 characters because some replies run to 200,000 characters or
            // more.
            SCOPED_TRACE(each.substr(0, 40));
            Answer(each);
            // A forgotten password takes any table without an error text for a letter sent.
            for (const char* form : {"SignIn", "SignUp", "Forgot"}) Send(form);
            EXPECT_TRUE(Shows("Forgot/Send") || Shows("PasswordSent")) << "the popup still answers";
            EXPECT_FALSE(Hub()->accountManager->IsAuthorized());
        }
    }

    static std::string ErrorIn(std::string_view form) {
        return FindObject(std::string(form) + "/Error/Label")->GetComponent<Ui::Text>()->GetText();
    }

    std::mutex mutex;
    std::string reply = "{}", redirect;
    std::atomic<int> requests = 0, plainRequests = 0;
    std::atomic<bool> stall = false;
    // Declared before service, whose initializer takes it: members are built in the order of
    // declaration.
    std::string caFile = site.Path("account-ca.pem");
    TestServer plain;
    TestServer service{caFile};
};

/// A reply that is no table, and how many lines it logs as too large: one for each form.
struct BadReply {
    const char* name;
    std::string text;
    int tooLarge = 0;
};

class StoreAccountBadRepliesTest : public StoreAccountRepliesTest, public testing::WithParamInterface<BadReply> {};

// A test for each reply, since each sends all three forms through the store's popups.
TEST_P(StoreAccountBadRepliesTest, ThatIsNoTableLeavesTheFormsOpenAndNobodySignedIn) {
    SendEach({GetParam().text});
    EXPECT_EQ(Logged("Error: The reply is too large"), GetParam().tooLarge);
}

// The huge reply carries 3 << 20, or 3,145,728, letters and is logged three times, once for each
// form. The deeply nested one has 200,000 brackets and is not expected to count as too large.
INSTANTIATE_TEST_SUITE_P(Replies, StoreAccountBadRepliesTest,
                         testing::Values(BadReply{"Empty", ""}, BadReply{"Html", "<html>Bad gateway</html>"},
                                         BadReply{"List", "[]"},
                                         BadReply{"DeeplyNested", std::string(100000, '[') + std::string(100000, ']')},
                                         BadReply{"Huge", R"({"error": ")" + std::string(3 << 20, 'x') + R"("})", 3},
                                         BadReply{"Unfinished", "{\"key\": \"k\""}),
                         [](const testing::TestParamInfo<BadReply>& info) { return std::string(info.param.name); });

TEST_F(StoreAccountRepliesTest, TablesOfTheWrongKindsSignNobodyInAndTheFormsStillWork) {
    SendEach({R"({"error": 5, "key": ["k"]})", R"({"success": "yes", "key": 7})", R"({"errors": {"email": [[], 3]}})"});
    Answer(R"({"key": "k"})");
    Send("SignIn");
    EXPECT_TRUE(Hub()->accountManager->IsAuthorized());
    EXPECT_TRUE(Shows("SignedIn"));
}

TEST_F(StoreAccountRepliesTest, NoRedirectTakesThePasswordToPlainHttp) {
    {
        // The inner block releases the lock before Send, since the handler takes the same mutex
        // and could not answer otherwise.
        const std::lock_guard lock(mutex);
        redirect = plain.Url("/api/bookstore/restore");
    }
    Send("SignIn");
    EXPECT_EQ(plainRequests, 0);
    EXPECT_EQ(ErrorIn("SignIn"), Translate("check_internet_connection"));
    EXPECT_FALSE(Hub()->accountManager->IsAuthorized());
    EXPECT_EQ(Logged("Error: "), 1);
}

TEST_F(StoreAccountRepliesTest, AReplyThatComesAfterItsFormHasGoneDoesNothing) {
    Answer(R"({"key": "k"})");
    // The request reaches the server but its answer is held, so Send returns with the sign-in
    // pending. The scene then changes, and Resume lets the reply come when its form is gone.
    stall = true;
    Send("SignIn");
    Service<Scenes>().Load("BookStore_XJ_ZU");
    Step();
    service.Resume();
    ASSERT_TRUE(RunUntil([] { return Hub() && Hub()->data; }));
    Run(2s);
    EXPECT_FALSE(Hub()->accountManager->IsAuthorized());
    EXPECT_THAT(log.Lines(),
                testing::Not(testing::Contains(testing::Field(&LogCapture::Line::level, Log::Level::Error))));
}

}  // namespace
