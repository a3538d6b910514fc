#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

class AudioDevice;

struct VoiceSettings {
    float gain = 1, pitch = 1;
    std::shared_ptr<AudioMixerGroup> group;
};

/// One playing of a clip, from a starting frame until it ends or this goes. Every clip, stored or streamed, reaches
/// the device the same way: in chunks that are queued a little ahead of what is heard.
class Voice {
public:
    Voice(std::shared_ptr<AudioClip> played, int64_t firstFrame, bool loop, VoiceSettings settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Apply(VoiceSettings value);
    void SetPaused(bool value);
    bool Paused() const { return paused && !Ended(); }
    bool Ended() const { return source == 0; }
    /// The frame of the clip that is being heard.
    int64_t Position() const;

    /// Tops the queue up and follows the mixer group. Ends the voice when all has been heard.
    void Feed();
    /// Silences it for good, and gives back what it holds of the device.
    void End();

private:
    static constexpr int CHUNK_FRAMES = 4096, MAX_CHUNKS = 32;

    void ApplyGain();
    void ReclaimChunks();
    bool QueueChunk();
    size_t ReadFrames(std::span<float> samples);
    int FramesQueued() const;
    float SecondsQueued() const;
    int Query(int property) const;

    Ref<AudioDevice> device;
    std::shared_ptr<AudioClip> clip;
    VoiceSettings settings;
    const bool loop;
    bool paused = false, drained = false;
    float appliedGain = -1;

    /// Shrinks to the true length when a stream ends before the length that it claimed.
    int64_t length;
    /// The next frame to read, and the first frame in the queue (which runs on past the end of a loop).
    int64_t cursor, queueStart;

    unsigned source = 0;
    /// A ring of device buffers, made when first needed, of which `queued` from `oldest` on are in the queue.
    std::array<unsigned, MAX_CHUNKS> buffers{};
    std::array<int, MAX_CHUNKS> chunkFrames{};
    int oldest = 0, queued = 0;
};
