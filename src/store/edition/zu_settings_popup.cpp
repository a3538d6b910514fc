/*
 * Keeps the banner of the parents' page in step with the store's language while the page is
 * enabled. Enabling loads the banner and subscribes to language changes; disabling unsubscribes
 * and drops the picture. Loads finish later, so `bannerFile` records which one is still wanted.
 */
#include "store/edition/zu_settings_popup.h"

#include "store/book_store.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"
#include "tween/widgets/slider_switch.h"

void ZuSettingsPopup::OnEnable() {
    ShowStoredVolumes();
    // Called directly because the event reports later changes, not the language already in force.
    OnLanguageChange();
    if (const Ref<BookStore::Preferences> preferences = BookStore::Preferences::Instance()) {
        preferences->onLanguageChange.Add(Bind(this, &ZuSettingsPopup::OnLanguageChange));
    }
    if (webpToggle) webpToggle->SetIsOn(BookStore::Preferences::IsWebpSupport());
}

void ZuSettingsPopup::OnDisable() {
    if (const Ref<BookStore::Preferences> preferences = BookStore::Preferences::Instance()) {
        preferences->onLanguageChange.RemoveOwnedBy(this);
    }
    DestroyBannerTexture();
}

void ZuSettingsPopup::ResetViews() {
    if (backButton) backButton->SetActive(false);
}

// The old picture and file name go first: a language without an entry in `languages` then leaves
// the banner clear, and a late answer for the earlier language no longer matches.
void ZuSettingsPopup::OnLanguageChange() {
    if (!zuBanner || languages.empty()) return;
    DestroyBannerTexture();
    bannerFile.clear();
    const std::string language = BookStore::Preferences::Language();
    for (const Lang& each : languages) {
        if (each.language != language) continue;
        if (!bookStore || !bookStore->assetsManager) return;
        // Set before the load starts, since `BannerArrived` compares the callback's own copy of
        // the name with it.
        bannerFile = bookStore->PicturePath("zuzu-resources", each.zuBannerPath, ".png");
        bookStore->assetsManager->LoadTexture(
            bannerFile, BANNER_VERSION,
            Bind(this, [this, file = bannerFile](TexturePtr texture) { BannerArrived(file, std::move(texture)); }));
        return;
    }
}

void ZuSettingsPopup::BannerArrived(const std::string& file, TexturePtr texture) {
    // A banner that arrives after the page has closed, or after another language was chosen, is not shown.
    if (!texture || file != bannerFile || !zuBanner || !zuBanner->Object().ActiveInHierarchy()) return;
    zuBanner->SetTexture(std::move(texture));
    zuBanner->SetColor(Colors::WHITE);
}

void ZuSettingsPopup::DestroyBannerTexture() {
    if (!zuBanner) return;
    zuBanner->SetTexture(nullptr);
    // An empty picture would show as a white square.
    zuBanner->SetColor(Colors::CLEAR);
}
