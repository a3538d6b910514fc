/*
 * Makes sounds from packaged files, sample buffers or callbacks, all read through the same Read
 * method. The base constructor throws for an unsupported format, so later code can divide by the
 * channel count and frequency without checks. Packaged clips are shared through a cache keyed by
 * path.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/audio/stored_clip.h"
#include "engine/core/services.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"

namespace {

class StreamedClip final : public AudioClip {
public:
    StreamedClip(std::string name, AudioFormat format, ReadCallback read, SeekCallback seek)
        : AudioClip(std::move(name), format), read(std::move(read)), seek(std::move(seek)) {}

    size_t Read(int64_t first, std::span<float> samples) override {
        samples = Fit(first, samples);
        if (samples.empty()) return 0;
        // Reads that follow on need no seek: after 1024 frames from 0, a read at 1024 goes
        // straight to the callback.
        if (first != position) seek(first);
        // The callback's count is capped at what the buffer holds, so a larger answer cannot move
        // the position too far.
        const size_t frames = std::min(read(samples), samples.size() / Channels());
        position = first + static_cast<int64_t>(frames);
        return frames;
    }

    bool Playable() const override { return static_cast<bool>(read); }

private:
    ReadCallback read;
    SeekCallback seek;
    int64_t position = 0;
};

struct PackagedClips {
    std::map<std::string, std::shared_ptr<AudioClip>> byPath;
};

}  // namespace

bool AudioFormat::Supported() const {
    constexpr int MIN_FREQUENCY = 1000, MAX_FREQUENCY = 384'000;
    // A length of zero is allowed; Fit then returns an empty span for each read.
    return frames >= 0 && (channels == 1 || channels == 2) && frequency >= MIN_FREQUENCY && frequency <= MAX_FREQUENCY;
}

AudioClip::AudioClip(std::string name, AudioFormat format) : name(std::move(name)), format(format) {
    if (!format.Supported()) throw std::invalid_argument("a sound's length, channels or frequency are out of range");
}

std::shared_ptr<AudioClip> AudioClip::Packaged(std::string_view name) {
    const std::string path = Assets::Path(fmt::format("sounds/{}.wav", name));
    // A failed load leaves a null entry, so the next call for that name tries, and logs, again.
    std::shared_ptr<AudioClip>& clip = Service<PackagedClips>().byPath[path];
    if (!clip) clip = Decode(Files::TryRead(path).value_or(Bytes()), std::string(name));
    if (!clip) Log::Error("Sound not found: {}", name);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples, int channels,
                                                  int frequency) {
    // Kept as 16-bit integers, half the size of the floats.
    std::vector<int16_t> stored(samples.size());
    std::ranges::transform(samples, stored.begin(), StoredClip::Quantise);
    return std::make_shared<StoredClip>(std::move(name), std::move(stored), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Streamed(std::string name, AudioFormat format, ReadCallback read,
                                               SeekCallback seek) {
    return std::make_shared<StreamedClip>(std::move(name), format, std::move(read), std::move(seek));
}

std::span<float> AudioClip::Fit(int64_t first, std::span<float> samples) const {
    if (first < 0 || first >= format.frames) return {};
    // Counted in whole frames, then turned back into samples. With 11 stereo samples of room and 3
    // frames left, the smaller of 5 and 3 gives 6 samples; an odd sample at the end is never used.
    return samples.first(std::min(std::ssize(samples) / format.channels, format.frames - first) * format.channels);
}
