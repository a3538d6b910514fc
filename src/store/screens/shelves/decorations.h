#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/raw_image.h"
#include "store/catalogue/records.h"

namespace BookStore {
class BookStore;
}

namespace BookStore::UI {

/// A decoration of the shelves that says something when tapped, in the store's language.
class Decor final : public Component {
public:
    std::shared_ptr<AudioClip> audioClip_ru, audioClip_en;

    /// Waits for its last sound to end.
    void PlaySound();

private:
    Ref<AudioSource> audioSource;
};

/// The search field's look: one picture while it is focused or holds text, another while it is idle.
class Search final : public Component {
public:
    Ref<Ui::InputField> searchField;
    Ref<SceneObject> activeImage, passiveImage;

    /// The field's handler: capitals only.
    void OnValueChanged();

private:
    void OnEnable() override { Refresh(true); }
    void OnUpdate() override { Refresh(false); }
    void Refresh(bool always);

    bool searchFieldFocus = false;
};

}  // namespace BookStore::UI

/// A banner for another application of the catalogue, picked at random among the visible ones.
class CrossPromoBanner : public Component {
public:
    Ref<BookStore::BookStore> bookStore;
    Ref<Ui::RawImage> image;
    /// Shown while no banner picture is.
    Ref<SceneObject> defaultBanner;
    BookStore::Structure::CrossPromoPtr promoData;
    bool isDataLoaded = false;

    virtual std::vector<BookStore::Structure::CrossPromoPtr> GetCrossPromoData() const;
    virtual void ResetData();
    /// The banner's handler.
    void OnBannerClick();
    /// The second button's handler, which the edition gives.
    virtual void OnStoreClick() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WaitForCatalogue();
    void ShowDefault();
    void PictureArrived(TexturePtr picture);
};
