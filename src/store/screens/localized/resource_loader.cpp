/*
 * Requests pictures from the store's assets manager for raw images and drops them again as the
 * component is enabled and disabled. Each LoadImage holds its own texture and shows it through
 * Arrived, whether it was just delivered or held already. The localized loader adds a second list,
 * whose entries choose their path by language before the shared loading runs. Its overrides of
 * LoadImages and UnloadImages let the base enable and disable steps cover both lists.
 */
#include "store/screens/localized/resource_loader.h"

#include <algorithm>

#include "store/book_store.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"

namespace BookStore {

void ResourceLoader::LoadImage::Load(const std::string& prefix) {
    if (texture) return Arrived(texture);
    destroyed = false;
    const Ref<BookStore> store = BookStore::Instance();
    if (path.empty() || !store || !store->assetsManager) return;
    const std::string file = "/" + prefix + path + store->retinaSuffix + ".png";
    store->assetsManager->LoadTexture(file, version, Bind(this, [this](TexturePtr picture) {
                                          // The picture may come after Unload, which would
                                          // otherwise see its image filled and enabled again.
                                          if (!destroyed) Arrived(std::move(picture));
                                      }));
}

void ResourceLoader::LoadImage::Unload() {
    destroyed = true;
    texture = nullptr;
    if (!rawImage) return;
    rawImage->SetTexture(nullptr);
    rawImage->SetEnabled(false);
}

void ResourceLoader::LoadImage::Arrived(TexturePtr picture) {
    texture = std::move(picture);
    if (!rawImage) return;
    rawImage->SetTexture(texture);
    rawImage->SetEnabled(true);
}

void ResourceLoader::LoadImages() {
    for (const auto& image : images) image->Load(prefix);
}

void ResourceLoader::UnloadImages() {
    for (const auto& image : images) image->Unload();
}

void ResourceLoader::OnEnable() {
    if (onEnableLoad) LoadImages();
}

void ResourceLoader::OnDisable() {
    if (onDisableUnload) UnloadImages();
}

}  // namespace BookStore

void LocalizedResourceLoader::LoadLocalizedImage::Load(const std::string& prefix) {
    const auto found = std::ranges::find(languages, BookStore::Preferences::Language(), &LanguageData::language);
    // Without a match the former path stays. If that is still the empty one from the constructor,
    // the base class requests nothing.
    if (found != languages.end()) path = found->path;
    LoadImage::Load(prefix);
}

void LocalizedResourceLoader::LoadImages() {
    ResourceLoader::LoadImages();
    for (const auto& image : localizedImages) image->Load(prefix);
}

void LocalizedResourceLoader::UnloadImages() {
    ResourceLoader::UnloadImages();
    for (const auto& image : localizedImages) image->Unload();
}

void LocalizedResourceLoader::ReloadLocalizedImages() {
    for (const auto& image : localizedImages) {
        // Unload has to come first: while a texture is held, Load just shows it again and ignores
        // the new path.
        image->Unload();
        image->Load(prefix);
    }
}

void LocalizedResourceLoader::OnEnable() {
    const Ref<BookStore::Preferences> preferences = BookStore::Preferences::Instance();
    if (localizeOnLanguageChange && preferences) {
        preferences->onLanguageChange.Add(Bind(this, &LocalizedResourceLoader::ReloadLocalizedImages));
    }
    ResourceLoader::OnEnable();
}

void LocalizedResourceLoader::OnDisable() {
    ResourceLoader::OnDisable();
    if (const Ref<BookStore::Preferences> preferences = BookStore::Preferences::Instance()) {
        // Does not depend on localizeOnLanguageChange, so a subscription still goes if the flag
        // was turned off after enabling.
        preferences->onLanguageChange.Remove(Bind(this, &LocalizedResourceLoader::ReloadLocalizedImages));
    }
}
