/*
 * Turns a reply, from a server or a local file, into the content that a request hands out. Of
 * decodes the body as the options ask, and OfFile first makes a reply from a file. A failed
 * decoding leaves its result empty and sets no error.
 */
#include "engine/io/requests/content.h"

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/files.h"
#include "engine/render/image/image_codec.h"
#include "engine/render/texture.h"

namespace {

Reply ReadFile(const std::string& path, size_t maxBytes) {
    if (!Files::IsFile(path)) return {.error = "No such file"};
    // Size is -1 if the file has just vanished. std::cmp_greater keeps that below the limit, where
    // a plain comparison would make it huge, and the read then reports the real reason.
    if (std::cmp_greater(Files::Size(path), maxBytes)) return {.error = TOO_LARGE};
    try {
        return {.body = Files::Read(path)};
    } catch (const FileError& error) {
        return {.error = error.Reason()};
    }
}

}  // namespace

Content Content::Of(Reply reply, const RequestOptions& options) {
    Content content{std::move(reply)};
    // A failed reply keeps its body but is not decoded.
    if (!content.reply.error.empty()) return content;
    Bytes& body = content.reply.body;
    switch (options.decodeAs) {
        case DecodeAs::Nothing: break;
        case DecodeAs::Texture: content.bitmap = DecodeOrEmpty(body); break;
        case DecodeAs::Clip: content.clip = AudioClip::Decode(body, Files::NameOf(options.url)); break;
        // The bundle takes the bytes over without a copy, which leaves the body empty.
        case DecodeAs::Bundle: content.bundle = AssetBundle::Open(std::exchange(body, {})); break;
    }
    return content;
}

Content Content::OfFile(const std::string& path, const RequestOptions& options) {
    return Of(ReadFile(path, options.maxBytes), options);
}

Bitmap DecodeOrEmpty(ByteView file) {
    try {
        return DecodeImage(file);
    } catch (const ImageError&) {
        return {};
    }
}

std::shared_ptr<Texture> TextureOrNull(const Bitmap& bitmap) {
    // An empty bitmap is how DecodeOrEmpty reports a failure.
    return bitmap.Empty() ? nullptr : Texture::Create(bitmap);
}
