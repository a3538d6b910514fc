#pragma once

#include <memory>

#include "engine/ui/graphics/raw_image.h"

namespace BookStore {

/// Fills raw images with pictures of the content server while it is enabled.
class ResourceLoader : public Component {
public:
    /// One picture: "/" + prefix + path + the device's suffix + ".png", at its version.
    class LoadImage : public Tracked {
    public:
        LoadImage(Ref<Ui::RawImage> rawImage, std::string path, int version = 1)
            : rawImage(std::move(rawImage)), path(std::move(path)), version(std::max(version, 1)) {}
        virtual ~LoadImage() = default;

        /// Puts back the picture that it holds, or asks for it.
        virtual void Load(const std::string& prefix);
        virtual void Unload();

        Ref<Ui::RawImage> rawImage;
        std::string path;
        int version;
        TexturePtr texture;
        /// Set by `Unload`, so that a picture which arrives afterwards is dropped.
        bool destroyed = false;

    private:
        void Arrived(TexturePtr picture);
    };

    std::string prefix;
    std::vector<std::unique_ptr<LoadImage>> images;
    bool onEnableLoad = true, onDisableUnload = true;

    virtual void LoadImages();
    virtual void UnloadImages();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace BookStore

/// A resource loader with a picture per language, which it reloads whenever the language changes.
class LocalizedResourceLoader final : public BookStore::ResourceLoader {
public:
    class LoadLocalizedImage final : public LoadImage {
    public:
        struct LanguageData {
            std::string language, path;
        };

        LoadLocalizedImage(Ref<Ui::RawImage> rawImage, std::vector<LanguageData> languages, int version = 1)
            : LoadImage(std::move(rawImage), {}, version), languages(std::move(languages)) {}

        /// Takes the path of the store's language, when it has one.
        void Load(const std::string& prefix) override;

        std::vector<LanguageData> languages;
    };

    std::vector<std::unique_ptr<LoadLocalizedImage>> localizedImages;
    bool localizeOnLanguageChange = true;

    void LoadImages() override;
    void UnloadImages() override;
    void ReloadLocalizedImages();

private:
    void OnEnable() override;
    void OnDisable() override;
};
