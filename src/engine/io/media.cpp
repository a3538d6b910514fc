/*
 * Splits the loading of a picture in two: the worker's job ends with a bitmap, and the completion
 * callback makes the texture from it.
 */
#include "engine/io/media.h"

#include "engine/io/requests/content.h"

Job Media::DecodeTexture(Bytes bytes, Callback<std::shared_ptr<Texture>> onDone) {
    const auto upload = [onDone = std::move(onDone)](Bitmap& bitmap) {
        if (onDone) onDone(TextureOrNull(std::exchange(bitmap, {})));
    };
    return Workers::Run([bytes = std::move(bytes)]() mutable { return DecodeOrEmpty(std::exchange(bytes, {})); },
                        Unowned(upload));
}
