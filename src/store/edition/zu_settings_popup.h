#pragma once

#include "engine/ui/graphics/raw_image.h"
#include "store/screens/settings/settings_popup.h"

/// The edition's parents' page: no account and no storage switch, but a banner in the store's language. Its links
/// go to the edition's own social pages, which its hub knows.
class ZuSettingsPopup final : public BookStore::SettingsPopup {
public:
    struct Lang {
        std::string language;
        /// Under "/zuzu-resources/", without the image suffix and ".png".
        std::string zuBannerPath;
    };

    static constexpr int BANNER_VERSION = 1;

    Ref<Ui::RawImage> zuBanner;
    std::vector<Lang> languages;

    void ResetViews() override;
    void OnLanguageChange();
    void DestroyBannerTexture();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BannerArrived(const std::string& file, TexturePtr texture);

    /// The banner asked for last; one asked for before it may still arrive after it.
    std::string bannerFile;
};
