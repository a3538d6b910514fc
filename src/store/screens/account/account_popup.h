#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "store/screens/popups/base_popup.h"

namespace BookStore {

class AuthenticationView;

/// The parent's account: the sign-in, sign-up and forgotten-password forms over the account client, the completion
/// views that follow them, and the signed-in view with its sign-out. The settings page opens it at one of them with
/// `OpenSignIn`, `OpenSignUp` or `OpenSignOut`; forms opened from a form stack up under the back button.
class AccountPopup final : public BasePopup {
public:
    using BasePopup::Show;

    // Wired by the scene. Each form view carries an `AuthenticationView`.
    Ref<SceneObject> signUpView, signInView, forgotView, signInCompleteView, forgotCompleteView, signUpCompleteView;
    Ref<SceneObject> backButton, congratsText;

    /// Raised after signing in, signing up with a key, and signing out.
    Event<> onAccountChange;

    void OpenSignIn();
    void OpenSignUp();
    /// The signed-in view, whose button signs out.
    void OpenSignOut();

    // The views' buttons.
    void ShowSignInView();
    void ShowSignUpView();
    void ShowForgotView();
    /// Closes the top form; closing the last one closes the popup.
    void BackPressed();
    void SignIn();
    void SignUp();
    void ForgotPassword();
    void SignOut();
    void SignUpComplete();

private:
    void ResetViews();
    void ResetBackButton();
    void Push(const Ref<SceneObject>& view);
    /// The form's e-mail when it is a valid one; otherwise it shows why not and gives nothing.
    static std::optional<std::string> CheckedEmail(AuthenticationView& form);
    /// Shows the view that follows a form; with a key the parent is signed in from now on.
    void SignedIn(const std::optional<std::string>& key, const Ref<SceneObject>& completeView,
                  const Ref<SceneObject>& note);

    void OnSignIn(const std::string& reply);
    void OnSignUp(const std::string& reply);
    void OnForgot(const std::string& reply);

    std::vector<Ref<SceneObject>> viewsStack;
};

}  // namespace BookStore
