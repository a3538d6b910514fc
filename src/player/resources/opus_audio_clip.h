#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/ref.h"

class AudioClip;
struct OggOpusFile;

namespace BookPlayer {

/// An Opus stream played as a clip: samples are decoded only as the mixer asks for them, at 48000 Hz, in one
/// channel for a mono stream and in two for any other.
class OpusAudioClip final : public Tracked {
public:
    /// Opens the local file `path`; null, with a warning, when it is no Opus stream.
    static std::unique_ptr<OpusAudioClip> Create(const std::string& path);
    /// The same for the bytes of a file; `path` only names the clip. Null, with an error, when they do not open.
    static std::unique_ptr<OpusAudioClip> Create(const std::string& path, Bytes data);

    OpusAudioClip(const OpusAudioClip&) = delete;
    OpusAudioClip& operator=(const OpusAudioClip&) = delete;
    ~OpusAudioClip();

    /// The engine clip to play; null after `Unload`.
    const std::shared_ptr<AudioClip>& Clip() const { return audioClip; }
    /// The last part of the path.
    const std::string& Name() const { return name; }

    /// Silences the clip for good and closes the decoder.
    void Unload();

private:
    OpusAudioClip(const std::string& path, Bytes bytes);

    void Open(const std::string& path);
    size_t ReadMono(std::span<float> samples);
    size_t ReadStereo(std::span<float> samples);
    void Seek(int64_t frame);

    OggOpusFile* opusFile = nullptr;
    std::shared_ptr<AudioClip> audioClip;
    std::string name;
    /// The file itself, when the decoder reads from memory: it must outlive the decoder.
    Bytes data;
    /// Where the last fill ended, and how many samples its last read gave.
    int offset = 0, readOffset = 0;
};

}  // namespace BookPlayer
