#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/callback.h"
#include "engine/io/request.h"
#include "foundation/values/table.h"
#include "player/resources/asset_types.h"
#include "player/resources/image_loader.h"
#include "player/resources/opus_audio_clip.h"

class AudioClip;
class AssetBundle;
class Texture;

namespace BookPlayer {

struct Resource;

/// A bundle file of the book, and the registry entry of that file.
struct ResourceBundle {
    std::string key;
    Ref<Resource> resource;
};

/// A loaded texture or clip.
using Asset = std::variant<std::monostate, std::shared_ptr<Texture>, std::shared_ptr<AudioClip>>;

/// One registration of a key: the requester's callback, told the asset when the entry is loaded and null when it is
/// released. Owned by its entry; a handle to it reads null once it has been unregistered or the book has gone.
class BaseCallback : public Tracked {
public:
    virtual ~BaseCallback() = default;
    virtual void Invoke() const = 0;

    int scope = -1;
    Resource* resource = nullptr;
    /// Set while it is being unregistered, so that a callback that unregisters itself again changes nothing.
    bool retired = false;
};

/// The callback for assets of type `T`: a texture, an audio clip, `Bytes` or a `Table`.
template <class T>
class ResourceCallback final : public BaseCallback {
public:
    explicit ResourceCallback(Callback<T> callback) : callback(std::move(callback)) {}
    void Invoke() const override;

    Callback<T> callback;
};

/// One registry entry: a key of the book, the file it resolved to, and what is loaded of it.
struct Resource final : Tracked {
    AssetKind type = AssetKind::Unknown;
    std::shared_ptr<const ResourceBundle> bundle;
    std::unique_ptr<OpusAudioClip> opusLoader;
    std::shared_ptr<ImageLoader::WebpImageLoader> webpLoader;
    std::string key;
    std::string tag;
    std::string filename;
    /// Loaded scopes (and, for a bundle's own entry, loaded members) that hold it.
    int referenceCount = 0;
    Asset asset;
    std::optional<Bytes> data;
    Table objectData;
    std::shared_ptr<AssetBundle> assetBundle;
    /// Registrations, in the order they came.
    std::vector<std::unique_ptr<BaseCallback>> callbacks;
    Request www;
    bool loaded = false;
    bool loading = false;
    std::string path;
    int triesCount = 0;
    float timeout = 0;
    float previousProgress = -1;

    Resource();
    ~Resource();

    /// Whether it holds anything to hand out: an asset, bytes, a table or an opened bundle.
    bool HoldsContent() const;
    /// Tells every callback, in order, what the entry now holds.
    void Report() const;
    /// Drops what it holds, without telling anyone.
    void Clear();
};

template <class T>
void ResourceCallback<T>::Invoke() const {
    const Resource& entry = *resource;
    if (std::holds_alternative<std::monostate>(entry.asset) && !entry.data && !entry.objectData) {
        callback(T());
    } else if constexpr (std::is_same_v<T, std::shared_ptr<Texture>> || std::is_same_v<T, std::shared_ptr<AudioClip>>) {
        if (const T* held = std::get_if<T>(&entry.asset)) callback(*held);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        if (entry.data) callback(*entry.data);
    } else if constexpr (std::is_same_v<T, Table>) {
        if (entry.objectData) callback(entry.objectData);
    }
}

}  // namespace BookPlayer
