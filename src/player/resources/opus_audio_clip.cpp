/*
 * Plays an Opus stream, from a file or from bytes in memory, through a streamed `AudioClip` that
 * pulls samples by callback. `Create` builds the object and calls `Open`, whose exceptions it
 * turns into a log line and null. The read and seek callbacks share one decoder, so a read
 * continues wherever the last read or seek left it.
 */
#include "player/resources/opus_audio_clip.h"

#include <opusfile.h>

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace BookPlayer {
namespace {

// Opus decodes at 48 kHz whatever the rate of the source, so lengths and seek positions count in
// it: 96000 frames are two seconds.
constexpr int OPUS_RATE = 48000;

/// Why opusfile refused, in words.
std::string Reason(int error) {
    switch (error) {
        case OP_EREAD: return "the file could not be read";
        case OP_EFAULT: return "the decoder failed";
        case OP_EIMPL: return "the stream uses a feature that is not supported";
        case OP_EINVAL: return "the stream is invalid";
        case OP_ENOTFORMAT: return "it is no Opus stream";
        case OP_EBADHEADER: return "its header is damaged";
        case OP_EVERSION: return "its version is not supported";
        case OP_EBADLINK: return "a link of the stream is damaged";
        case OP_ENOSEEK: return "the stream cannot be sought";
        case OP_EBADTIMESTAMP: return "a time stamp is invalid";
        default: return "error " + std::to_string(error);
    }
}

std::string LastPart(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

OpusAudioClip::OpusAudioClip(const std::string& path, Bytes bytes) : name(LastPart(path)), data(std::move(bytes)) {}

OpusAudioClip::~OpusAudioClip() {
    Unload();
}

std::unique_ptr<OpusAudioClip> OpusAudioClip::Create(const std::string& path) {
    std::unique_ptr<OpusAudioClip> clip(new OpusAudioClip(path, {}));
    try {
        // `Open` can throw with the decoder already open; returning null then destroys `clip`,
        // whose destructor frees it.
        clip->Open(path);
        return clip;
    } catch (const std::exception& error) {
        Log::Warning("OpusAudioClip: Failed to create OggOpusFile by path {}: \n{}", path, error.what());
        return nullptr;
    }
}

std::unique_ptr<OpusAudioClip> OpusAudioClip::Create(const std::string& path, Bytes data) {
    std::unique_ptr<OpusAudioClip> clip(new OpusAudioClip(path, std::move(data)));
    try {
        // The empty path makes `Open` read from `data`. opusfile does not copy that memory, so the
        // bytes must stay unchanged in this object until `op_free`.
        clip->Open({});
        return clip;
    } catch (const std::exception& error) {
        Log::Error("OpusAudioClip: Failed to create OggOpusFile with data for path {}: \n{}", path, error.what());
        return nullptr;
    }
}

void OpusAudioClip::Open(const std::string& path) {
    int error = 0;
    opusFile = path.empty() ? op_open_memory(data.data(), data.size(), &error) : op_open_file(path.c_str(), &error);
    if (!opusFile) throw std::runtime_error(Reason(error));
    // The length must be known up front, so a stream that cannot tell its total, such as an
    // unseekable one, is refused here.
    const ogg_int64_t total = op_pcm_total(opusFile, -1);
    if (total < 0) throw std::runtime_error(Reason(static_cast<int>(total)));
    // Anything but one channel is read as stereo, because `op_read_float_stereo` mixes further
    // channels down to two.
    const bool mono = op_channel_count(opusFile, -1) == 1;
    const AudioFormat format{.frames = total, .channels = mono ? 1 : 2, .frequency = OPUS_RATE};
    audioClip = AudioClip::Streamed(
        name, format, mono ? Bind(this, &OpusAudioClip::ReadMono) : Bind(this, &OpusAudioClip::ReadStereo),
        Bind(this, &OpusAudioClip::Seek));
}

size_t OpusAudioClip::ReadMono(std::span<float> samples) {
    size_t position = 0;
    // One call decodes at most one packet's worth, so filling the buffer takes several: with
    // packets of 960 samples, 4096 floats need four full reads and one of 256. Zero means the end
    // of the stream; after an error, what was already read still counts.
    while (position < samples.size()) {
        readOffset =
            op_read_float(opusFile, samples.data() + position, static_cast<int>(samples.size() - position), nullptr);
        if (readOffset < 0) Log::Error("OpusAudioClip: Failed to read {}: {}", name, Reason(readOffset));
        if (readOffset <= 0) break;
        position += static_cast<size_t>(readOffset);
    }
    offset = static_cast<int>(position);
    return position;
}

size_t OpusAudioClip::ReadStereo(std::span<float> samples) {
    size_t position = 0;
    // A frame needs two floats, so an odd last slot is left unfilled.
    while (position + 1 < samples.size()) {
        readOffset =
            op_read_float_stereo(opusFile, samples.data() + position, static_cast<int>(samples.size() - position));
        if (readOffset < 0) Log::Error("OpusAudioClip: Failed to read {}: {}", name, Reason(readOffset));
        if (readOffset <= 0) break;
        // opusfile counts samples per channel: 960 read frames fill 1920 floats. The return value
        // is halved back to frames, while `offset` keeps the number of floats.
        position += 2 * static_cast<size_t>(readOffset);
    }
    offset = static_cast<int>(position);
    return position / 2;
}

void OpusAudioClip::Seek(int64_t frame) {
    if (const int error = op_pcm_seek(opusFile, frame); error < 0) {
        Log::Error("OpusAudioClip: Failed to seek {} to {}: {}", name, frame, Reason(error));
    }
}

void OpusAudioClip::Unload() {
    // The clip may still be held by a source, so it is silenced for good rather than freed.
    if (Alive()) Expire();
    audioClip = nullptr;
    // The callbacks read through `opusFile`, so it goes last. `exchange` leaves null behind, which
    // lets the destructor call `Unload` again without a second free.
    if (opusFile) op_free(std::exchange(opusFile, nullptr));
}

}  // namespace BookPlayer
