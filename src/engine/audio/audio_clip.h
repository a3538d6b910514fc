#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/callback.h"

/// A frame is one sample of each channel. Samples run from -1 to 1, and the channels of a frame lie side by side.
struct AudioFormat {
    int64_t frames = 0;
    int channels = 1;  ///< 1 or 2.
    int frequency = 48000;

    bool Supported() const;
};

/// A sound, shared by whoever plays it. Any number of sources may play one clip at once.
class AudioClip {
public:
    /// Fills the buffer with the next samples and returns the number of frames. Fewer than fit ends the sound.
    /// It only decodes: it must not start, stop or destroy any sound.
    using ReadCallback = Function<size_t(std::span<float> samples)>;
    /// Makes the next read begin at this frame.
    using SeekCallback = Callback<int64_t>;

    /// Decodes a whole WAV, Ogg or MP3 file, on any thread. Null when the bytes are none of those.
    static std::shared_ptr<AudioClip> Decode(ByteView bytes, std::string name = {});
    /// The packaged sound assets/sounds/<name>.wav, decoded once. Null, and logged, when there is none.
    static std::shared_ptr<AudioClip> Packaged(std::string_view name);
    /// For any thread. Like `Streamed`, it throws for a format that cannot be played.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples, int channels = 1,
                                                  int frequency = 48000);
    /// A clip that is read while it plays: on the main thread, at most a second ahead of what is heard. It falls
    /// silent for good when the owner of `read` goes.
    static std::shared_ptr<AudioClip> Streamed(std::string name, AudioFormat format, ReadCallback read,
                                               SeekCallback seek);

    virtual ~AudioClip() = default;

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return static_cast<float>(static_cast<double>(format.frames) / format.frequency); }
    int64_t Frames() const { return format.frames; }
    int Channels() const { return format.channels; }
    int Frequency() const { return format.frequency; }

    /// Fills `samples` from frame `first` on, and returns the number of frames: fewer than fit at the end.
    virtual size_t Read(int64_t first, std::span<float> samples) = 0;
    virtual bool Playable() const { return true; }

protected:
    AudioClip(std::string name, AudioFormat format);

    /// The part of `samples` that the clip can fill from frame `first` on.
    std::span<float> Fit(int64_t first, std::span<float> samples) const;

private:
    std::string name;
    AudioFormat format;
};
