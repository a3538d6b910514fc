/*
 * Runs the settings page: the account area, the volumes and switches, the storage frame and the
 * links out. Controls write to Preferences. On enable the page reads the stored values back and
 * subscribes to the language, storage and account events, so that ShowAccount and
 * onUseExternalStorageChange repaint it when something changes elsewhere; on disable it drops
 * those subscriptions. The store and the widgets may be unset, and the code checks before it uses
 * them.
 */
#include "store/screens/settings/settings_popup.h"

#include "engine/io/localization.h"
#include "engine/ui/rect_transform.h"
#include "foundation/device/disk_utils.h"
#include "foundation/scene/scenelet_extensions.h"
#include "store/account/account_manager.h"
#include "store/analytics.h"
#include "store/book_store.h"
#include "store/common.h"
#include "store/preferences.h"
#include "store/screens/account/account_popup.h"
#include "store/screens/overlays/progress_bar.h"
#include "tween/widgets/slider_switch.h"

namespace BookStore {

void SettingsPopup::Show(Callback<> onComplete) {
    // Comes before the opening, so that no view left from the last visit slides in with the
    // window.
    ResetViews();
    BasePopup::Show(std::move(onComplete));
}

void SettingsPopup::ResetViews() {
    ResetBackButton();
    ShowAccount();
}

void SettingsPopup::ShowAccount() {
    const Ref<AccountManager> account = bookStore ? bookStore->accountManager : nullptr;
    // A missing store or account manager counts as signed out, so the default view shows.
    const bool signedIn = account && account->IsAuthorized();
    if (defaultView) defaultView->SetActive(!signedIn);
    if (signInCompleteView) signInCompleteView->SetActive(signedIn);
    // The e-mail is known when it was registered on this device.
    const std::string email = signedIn ? account->GetEmail() : "";
    // An account without a known e-mail gets the translated "signed_in" text instead of an empty
    // label.
    if (accountEmail) accountEmail->SetText(email.empty() ? Translate("signed_in") : email);
}

void SettingsPopup::ShowSignInView() {
    PlayClick();
    if (bookStore && bookStore->accountPopup) bookStore->accountPopup->OpenSignIn();
}

void SettingsPopup::ShowSignUpView() {
    PlayClick();
    if (bookStore && bookStore->accountPopup) bookStore->accountPopup->OpenSignUp();
}

void SettingsPopup::ShowSignOutView() {
    PlayClick();
    if (bookStore && bookStore->accountPopup) bookStore->accountPopup->OpenSignOut();
}

void SettingsPopup::ResetBackButton() {
    // Hides the whole stack and not just its top, since the views below may still be active.
    for (const Ref<SceneObject>& view : viewsStack) {
        if (view) view->SetActive(false);
    }
    viewsStack.clear();
    if (backButton) backButton->SetActive(false);
}

void SettingsPopup::BackPressed() {
    PlayClick();
    // With two views open, the first press hides the top one and keeps the button; the second
    // empties the stack and hides the button too. A press on an empty stack hides nothing else.
    if (!viewsStack.empty()) {
        if (const Ref<SceneObject> top = viewsStack.back()) top->SetActive(false);
        viewsStack.pop_back();
    }
    if (viewsStack.empty() && backButton) backButton->SetActive(false);
}

void SettingsPopup::OnEnable() {
    ShowStoredVolumes();
    // Measured once, before FitStorageFrame can shrink the window. Measured at every enable, a
    // window of 900 with a frame of 200 would go to 700 and then to 500.
    if (height == 0 && popup) height = popup->GetRect().height;
    FitStorageFrame();
    const Ref<Preferences> preferences = Preferences::Instance();
    if (preferences) {
        preferences->onUseExternalStorageChange.Add(Bind(this, &SettingsPopup::onUseExternalStorageChange));
        // The account area's words are not a term's label, so they follow the language from here.
        preferences->onLanguageChange.Add(Bind(this, &SettingsPopup::ShowAccount));
    }
    // The event tells only of later changes, so the present value is painted by hand.
    onUseExternalStorageChange(Preferences::UseExternalStorage());
    if (webpToggle) webpToggle->SetIsOn(Preferences::IsWebpSupport());
    // The account area follows the forms that open over the page.
    if (bookStore && bookStore->accountPopup)
        bookStore->accountPopup->onAccountChange.Add(Bind(this, &SettingsPopup::ShowAccount));
}

void SettingsPopup::OnDisable() {
    // Preferences may already be gone when the page is disabled, so it is looked up again and
    // checked.
    if (const Ref<Preferences> preferences = Preferences::Instance()) {
        preferences->onUseExternalStorageChange.RemoveOwnedBy(this);
        preferences->onLanguageChange.RemoveOwnedBy(this);
    }
    if (bookStore && bookStore->accountPopup) bookStore->accountPopup->onAccountChange.RemoveOwnedBy(this);
}

void SettingsPopup::ShowStoredVolumes() {
    if (musicSlider) musicSlider->SetValue(Preferences::MusicVolume());
    if (sfxSlider) sfxSlider->SetValue(Preferences::SoundFXVolume());
}

/// Only an Android device with a second storage can keep its books elsewhere; other windows lose the frame's room.
void SettingsPopup::FitStorageFrame() {
    if (!sdFrame) return;
    if (Service<Platform>().Kind() == PlatformKind::Android) {
        sdFrame->SetActive(true);
        // More than one files path means there is a second storage to choose; with a single one
        // the frame stays but its toggle goes.
        if (useExternalStorageToggle) useExternalStorageToggle->SetActive(DiskUtils::GetFilesPaths().size() > 1);
        if (popup) popup->SetSize(Ui::VERTICAL, height);
        return;
    }
    sdFrame->SetActive(false);
    // Subtracts from the stored full height and not from the present one, so repeated calls give
    // the same size.
    if (popup) popup->SetSize(Ui::VERTICAL, height - Ui::RectOf(*sdFrame).GetRect().height);
}

void SettingsPopup::MusicVolumeChange() {
    const Ref<Preferences> preferences = Preferences::Instance();
    if (preferences && musicSlider) preferences->SetMusicVolume(musicSlider->Value());
}

void SettingsPopup::SoundFXVolumeChange() {
    const Ref<Preferences> preferences = Preferences::Instance();
    if (preferences && sfxSlider) preferences->SetSoundFXVolume(sfxSlider->Value());
}

void SettingsPopup::WebPToggleValueChange(bool value) {
    Preferences::SetIsWebpSupport(value);
}

void SettingsPopup::UseExternalStorageChange(bool value) {
    // Only stores the choice. The toggle and the two descriptions are painted by
    // onUseExternalStorageChange, which listens to the preference.
    if (const Ref<Preferences> preferences = Preferences::Instance()) preferences->SetUseExternalStorage(value);
}

void SettingsPopup::onUseExternalStorageChange(bool value) {
    if (useExternalStorageToggle) useExternalStorageToggle->SetIsOn(value);
    if (sdDescriptionOn) sdDescriptionOn->SetActive(value);
    if (sdDescriptionOff) sdDescriptionOff->SetActive(!value);
}

void SettingsPopup::CancelUseExternalStorageChange() {
    // Disabled before the handlers run, so the button cannot be pressed again while they cancel
    // the move.
    if (sdCancelButton) sdCancelButton->SetInteractable(false);
    onCancelMoveToSD();
    // The handlers serve one move only; left in place, they would run again at the next cancel.
    onCancelMoveToSD.Clear();
}

void SettingsPopup::BlockWindow(bool block) {
    // Both follow the same flag, so a call with false undoes a call with true.
    if (canvasGroup) canvasGroup->SetInteractable(!block);
    if (fadeTrigger) fadeTrigger->SetEnabled(!block);
}

void SettingsPopup::RateUs() {
    PlayClick();
    if (bookStore) bookStore->Rate();
    // Reported even without a store, and the page closes in either case.
    Analytics::ReportEvent("Tap_settings_rate");
    CloseAndCheck();
}

void SettingsPopup::OpenUrl(const std::string& url) {
    PlayClick();
    // The prefix goes along with the address, so the store can tell a tap made here from one made
    // elsewhere.
    if (bookStore) bookStore->OpenSocialPage(url, "tap_settings_");
    CloseAndCheck();
}

void SettingsPopup::PrivacyPolicy(const std::string& url) {
    Analytics::ReportEvent("tap_settings_privacy");
    // A blank address is still reported as a tap but opens nothing. Unlike OpenUrl, this leaves
    // the page open and plays no click.
    const std::string trimmed = Common::Trimmed(url);
    if (!trimmed.empty()) Service<Platform>().OpenUrl(trimmed);
}

void SettingsPopup::PlayClick() const {
    if (clickSound) SceneletExtensions::PlaySound(*this, clickSound, Preferences::SoundFXVolume());
}

}  // namespace BookStore
