#include "engine/io/media.h"

#include "engine/audio/audio_clip.h"
#include "engine/io/requests/content.h"

Job Media::DecodeTexture(Bytes bytes, Callback<std::shared_ptr<Texture>> onDone) {
    const auto upload = [onDone = std::move(onDone)](Bitmap& bitmap) {
        if (onDone) onDone(TextureOrNull(std::exchange(bitmap, {})));
    };
    return Workers::Run([bytes = std::move(bytes)]() mutable { return DecodeOrEmpty(std::exchange(bytes, {})); },
                        Unowned(upload));
}

Job Media::DecodeClip(Bytes bytes, std::string name, Callback<std::shared_ptr<AudioClip>> onDone) {
    return Workers::Run(
        [bytes = std::move(bytes), name = std::move(name)]() mutable {
            return AudioClip::Decode(std::exchange(bytes, {}), name);
        },
        Unowned([onDone = std::move(onDone)](std::shared_ptr<AudioClip>& clip) { onDone(std::move(clip)); }));
}
