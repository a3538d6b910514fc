/*
 * Drives the shelves' extras: a decoration that speaks, the search field's pictures and the
 * promotion banner. The banner waits for the store's catalogue, then ResetData picks a visible
 * record and asks for its picture, and PictureArrived swaps it in for the default banner. A
 * language change picks again, and disabling the banner brings the default back.
 */
#include "store/screens/shelves/decorations.h"

#include "engine/core/random.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene/scenelet_extensions.h"
#include "store/analytics.h"
#include "store/book_store.h"
#include "store/catalogue/data.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"
#include "store/screens/text_case.h"

namespace BookStore::UI {

void Decor::PlaySound() {
    if (audioSource && audioSource->IsPlaying()) return;
    // Any language other than "ru" gets the English clip.
    const auto& clip = Preferences::Language() == "ru" ? audioClip_ru : audioClip_en;
    audioSource = SceneletExtensions::PlaySound(*this, clip, Preferences::SoundFXVolume());
}

void Search::OnValueChanged() {
    if (!searchField) return;
    const std::string upper = TextCase::ToUpper(searchField->GetText());
    // Text already in capitals is left alone, so the handler settles even if SetText triggers it
    // again.
    if (upper != searchField->GetText()) searchField->SetText(upper);
}

// Called on each update, it touches the pictures only when the focus flips. OnEnable passes true
// because the remembered focus may be out of date.
void Search::Refresh(bool always) {
    const bool focused = searchField && searchField->IsFocused();
    if (!always && focused == searchFieldFocus) return;
    searchFieldFocus = focused;
    const bool active = focused || (searchField && !searchField->GetText().empty());
    if (activeImage) activeImage->SetActive(active);
    if (passiveImage) passiveImage->SetActive(!active);
}

}  // namespace BookStore::UI

using namespace BookStore;

std::vector<Structure::CrossPromoPtr> CrossPromoBanner::GetCrossPromoData() const {
    const Structure::Data* catalogue = bookStore ? bookStore->data.get() : nullptr;
    const Structure::Language* language = catalogue ? catalogue->CurrentLangData() : nullptr;
    return language ? language->crossPromo : std::vector<Structure::CrossPromoPtr>();
}

void CrossPromoBanner::ResetData() {
    if (image) image->SetTexture(nullptr);
    std::vector<Structure::CrossPromoPtr> visible = GetCrossPromoData();
    // The list is a copy, so dropping null and hidden records leaves the catalogue as it is.
    std::erase_if(visible, [](const Structure::CrossPromoPtr& record) { return !record || !record->visible; });
    if (visible.empty()) {
        promoData = nullptr;
        return ShowDefault();
    }
    // This relies on the upper bound being exclusive: three records need an index from 0 to 2.
    promoData = visible[Random::Int(0, std::ssize(visible))];
    const std::string file = bookStore->PicturePath("cross-promo", promoData->image, ".png");
    bookStore->assetsManager->LoadTexture(file, promoData->imageVersion, Bind(this, &CrossPromoBanner::PictureArrived));
}

void CrossPromoBanner::PictureArrived(TexturePtr picture) {
    // The picture may arrive after the banner was disabled, when the default must stay. A failed
    // load changes nothing either.
    if (!picture || !Object().ActiveInHierarchy() || !image) return;
    image->SetTexture(std::move(picture));
    image->Object().SetActive(true);
    if (defaultBanner) defaultBanner->SetActive(false);
}

// The record is set before its picture arrives. A tap is reported even when the record has no
// address to open.
void CrossPromoBanner::OnBannerClick() {
    if (!promoData) return;
    Analytics::ReportEvent("promo_banner_tap" + promoData->id);
    if (!promoData->url.empty()) Service<Platform>().OpenUrl(promoData->url);
}

void CrossPromoBanner::OnEnable() {
    if (!isDataLoaded) WaitForCatalogue();
    // Tested again rather than in an else, because WaitForCatalogue raises the flag at once if the
    // catalogue is already there.
    if (isDataLoaded) ResetData();
    if (const Ref<Preferences> preferences = Preferences::Instance()) {
        preferences->onLanguageChange.Add(Bind(this, &CrossPromoBanner::ResetData));
    }
}

void CrossPromoBanner::OnDisable() {
    if (const Ref<Preferences> preferences = Preferences::Instance()) preferences->onLanguageChange.RemoveOwnedBy(this);
    promoData = nullptr;
    ShowDefault();
}

void CrossPromoBanner::WaitForCatalogue() {
    if (!bookStore) return;
    if (bookStore->data) {
        isDataLoaded = true;
        return;
    }
    // Enabled with the store, before any catalogue: the banners come with the first.
    bookStore->onDataLoad.RemoveOwnedBy(this);
    // Enabling twice before the catalogue comes leads here twice, and the removal above keeps a
    // single subscription. It outlives OnDisable, hence the activity check: a hidden banner only
    // raises the flag and fills itself when next enabled.
    bookStore->onDataLoad.Add(Bind(this, [this] {
        isDataLoaded = true;
        if (Object().ActiveInHierarchy()) ResetData();
    }));
}

void CrossPromoBanner::ShowDefault() {
    if (image) {
        image->SetTexture(nullptr);
        image->Object().SetActive(false);
    }
    if (defaultBanner) defaultBanner->SetActive(true);
}
