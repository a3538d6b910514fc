#include "player/resources/resource.h"

#include "engine/io/asset_bundle.h"
#include "player/resources/opus_audio_clip.h"

namespace BookPlayer {

Resource::Resource() = default;
Resource::~Resource() = default;

bool Resource::HoldsContent() const {
    return !std::holds_alternative<std::monostate>(asset) || data || objectData || assetBundle;
}

void Resource::Report() const {
    // A callback may register, unregister or end the book, so the list is walked as it stood.
    std::vector<Ref<BaseCallback>> listeners;
    listeners.reserve(callbacks.size());
    for (const auto& callback : callbacks) listeners.emplace_back(callback.get());
    for (const Ref<BaseCallback>& listener : listeners) {
        if (BaseCallback* callback = listener.Get()) callback->Invoke();
    }
}

void Resource::Clear() {
    asset = {};
    data.reset();
    objectData = nullptr;
    assetBundle = nullptr;
    loaded = loading = false;
}

}  // namespace BookPlayer
