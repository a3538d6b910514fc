#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "store/screens/popups/base_popup.h"

class SliderSwitch;

namespace BookStore {
namespace Misc {
class ProgressBar;
}

/// The parents' page: the music and sound volumes, the picture format, on Android the storage of the books with the
/// progress of a move, the parent's account, the rating and link buttons and the privacy page.
class SettingsPopup : public BasePopup {
public:
    using BasePopup::Show;

    // Wired by the scene.
    std::shared_ptr<AudioClip> clickSound;
    Ref<Ui::Slider> musicSlider, sfxSlider;
    Ref<SceneObject> backButton;
    /// The account area: the way into the forms while signed out, and the e-mail that is signed in.
    Ref<SceneObject> defaultView, signInCompleteView;
    Ref<Ui::Text> accountEmail;
    /// The views opened over the first one, for the back button.
    std::vector<Ref<SceneObject>> viewsStack;
    Ref<SceneObject> sdFrame, sdFrameNormal, sdFrameProgress, sdDescriptionOn, sdDescriptionOff;
    Ref<SliderSwitch> useExternalStorageToggle, webpToggle;
    Ref<Misc::ProgressBar> sdProgressBar;
    Ref<Ui::Button> sdCancelButton;
    /// The window, its interaction switch and the backdrop that closes it.
    Ref<Ui::RectTransform> popup;
    Ref<Ui::CanvasGroup> canvasGroup;
    Ref<Ui::Button> fadeTrigger;

    /// The window's full height, taken when it is first shown.
    float height = 0;
    /// Raised once when the parents cancel a storage move.
    Event<> onCancelMoveToSD;

    void Show(Callback<> onComplete) override;
    virtual void ResetViews();
    void ResetBackButton();
    void BackPressed();

    /// The account area's buttons, which open the hub's account popup over the page.
    void ShowSignInView();
    void ShowSignUpView();
    void ShowSignOutView();

    void MusicVolumeChange();
    void SoundFXVolumeChange();
    void WebPToggleValueChange(bool value);
    void UseExternalStorageChange(bool value);
    void onUseExternalStorageChange(bool value);
    void CancelUseExternalStorageChange();
    /// Keeps the parents' hands off the window while the books move.
    void BlockWindow(bool block);

    void RateUs();
    virtual void OpenUrl(const std::string& url);
    void PrivacyPolicy(const std::string& url);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void PlayClick() const;
    void ShowStoredVolumes();
    /// Closes, and then lets the store decide whether to ask for a rating.
    void CloseAndCheck() { Hide(); }

private:
    void FitStorageFrame();
    void ShowAccount();
};

}  // namespace BookStore
