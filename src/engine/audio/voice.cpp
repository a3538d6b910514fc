#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio_device.h"
#include "engine/core/maths.h"
#include "engine/core/services.h"

namespace {

/// Seconds of sound in the queue. The least is queued at once; the rest, which carries the sound over a slow frame,
/// comes one chunk a frame so that starting a sound does not make such a frame.
constexpr float LEAST_LEAD = 0.15f, FULL_LEAD = 0.75f;

/// In place, from the back. The device would pan a single channel, and so play it softer than two.
void SpreadToStereo(std::span<float> samples, size_t frames) {
    for (size_t i = frames; i-- > 0;) samples[2 * i] = samples[2 * i + 1] = samples[i];
}

}  // namespace

Voice::Voice(std::shared_ptr<AudioClip> played, int64_t firstFrame, bool loop, VoiceSettings settings)
    : device(Service<AudioDevice>()),
      clip(std::move(played)),
      loop(loop),
      length(clip->Frames()),
      cursor(firstFrame),
      queueStart(firstFrame) {
    if (device->Open()) alGenSources(1, &source);
    if (Ended()) return;
    device->voices.push_back(this);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    Apply(std::move(settings));
    Feed();
}

Voice::~Voice() {
    End();
}

void Voice::End() {
    if (Ended()) return;
    alDeleteSources(1, &source);
    alDeleteBuffers(MAX_CHUNKS, buffers.data());
    std::erase(device->voices, this);
    source = 0;
    clip = nullptr;
}

void Voice::Apply(VoiceSettings value) {
    if (Ended()) return;
    settings = std::move(value);
    alSourcef(source, AL_PITCH, settings.pitch);
    ApplyGain();
}

void Voice::ApplyGain() {
    const float gain = Clamp01(settings.gain * (settings.group ? settings.group->Gain() : 1.0f));
    if (std::exchange(appliedGain, gain) != gain) alSourcef(source, AL_GAIN, gain);
}

void Voice::SetPaused(bool value) {
    if (Ended() || std::exchange(paused, value) == value) return;
    paused ? alSourcePause(source) : Feed();
}

int64_t Voice::Position() const {
    if (Ended()) return length;
    int64_t position = queueStart + Query(AL_SAMPLE_OFFSET);
    if (Query(AL_SOURCE_STATE) == AL_STOPPED) position = queueStart + FramesQueued();
    return loop && length > 0 ? position % length : std::min(position, length);
}

void Voice::Feed() {
    if (!clip->Playable()) return End();
    if (paused) return;
    ApplyGain();
    // Asked first: a source that runs dry after this is left for the next call, or it would replay old chunks.
    const bool sounding = Query(AL_SOURCE_STATE) == AL_PLAYING;
    ReclaimChunks();
    if (SecondsQueued() < FULL_LEAD) QueueChunk();
    while (SecondsQueued() < LEAST_LEAD && QueueChunk());
    if (queued == 0) return End();
    if (!sounding) alSourcePlay(source);
}

void Voice::ReclaimChunks() {
    for (int heard = Query(AL_BUFFERS_PROCESSED); heard > 0; --heard, --queued) {
        alSourceUnqueueBuffers(source, 1, &buffers[oldest]);
        queueStart += chunkFrames[oldest];
        oldest = (oldest + 1) % MAX_CHUNKS;
    }
}

bool Voice::QueueChunk() {
    if (drained || queued == MAX_CHUNKS) return false;
    std::array<float, 2 * CHUNK_FRAMES> samples;
    const size_t frames = ReadFrames(std::span(samples).first(CHUNK_FRAMES * clip->Channels()));
    drained = frames < CHUNK_FRAMES;
    if (frames == 0) return false;
    if (clip->Channels() == 1) SpreadToStereo(samples, frames);

    const int slot = (oldest + queued++) % MAX_CHUNKS;
    chunkFrames[slot] = static_cast<int>(frames);
    if (buffers[slot] == 0) alGenBuffers(1, &buffers[slot]);
    alBufferData(buffers[slot], AL_FORMAT_STEREO_FLOAT32, samples.data(), frames * 2 * sizeof(float),
                 clip->Frequency());
    alSourceQueueBuffers(source, 1, &buffers[slot]);
    return true;
}

/// A loop wraps round inside the chunk, so that it has no gap and even the shortest one fills the queue.
size_t Voice::ReadFrames(std::span<float> samples) {
    size_t filled = 0;
    while (true) {
        const size_t count = clip->Read(cursor, samples.subspan(filled * clip->Channels()));
        filled += count;
        cursor += static_cast<int64_t>(count);
        if (filled == CHUNK_FRAMES) return filled;
        length = std::exchange(cursor, 0);
        if (!loop || length == 0) return filled;
    }
}

int Voice::FramesQueued() const {
    int frames = 0;
    for (int i = 0; i < queued; ++i) frames += chunkFrames[(oldest + i) % MAX_CHUNKS];
    return frames;
}

float Voice::SecondsQueued() const {
    return static_cast<float>(FramesQueued() - Query(AL_SAMPLE_OFFSET)) / (clip->Frequency() * settings.pitch);
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}
