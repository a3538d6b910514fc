#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

/// A stretch of the mix, as `EngineTest::Listen` heard it: the mean of both channels.
struct Samples {
    std::vector<float> values;

    float Seconds() const;
    /// The part between two times.
    Samples Between(float from, float to) const;
    /// The amplitude of a sine wave that is as loud: 0 for silence, 0.5 for `Tone` at full volume.
    float Loudness() const;
    /// The amplitude of the sine wave of this frequency that is in it, whatever else is.
    float LoudnessAt(float hertz) const;
    /// The strongest frequency in its first two thirds of a second, to within 2 Hz; 0 for silence.
    float DominantFrequency() const;
};

inline constexpr float TONE_AMPLITUDE = 0.5f;

/// A mono sine wave.
std::vector<float> ToneSamples(float hertz, float seconds, int frequency = 48000);
std::shared_ptr<AudioClip> Tone(float hertz, float seconds, int frequency = 48000);

enum class SoundFileKind { Wav, Ogg, Mp3, Opus };

/// The bytes of a mono sound file that holds a tone.
Bytes ToneFile(float hertz, float seconds, SoundFileKind kind = SoundFileKind::Wav);
