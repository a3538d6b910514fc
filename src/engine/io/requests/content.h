#pragma once

#include <memory>

#include "engine/io/requests/reply.h"
#include "engine/render/image/bitmap.h"

class AssetBundle;
class AudioClip;
class Texture;

/// A reply and what its body decodes to. A worker makes it.
struct Content {
    /// Stands when the work is cut short by an exception.
    Reply reply{.error = "The reply could not be read"};
    Bitmap bitmap;
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AssetBundle> bundle;

    static Content Of(Reply reply, const RequestOptions& options);
    static Content OfFile(const std::string& path, const RequestOptions& options);
};

/// Empty when the bytes are no picture. For any thread.
Bitmap DecodeOrEmpty(ByteView file);
/// Null for an empty bitmap.
std::shared_ptr<Texture> TextureOrNull(const Bitmap& bitmap);
