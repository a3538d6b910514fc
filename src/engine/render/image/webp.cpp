/*
 * Decodes a WebP file straight into a bitmap's memory, once its header has given the size.
 */
#include <webp/decode.h>

#include "engine/render/image/image_formats.h"

namespace {

// Turns libwebp's status into an ImageError, so that callers go on only after success.
void Check(VP8StatusCode status) {
    if (status == VP8_STATUS_NOT_ENOUGH_DATA) throw ImageError("Broken WebP picture: the file ends early");
    if (status == VP8_STATUS_UNSUPPORTED_FEATURE) throw ImageError("Animated WebP pictures are not supported");
    if (status != VP8_STATUS_OK) throw ImageError("Broken WebP picture");
}

}  // namespace

Bitmap ImageFormats::DecodeWebp(ByteView file) {
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    Check(WebPGetFeatures(file.data(), file.size(), &config.input));

    Bitmap bitmap = Allocate(config.input.width, config.input.height);
    // The decoder writes the top row first unless told to flip, and a bitmap starts at the bottom.
    config.options.flip = 1;
    config.output.colorspace = MODE_RGBA;
    // The memory stays the bitmap's own, so there is no decoder buffer to free afterwards; the
    // size given below bounds what is written.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {.rgba = reinterpret_cast<uint8_t*>(bitmap.Pixels().data()),
                            .stride = bitmap.Width() * static_cast<int>(sizeof(Color32)),
                            .size = bitmap.Pixels().size_bytes()};
    Check(WebPDecode(file.data(), file.size(), &config));
    return bitmap;
}
