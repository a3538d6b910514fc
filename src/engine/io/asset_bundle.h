#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/bytes.h"

class AudioClip;
class Texture;
struct zip;

/// A zip file in memory whose members are stored under their asset names. Names match in any letter case.
class AssetBundle {
public:
    /// Null when the bytes are no zip file.
    static std::shared_ptr<AssetBundle> Open(Bytes bytes);
    ~AssetBundle();

    /// Nothing when the member is missing, damaged or absurdly large. For any thread, and so is `LoadClip`.
    std::optional<Bytes> Read(const std::string& name) const;
    /// Null when the member is missing or does not decode.
    std::shared_ptr<AudioClip> LoadClip(const std::string& name) const;
    /// Decodes on the spot, on the main thread. `Media::DecodeTexture` of `Read` spares the frame.
    std::shared_ptr<Texture> LoadTexture(const std::string& name) const;

private:
    explicit AssetBundle(Bytes file);

    Bytes bytes;
    zip* archive = nullptr;
    mutable std::mutex reading;
};
