#pragma once

#include <stdexcept>

#include "engine/core/bytes.h"
#include "engine/render/image/bitmap.h"

/// Says why some bytes are not a picture that can be shown.
struct ImageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr int MAX_IMAGE_SIDE = 8192;

/// Decodes a PNG, JPEG or WebP file, told apart by content, into a bitmap that is ready to be filtered (see
/// `Bitmap::BleedColors`). Throws `ImageError`. Any thread may call it.
Bitmap DecodeImage(ByteView file);

/// Throws `ImageError` for an empty bitmap. Any thread may call it.
Bytes EncodePng(const Bitmap& bitmap);
