#include "store/edition/zu_settings_popup.h"

#include "store/book_store.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"
#include "tween/widgets/slider_switch.h"

void ZuSettingsPopup::OnEnable() {
    ShowStoredVolumes();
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

void ZuSettingsPopup::OnLanguageChange() {
    if (!zuBanner || languages.empty()) return;
    DestroyBannerTexture();
    const std::string language = BookStore::Preferences::Language();
    for (const Lang& each : languages) {
        if (each.language != language) continue;
        if (!bookStore || !bookStore->assetsManager) return;
        const std::string file = bookStore->PicturePath("zuzu-resources", each.zuBannerPath, ".png");
        bookStore->assetsManager->LoadTexture(file, BANNER_VERSION, Bind(this, &ZuSettingsPopup::BannerArrived));
        return;
    }
}

void ZuSettingsPopup::BannerArrived(TexturePtr texture) {
    // A banner that arrives after the page has closed is not shown.
    if (!texture || !zuBanner || !zuBanner->Object().ActiveInHierarchy()) return;
    zuBanner->SetTexture(std::move(texture));
    zuBanner->SetColor(Colors::WHITE);
}

void ZuSettingsPopup::DestroyBannerTexture() {
    if (!zuBanner) return;
    zuBanner->SetTexture(nullptr);
    // An empty picture would show as a white square.
    zuBanner->SetColor(Colors::CLEAR);
}
