// Server replies, as the store's clients read them: the account service's answers to the sign-in, sign-up and
// forgotten-password forms, and the review service's rating history, each taken from the input. The store runs
// whole, over HTTPS on loopback.
#include <atomic>
#include <mutex>

#include "engine/io/request.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/harness.h"
#include "store/account/account_manager.h"
#include "store/reviews/reviews_manager.h"
#include "store/screens/account/account_popup.h"
#include "store/screens/account/authentication_view.h"
#include "store_test.h"
#include "support/test_server.h"

namespace {

using BookStore::AccountPopup;
using BookStore::AuthenticationView;

class RepliesHarness final : public StoreTest {
public:
    RepliesHarness() {
        // The account service is asked with GET, the review service with POST.
        const auto answer = [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            response.set_content(reply, "application/json");
            ++served;
        };
        service.Routes().Get(".*", answer).Post(".*", answer);
        Request::SetCaFile(caFile);
        Service<Configuration>().accountUrl = service.Url();
        Service<Configuration>().reviewUrl = service.Url();
        Open("store");
        SilenceLog();
    }

    void Answer(std::string body) {
        {
            const std::lock_guard lock(mutex);
            reply = std::move(body);
        }
        AccountPopup& popup = *Hub()->accountPopup;
        popup.OpenSignIn();
        Send(popup.signInView, [&] { popup.SignIn(); });
        popup.ShowSignUpView();
        Send(popup.signUpView, [&] { popup.SignUp(); });
        popup.ShowForgotView();
        Send(popup.forgotView, [&] { popup.ForgotPassword(); });
        if (Hub()->accountManager->IsAuthorized()) popup.SignOut();
        popup.Hide();
        AskForTheHistory();
        Step(REPLY_FRAMES);
    }

private:
    /// Enough for a reply on loopback to arrive and be read.
    static constexpr int REPLY_FRAMES = 3;

    /// Fills the form as a parent would and sends it; the reply must arrive and be read.
    template <class Submit>
    void Send(const Ref<SceneObject>& view, Submit submit) {
        Step();
        AuthenticationView* form = view ? view->GetComponent<AuthenticationView>() : nullptr;
        if (!form) return;
        for (const Ref<Ui::InputField>& field : {form->email, form->password, form->userName}) {
            if (field) field->SetText(field == form->email ? "mum@example.com" : "Anna");
        }
        const int before = served;
        submit();
        if (!RunUntil([&] { return served > before; }, 10s)) Finding("a form was never sent");
        Step(REPLY_FRAMES);
    }

    void AskForTheHistory() {
        const Ref<BookStore::ReviewsManager> reviews = BookStore::ReviewsManager::Instance();
        if (!reviews) Finding("the store has no reviews manager");
        bool answered = false;
        Tracked listener;
        reviews->GetRateHistory(Bind(&listener, [&](const std::optional<List>&, DateTime) { answered = true; }));
        if (!RunUntil([&] { return answered; }, 10s)) Finding("the rating history never arrived");
    }

    void TestBody() override {}

    TempFolder certificates;
    const std::string caFile = certificates.Path("ca.pem");
    TestServer service{caFile};
    std::mutex mutex;
    std::string reply;
    std::atomic<int> served = 0;
};

RepliesHarness* harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PrepareTestProcess();
    harness = new RepliesHarness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    harness->Answer(std::string(AsText(ByteView(data, size))));
    return 0;
}
