#pragma once

#include "engine/render/image/image_codec.h"

/// The decoders behind `DecodeImage`.
namespace ImageFormats {

Bitmap DecodePng(ByteView file);
Bitmap DecodeJpeg(ByteView file);
Bitmap DecodeWebp(ByteView file);

/// The bitmap to decode into. Throws when a header asks for more than `MAX_IMAGE_SIDE`.
Bitmap Allocate(int64_t width, int64_t height);

}  // namespace ImageFormats
