/*
 * Runs the parent's account popup: it moves between the forms, checks their input, passes it to
 * the account manager and turns the replies into an error text or a completion view. The open
 * forms stand in `viewsStack`, where only the last is shown; completion views stay outside it and
 * are switched on once the stack has been cleared. Each opening resets everything first, as the
 * popup keeps its views between uses. A reply is decoded to a table, then checked for errors, and
 * a key in it signs the parent in through `SignedIn`.
 */
#include "store/screens/account/account_popup.h"

#include "engine/io/localization.h"
#include "foundation/codecs/json.h"
#include "foundation/values/data_error.h"
#include "store/account/account_manager.h"
#include "store/analytics.h"
#include "store/book_store.h"
#include "store/common.h"
#include "store/screens/account/authentication_view.h"
#include "store/screens/shelves/books.h"

namespace BookStore {
namespace {

/// The server's reply as a table. Anything else is as good as no connection, as far as the parent can tell.
std::optional<Table> Decoded(const std::string& reply) {
    try {
        const Value value = Json::Decode(reply);
        // JSON of another kind, such as a list, falls through to the same empty result as text
        // that does not parse.
        if (value.Is<Table>()) return value.As<Table>();
    } catch (const DataError&) {
        return std::nullopt;
    }
    return std::nullopt;
}

/// A text the server gives under that name, or nothing when it gives none.
std::optional<std::string> TextOf(const Value& value) {
    // A null or a number counts as not given. An empty string does count as given, so an "error"
    // holding one is still an error to the callers.
    if (!value.Is<std::string_view>()) return std::nullopt;
    return std::string(value.Text());
}

AuthenticationView* FormOf(const Ref<SceneObject>& view) {
    // Null when the view is not wired or carries no form; callers check for both at once.
    return view ? view->GetComponent<AuthenticationView>() : nullptr;
}

void SetShown(const Ref<SceneObject>& view, bool shown) {
    if (view) view->SetActive(shown);
}

}  // namespace

void AccountPopup::OpenSignIn() {
    // The reset must come first: it empties the stack and hides the back button, which pushing the
    // form then shows again.
    ResetViews();
    ShowSignInView();
    Show(Callback<>());
}

void AccountPopup::OpenSignUp() {
    ResetViews();
    ShowSignUpView();
    Show(Callback<>());
}

void AccountPopup::OpenSignOut() {
    ResetViews();
    // This view is not pushed, so the stack stays empty, the back button stays hidden, and
    // `BackPressed` would close the popup.
    SetShown(signInCompleteView, true);
    Show(Callback<>());
}

void AccountPopup::ShowSignInView() {
    Push(signInView);
}

void AccountPopup::ShowSignUpView() {
    // Reported for both ways in: the button on another form and `OpenSignUp`.
    Analytics::ReportEvent("Tap_settings_reg");
    Push(signUpView);
}

void AccountPopup::ShowForgotView() {
    Push(forgotView);
}

// Keeps the rule that only the top form is shown. `view` must not refer to an element of
// `viewsStack` itself, since the erase would change it under the reference.
void AccountPopup::Push(const Ref<SceneObject>& view) {
    if (!view) return;
    // A form asked for again comes to the top rather than standing in the stack twice.
    std::erase(viewsStack, view);
    // With sign-in and sign-up stacked, asking for sign-in leaves sign-up hidden below and sign-in
    // on top. A form that was already on top has left the stack by now, so it is not switched off
    // and on again.
    for (const Ref<SceneObject>& under : viewsStack) SetShown(under, false);
    viewsStack.push_back(view);
    SetShown(view, true);
    SetShown(backButton, true);
}

void AccountPopup::BackPressed() {
    // The stack is empty while a completion view shows. The second check below is for the last
    // form having just been closed: from sign-in and forgot, one press returns to sign-in and the
    // next hides the popup.
    if (viewsStack.empty()) return Hide();
    SetShown(viewsStack.back(), false);
    viewsStack.pop_back();
    if (viewsStack.empty()) return Hide();
    SetShown(viewsStack.back(), true);
}

void AccountPopup::ResetViews() {
    ResetBackButton();
    // These are never in the stack, so `ResetBackButton` does not reach them.
    for (const Ref<SceneObject>& view : {signInCompleteView, forgotCompleteView, signUpCompleteView, congratsText}) {
        SetShown(view, false);
    }
}

void AccountPopup::ResetBackButton() {
    // Hiding comes before clearing, as the stack is the only record of which forms are open.
    for (const Ref<SceneObject>& view : viewsStack) SetShown(view, false);
    viewsStack.clear();
    SetShown(backButton, false);
}

// Gives the address trimmed, so callers must send this result and not the field's text. A valid
// address also wipes the error left by an earlier try.
std::optional<std::string> AccountPopup::CheckedEmail(AuthenticationView& form) {
    std::string email = Common::Trimmed(AuthenticationView::Text(form.email));
    if (email.empty()) {
        form.ShowError(Translate("please_enter_email"));
    } else if (!Common::isValidEmail(email)) {
        form.ShowError(Translate("please_enter_valid_email"));
    } else {
        form.ShowError("");
        return email;
    }
    return std::nullopt;
}

void AccountPopup::SignIn() {
    AuthenticationView* form = FormOf(signInView);
    const auto email = form ? CheckedEmail(*form) : std::nullopt;
    if (!email || !bookStore || !bookStore->accountManager) return;
    // The password goes as typed, while the e-mail is trimmed: a space may be part of a password.
    bookStore->accountManager->SignIn(*email, AuthenticationView::Text(form->password),
                                      Bind(this, &AccountPopup::OnSignIn));
}

void AccountPopup::SignUp() {
    AuthenticationView* form = FormOf(signUpView);
    const auto email = form ? CheckedEmail(*form) : std::nullopt;
    if (!email || !bookStore || !bookStore->accountManager) return;
    // A form without the toggle counts as no consent to notifications.
    const bool notify = form->sendNotification && form->sendNotification->IsOn();
    // The user name is trimmed but not checked, so an empty one is sent too.
    bookStore->accountManager->SignUp(*email, Common::Trimmed(AuthenticationView::Text(form->userName)), "", notify, "",
                                      "", Bind(this, &AccountPopup::OnSignUp));
}

void AccountPopup::ForgotPassword() {
    AuthenticationView* form = FormOf(forgotView);
    const auto email = form ? CheckedEmail(*form) : std::nullopt;
    if (!email || !bookStore || !bookStore->accountManager) return;
    bookStore->accountManager->ForgotPassword(*email, Bind(this, &AccountPopup::OnForgot));
}

void AccountPopup::SignOut() {
    if (bookStore && bookStore->accountManager) bookStore->accountManager->SignOut();
    SetShown(signInCompleteView, false);
    // Raised after the manager has signed out, so that listeners find the new state, and raised
    // even when there is no manager.
    onAccountChange();
    Hide();
}

void AccountPopup::SignUpComplete() {
    Hide();
}

void AccountPopup::OnSignIn(const std::string& reply) {
    AuthenticationView* form = FormOf(signInView);
    const auto table = Decoded(reply);
    if (!table) return form ? form->ShowError(Translate("check_internet_connection")) : void();
    // The server's own text is shown untranslated. It is looked at before the key, so a reply with
    // both is a failure.
    if (const auto error = TextOf((*table)["error"])) return form ? form->ShowError(*error) : void();
    // Without a key nobody is signed in, whatever else the reply says.
    const auto key = TextOf((*table)["key"]);
    if (!key) return form ? form->ShowError(Translate("check_internet_connection")) : void();
    SignedIn(key, signInCompleteView, congratsText);
}

void AccountPopup::OnSignUp(const std::string& reply) {
    AuthenticationView* form = FormOf(signUpView);
    const auto table = Decoded(reply);
    if (!table) return form ? form->ShowError(Translate("check_internet_connection")) : void();
    // The presence of "success" decides, not its value. A key is optional here: without one the
    // completion view still shows, but nobody is signed in and `onAccountChange` is not raised.
    if (table->Has("success")) {
        return SignedIn(TextOf((*table)["key"]), signUpCompleteView, nullptr);
    }
    // The expected shape is a table of lists: {"errors": {"email": ["taken", "too long"]}} shows
    // "taken". Any other shape changes nothing on the form.
    const Value errors = (*table)["errors"];
    if (!errors.Is<Table>()) return;
    const Value emailErrors = errors.As<Table>()["email"];
    if (!emailErrors.Is<List>() || emailErrors.As<List>().empty()) return;
    if (const auto error = TextOf(emailErrors.As<List>()[0]); error && form) form->ShowError(*error);
}

void AccountPopup::OnForgot(const std::string& reply) {
    AuthenticationView* form = FormOf(forgotView);
    const auto table = Decoded(reply);
    if (!table) return form ? form->ShowError(Translate("check_internet_connection")) : void();
    if (const auto error = TextOf((*table)["error"])) return form ? form->ShowError(*error) : void();
    // Clearing the stack hides the form and the back button before the completion view takes their
    // place.
    ResetBackButton();
    SetShown(forgotCompleteView, true);
}

void AccountPopup::SignedIn(const std::optional<std::string>& key, const Ref<SceneObject>& completeView,
                            const Ref<SceneObject>& note) {
    // `completeView` and `note` may be null, as sign-up's note is. The views change with or
    // without a key.
    ResetBackButton();
    SetShown(completeView, true);
    SetShown(note, true);
    if (!key) return;
    // The key is stored before the label is updated and the event raised, so that both see the
    // parent signed in.
    bookStore->accountManager->SetKey(*key);
    if (bookStore->books) bookStore->books->UpdateBooksLabel();
    onAccountChange();
}

}  // namespace BookStore
