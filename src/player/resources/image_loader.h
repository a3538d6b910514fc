#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/io/request.h"
#include "engine/scene/component.h"

class Texture;

namespace BookPlayer {

/// Keeps the WebP pictures of a book, one loader per resource key. The file is fetched and decoded off the main
/// thread; the loader only polls.
class ImageLoader final : public Component {
public:
    class WebpImageLoader {
    public:
        WebpImageLoader(std::string key, std::string path) : key(std::move(key)), path(std::move(path)) {}
        WebpImageLoader(const WebpImageLoader&) = delete;
        WebpImageLoader& operator=(const WebpImageLoader&) = delete;
        ~WebpImageLoader() { Unload(); }

        /// Starts fetching `path`, unless it is loading or loaded already.
        void Load();
        /// Takes the texture once the fetch has ended. True once there is a texture.
        bool IsLoaded();
        /// The fetch failed, or its bytes were no picture: no texture will come until the next `Load`.
        bool Failed() const { return failed; }
        const std::shared_ptr<Texture>& GetTexture() const { return texture; }
        /// Drops the fetch and the texture; the loader can be started again.
        void Unload();

        bool loading = false;
        bool loaded = false;
        std::string key;
        /// A web address or a local file, fetched as given.
        std::string path;
        std::shared_ptr<Texture> texture;
        Request www;

    private:
        bool failed = false;
    };

    /// The loader of `key`, made on first use. A later call with another path gives the same loader unchanged.
    std::shared_ptr<WebpImageLoader> Get(const std::string& key, const std::string& path);
    /// Unloads every loader and forgets them.
    void UnloadTextures();

    std::map<std::string, std::shared_ptr<WebpImageLoader>> textures;
};

}  // namespace BookPlayer
