/*
 * Picks a decoder by a file's first bytes and bleeds the colours of what it returns.
 */
#include <fmt/core.h>

#include "engine/render/image/image_formats.h"

namespace {

bool HasSignature(ByteView file, std::string_view signature, size_t offset = 0) {
    // The size is tested first because substr throws when the offset lies past the end.
    return file.size() >= offset && AsText(file).substr(offset).starts_with(signature);
}

Bitmap DecodeByContent(ByteView file) {
    // A RIFF file starts with a four-byte tag and a four-byte length, and only then names its
    // kind.
    constexpr size_t RIFF_KIND_OFFSET = 8;
    if (HasSignature(file, "\x89PNG")) return ImageFormats::DecodePng(file);
    if (HasSignature(file, "\xFF\xD8")) return ImageFormats::DecodeJpeg(file);
    if (HasSignature(file, "WEBP", RIFF_KIND_OFFSET)) return ImageFormats::DecodeWebp(file);
    throw ImageError("Not a PNG, JPEG or WebP picture");
}

}  // namespace

// Takes 64-bit sides so that they are checked before they are narrowed to int. At the limit a
// bitmap takes 8192 x 8192 x 4 bytes, or 256 MiB.
Bitmap ImageFormats::Allocate(int64_t width, int64_t height) {
    if (width < 1 || height < 1 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE) {
        throw ImageError(fmt::format("A picture of {} x {} pixels is too large: a side may have {} at most", width,
                                     height, MAX_IMAGE_SIDE));
    }
    return Bitmap({width, height});
}

Bitmap DecodeImage(ByteView file) {
    Bitmap bitmap = DecodeByContent(file);
    bitmap.BleedColors();
    return bitmap;
}
