/*
 * Decodes a sound file held in memory into a 16-bit StoredClip of one or two channels. Decode
 * wraps the bytes in a MemoryFile, which libsndfile reads through callbacks, and ReadSamples then
 * pulls floats block by block and quantises them. Input that cannot be opened, has an unsupported
 * format or runs too long gives null.
 */
#include <sndfile.h>

#include <algorithm>
#include <mutex>

#include "engine/audio/stored_clip.h"

namespace {

/// About 23 minutes of stereo. Longer sounds are for streaming; a few hostile bytes can claim days.
constexpr size_t MAX_SAMPLES = 128 << 20;
constexpr int BLOCK_FRAMES = 4096;

/// Lets the decoder read bytes in memory as a file.
struct MemoryFile {
    ByteView bytes;
    sf_count_t position = 0;

    static MemoryFile& At(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(At(self).bytes); }
    static sf_count_t Tell(void* self) { return At(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        sf_count_t target = 0;
        // A seek that overflows or lands before the start fails and leaves the position alone. One
        // past the end is accepted, and Read then returns 0.
        if (__builtin_add_overflow(base, offset, &target) || target < 0) return -1;
        return At(self).position = target;
    }

    static sf_count_t Read(void* buffer, sf_count_t wanted, void* self) {
        const sf_count_t count = std::min(wanted, Length(self) - Tell(self));
        if (count <= 0) return 0;
        std::copy_n(At(self).bytes.begin() + Tell(self), count, static_cast<uint8_t*>(buffer));
        At(self).position += count;
        return count;
    }
};

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(MemoryFile& memory, SF_INFO& info) {
    static std::mutex opening;  // The library keeps its last opening error in a global.
    const std::lock_guard lock(opening);
    // The write callback is null because the file is opened only for reading. The library copies
    // this table but keeps the pointer to `memory`, which must therefore outlive the returned
    // handle.
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    return {sf_open_virtual(&access, SFM_READ, &info, &memory), sf_close};
}

/// Keeps the first `channels` channels of each frame. Stops once it has passed the limit.
std::vector<int16_t> ReadSamples(SNDFILE* file, const SF_INFO& info, int channels) {
    std::vector<int16_t> samples;
    // The frame count is the header's claim, so it only sizes the reservation when it is within
    // the limit. Dividing the limit avoids an overflow in multiplying the claim.
    if (std::cmp_less_equal(info.frames, MAX_SAMPLES / channels) && info.frames > 0) {
        samples.reserve(info.frames * channels);
    }
    std::vector<float> block(static_cast<size_t>(BLOCK_FRAMES) * info.channels);
    // This may overshoot by up to one block, and a size above the limit is how Decode learns that
    // the sound was too long.
    while (samples.size() <= MAX_SAMPLES) {
        const sf_count_t frames = sf_readf_float(file, block.data(), BLOCK_FRAMES);
        if (frames <= 0) break;
        for (sf_count_t frame = 0; frame < frames; ++frame) {
            // Frames are interleaved: with 6 channels in the file and 2 kept, frame 10 starts at
            // index 60, and samples 60 and 61 are taken.
            const float* first = &block[frame * info.channels];
            std::transform(first, first + channels, std::back_inserter(samples), StoredClip::Quantise);
        }
    }
    return samples;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(ByteView bytes, std::string name) {
    // Declared before `file`, so that it is destroyed after the handle that reads from it.
    MemoryFile memory{bytes};
    SF_INFO info{};
    const SoundFile file = Open(memory, info);
    const AudioFormat format{.channels = std::min(info.channels, 2), .frequency = info.samplerate};
    if (!file || !format.Supported()) return nullptr;
    std::vector<int16_t> samples = ReadSamples(file.get(), info, format.channels);
    if (samples.size() > MAX_SAMPLES) return nullptr;
    return std::make_shared<StoredClip>(std::move(name), std::move(samples), format.channels, format.frequency);
}
