/*
 * Drives the account popup as a parent would, by taps and keys, against the sample account service
 * on loopback. A test opens a form, fills it, and then calls Send when the next view should follow
 * or SendFor when the form should stay with an error. It then compares three places: the calls and
 * letters that the service saw, the account manager's state, and the key in the device's secret
 * store. The settings page is tested as another way into the same forms.
 */
#include "engine/io/request.h"
#include "engine/platform/secret_store.h"
#include "engine/ui/controls/input_field.h"
#include "samples/server/account_server.h"
#include "samples/server/certificate.h"
#include "store/account/account_manager.h"
#include "store/analytics.h"
#include "store/preferences.h"
#include "store/screens/account/account_popup.h"
#include "store_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

/// The ordinary store with its account service, over HTTPS on loopback with a certificate made for the test.
class StoreAccountTest : public StoreTest, public Tracked {
protected:
    explicit StoreAccountTest(std::string_view language = "en") {
        device.language = language;
        certificate.Write(site.Path("ca.pem"));
        Request::SetCaFile(site.Path("ca.pem"));
        Service<Configuration>().accountUrl = accounts.Url();
        accounts.AddAccount("mum@example.com", "Sunny day 7");
        Open("store");
        Popup().onAccountChange.Add(Bind(this, [this] { ++accountChanges; }));
    }

    static BookStore::AccountPopup& Popup() { return *Hub()->accountPopup; }
    static BookStore::AccountManager& Account() { return *Hub()->accountManager; }

    void Fill(std::string_view field, std::string_view text) {
        TapObject(field);
        Type(std::string(text));
    }

    /// Sends a form, and waits for the view that follows it.
    void Send(std::string_view form, std::string_view next) {
        TapObject(std::string(form) + "/Send");
        ASSERT_TRUE(RunUntil([&] { return Shows(next); })) << "no " << next;
        Run(0.1s);
    }

    /// Sends a form, and waits for it to show that error.
    void SendFor(std::string_view form, const std::string& error) {
        TapObject(std::string(form) + "/Send");
        // Returns as soon as the expected text stands in the form, so the same error left over
        // from an earlier attempt would count at once.
        ASSERT_TRUE(RunUntil([&] { return ErrorIn(form) == error; })) << ErrorIn(form);
    }

    static std::string ErrorIn(std::string_view form) {
        return FindObject(std::string(form) + "/Error/Label")->GetComponent<Ui::Text>()->GetText();
    }

    void Clear(std::string_view field) {
        TapObject(field);
        // The length is in bytes, which matches one Backspace a character for ASCII text such as
        // the addresses here.
        const size_t length = FindObject(field)->GetComponent<Ui::InputField>()->GetText().size();
        for (size_t i = 0; i < length; ++i) PressKey(Keystroke::Key::Backspace);
    }

    std::optional<std::string> StoredKey() {
        std::optional<std::string> key;
        // The callback writes to a local variable, so the answer has to come before this method
        // returns.
        device.secrets->Load("key", Bind(this, [&](const auto& secret) { key = secret; }));
        return key;
    }

    SampleServer::Certificate certificate;
    // Takes the certificate, so it has to be declared after it.
    SampleServer::AccountServer accounts{certificate};
    int accountChanges = 0;
};

TEST_F(StoreAccountTest, SigningUpSendsTheFormAndSignsTheParentIn) {
    // Turned on for the sake of the Tap_settings_reg event expected below.
    BookStore::Analytics::SetReportEnabled(true);
    Popup().OpenSignUp();
    Run(0.6s);
    Fill("SignUp/Name", "Anna Maria");
    Fill("SignUp/Email", "anna.maria@example.com");
    TapObject("SignUp/News/Box");
    Send("SignUp", "SignedUp");

    const auto calls = accounts.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, "/api/bookstore/register");
    EXPECT_THAT(calls[0].fields, Contains(Pair("first_name", "Anna Maria")));
    EXPECT_THAT(calls[0].fields, Contains(Pair("sendNotification", "")));
    EXPECT_THAT(accounts.TakeLetters(), ElementsAre(Field(&SampleServer::Letter::to, "anna.maria@example.com")));
    EXPECT_TRUE(Account().IsAuthorized());
    EXPECT_EQ(Account().GetEmail(), "anna.maria@example.com");
    // The account made in the constructor has key-1, so the newcomer gets key-2.
    EXPECT_EQ(StoredKey(), "key-2");
    EXPECT_EQ(accountChanges, 1);
    EXPECT_THAT(device.Analytics(), Contains(HasSubstr("Tap_settings_reg")));
    EXPECT_THAT(VisibleTexts(), Contains("Thank you! Your password is on its way to your e-mail."));

    TapAndSettle("SignedUp/Done");
    EXPECT_FALSE(Popup().IsShowing());
}

TEST_F(StoreAccountTest, AFormShowsWhatIsWrongAndStaysOpen) {
    struct Case {
        std::string email, error;
        bool sent;
    };
    // The first two addresses are refused without a call to the service. The third passes the
    // form's own check and is refused only after one call.
    for (const Case& c : {Case{"", "Please enter your e-mail address.", false},
                          {"mum@example", "This e-mail address does not look right. Please check it.", false},
                          {"mum@example.com", "This e-mail address is already registered.", true}}) {
        Popup().OpenSignUp();
        Run(0.6s);
        Fill("SignUp/Email", c.email);
        SendFor("SignUp", c.error);
        EXPECT_EQ(accounts.TakeCalls().size(), c.sent ? 1u : 0u) << c.email;
        EXPECT_TRUE(Shows("SignUp/Send"));
        EXPECT_FALSE(Account().IsAuthorized());
        // Closing the popup lets the next round start from an empty form.
        TapAndSettle("AccountPopup/Close");
    }
}

TEST_F(StoreAccountTest, SigningInNeedsTheRightPasswordAndSigningOutKeepsTheKey) {
    Popup().OpenSignIn();
    Run(0.6s);
    Fill("SignIn/Email", "mum@example.com");
    Fill("SignIn/Password", "Sunny day 8");
    EXPECT_THAT(VisibleTexts(), Not(Contains("Sunny day 8"))) << "the password shows as dots";
    SendFor("SignIn", "The e-mail address or the password is wrong.");
    EXPECT_FALSE(Account().IsAuthorized());

    TapObject("SignIn/Password");
    // The refused form keeps its text, so one Backspace and a 7 turn "Sunny day 8" into "Sunny day
    // 7".
    PressKey(Keystroke::Key::Backspace);
    Type("7");
    Send("SignIn", "SignedIn/Congrats");
    EXPECT_EQ(accounts.TakeCalls().back().fields.at("password"), "Sunny day 7");
    EXPECT_TRUE(Account().IsAuthorized());
    EXPECT_EQ(StoredKey(), "key-1");
    EXPECT_FALSE(Shows("AccountPopup/Back"));

    TapAndSettle("SignedIn/SignOut");
    EXPECT_FALSE(Account().IsAuthorized());
    EXPECT_FALSE(Popup().IsShowing());
    EXPECT_EQ(StoredKey(), "key-1");
    // One change for the sign-in and one for the sign-out; the refused password raised none.
    EXPECT_EQ(accountChanges, 2);

    Popup().OpenSignIn();
    Run(0.6s);
    EXPECT_EQ(FindObject("SignIn/Email")->GetComponent<Ui::InputField>()->GetText(), "") << "a form opens empty";
}

TEST_F(StoreAccountTest, AForgottenPasswordIsMailedFromAFormOverTheSignIn) {
    Popup().OpenSignIn();
    Run(0.6s);
    TapAndSettle("SignIn/Forgot");
    EXPECT_FALSE(Shows("SignIn"));
    TapAndSettle("AccountPopup/Back");
    EXPECT_TRUE(Shows("SignIn"));
    TapAndSettle("SignIn/Forgot");

    Fill("Forgot/Email", "dad@example.com");
    SendFor("Forgot", "There is no account with this e-mail address.");
    // Typing adds to what the field holds, so the refused address has to be cleared first.
    Clear("Forgot/Email");
    Fill("Forgot/Email", "mum@example.com");
    Send("Forgot", "PasswordSent");
    EXPECT_THAT(accounts.TakeLetters(), ElementsAre(Field(&SampleServer::Letter::to, "mum@example.com")));
    EXPECT_FALSE(Shows("AccountPopup/Back"));
    EXPECT_FALSE(Account().IsAuthorized());
}

TEST_F(StoreAccountTest, AServerThatCannotProveItselfGetsNoPassword) {
    // The impostor runs on a second certificate while the CA file still holds the first, so the
    // TLS handshake fails before the form is sent: no call arrives, and the parent reads of a lost
    // connection.
    const SampleServer::Certificate stranger;
    SampleServer::AccountServer impostor(stranger);
    Account().url = impostor.Url();
    Popup().OpenSignIn();
    Run(0.6s);
    Fill("SignIn/Email", "mum@example.com");
    Fill("SignIn/Password", "Sunny day 7");
    SendFor("SignIn", "The connection was lost. Please check the internet and try again.");
    EXPECT_THAT(impostor.TakeCalls(), IsEmpty());
    EXPECT_FALSE(Account().IsAuthorized());
    EXPECT_EQ(Logged("Error: "), 1);
}

TEST_F(StoreAccountTest, TheSettingsPageLeadsIntoTheFormsAndShowsWhoIsSignedIn) {
    constexpr const char* ROW = "SettingsPopup/Panel/account/";
    ShowSettings();
    EXPECT_FALSE(Shows(std::string(ROW) + "Member"));
    TapAndSettle(std::string(ROW) + "Forms/SignUp");
    EXPECT_TRUE(Shows("SignUp/Send"));
    TapAndSettle("AccountPopup/Close");

    TapAndSettle(std::string(ROW) + "Forms/SignIn");
    Fill("SignIn/Email", "mum@example.com");
    Fill("SignIn/Password", "Sunny day 7");
    Send("SignIn", "SignedIn/Congrats");
    TapAndSettle("SignedIn/Done");
    EXPECT_TRUE(Shows("SettingsPopup"));
    EXPECT_FALSE(Shows(std::string(ROW) + "Forms"));
    EXPECT_THAT(VisibleTexts(), Contains("Signed in")) << "a sign-in tells no e-mail to keep";
    // The language changes while the page is open, so its text has to be replaced in place.
    Hub()->preferences->SetLanguage("ru");
    Run(0.2s);
    EXPECT_THAT(VisibleTexts(), Contains("Вход выполнен"));
    Hub()->preferences->SetLanguage("en");
    Run(0.2s);

    // This button opens the popup's signed-in view and does not sign out yet; the button of the
    // same name in that view does.
    TapAndSettle(std::string(ROW) + "Member/SignOut");
    EXPECT_TRUE(Shows("SignedIn/SignOut"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Welcome back!"))) << "the signed-in view, without the greeting";
    TapAndSettle("SignedIn/SignOut");
    EXPECT_FALSE(Account().IsAuthorized());
    EXPECT_TRUE(Shows(std::string(ROW) + "Forms/SignIn"));
    EXPECT_FALSE(Shows(std::string(ROW) + "Member"));

    TapAndSettle(std::string(ROW) + "Forms/SignUp");
    Fill("SignUp/Email", "anna@example.com");
    Send("SignUp", "SignedUp");
    TapAndSettle("SignedUp/Done");
    // Unlike the sign-in above, a registration leaves an address that the page can show.
    EXPECT_THAT(VisibleTexts(), Contains("anna@example.com")) << "the registered e-mail";
}

class RussianStoreAccountTest : public StoreAccountTest {
protected:
    // The base constructor opens the store, so the language goes in through it; setting it in this
    // body would come after the opening.
    RussianStoreAccountTest() : StoreAccountTest("ru") {}
};

TEST_F(RussianStoreAccountTest, TheFormsAndTheServersRepliesAreInRussian) {
    Popup().OpenSignIn();
    Run(0.6s);
    EXPECT_THAT(VisibleTexts(), Contains("Забыли пароль?"));
    // The password stays empty, and the refusal reads the same as for a wrong one, in Russian.
    Fill("SignIn/Email", "mum@example.com");
    SendFor("SignIn", "Неверный адрес почты или пароль.");
}

}  // namespace
