/*
 * Fetches and decodes pictures through a small polled state machine: `Load` starts a request,
 * repeated `IsLoaded` calls collect its result, and `Unload` returns the loader to its start. The
 * flags change only in these calls, so a caller has to keep polling.
 */
#include "player/resources/image_loader.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace BookPlayer {

void ImageLoader::WebpImageLoader::Load() {
    if (loading || loaded) return;
    loading = true;
    failed = false;
    // The worker that fetches the file decodes it too; the texture is made at the start of a frame.
    www = Request::Get(path, DecodeAs::Texture);
}

bool ImageLoader::WebpImageLoader::IsLoaded() {
    if (!loaded && www) {
        if (!www.IsDone()) return false;
        if (www.Failed()) {
            Log::Error("ImageLoader: {}: {}", key, www.Error());
            // With `loading` and `loaded` both clear, a later `Load` gets past its guard and
            // fetches again.
            loading = false;
            failed = true;
            www = Request();
            return false;
        }
        texture = www.GetTexture();
        failed = !texture;
        loading = false;
        loaded = true;
        www = Request();
    }
    return texture != nullptr;
}

void ImageLoader::WebpImageLoader::Unload() {
    if (www) www.Cancel();
    www = Request();
    texture = nullptr;
    loading = loaded = failed = false;
}

std::shared_ptr<ImageLoader::WebpImageLoader> ImageLoader::Get(const std::string& key, const std::string& path) {
    std::shared_ptr<WebpImageLoader>& loader = textures[key];
    if (!loader) loader = std::make_shared<WebpImageLoader>(key, path);
    return loader;
}

void ImageLoader::UnloadTextures() {
    // Loaders are shared, so a caller may still hold one after `clear`; unloading first makes that
    // one drop its fetch and texture too.
    for (const auto& [key, loader] : textures) loader->Unload();
    textures.clear();
}

}  // namespace BookPlayer
