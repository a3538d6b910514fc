#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

class Voice;
struct VoiceSettings;

/// Plays a clip. It sounds only while it is active and enabled: disabling or destroying it stops the sound.
class AudioSource final : public Component {
public:
    static constexpr float MIN_PITCH = 0.01f, MAX_PITCH = 8.0f;

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// A different clip stops the sound.
    void SetClip(std::shared_ptr<AudioClip> value);

    /// Starts the clip anew, or resumes it when it is paused. Does nothing without a clip.
    void Play();
    /// Stops the clip and the one-shots, and rewinds.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays another clip once, over whatever is playing, at `volumeScale` times this source's volume.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.0f);
    /// False while paused. A pause of the whole application does not count.
    bool IsPlaying() const;

    /// The play position in seconds of the clip: its length once it has played to the end, and 0 after `Stop`.
    float Time() const;
    /// Moves the sound that is playing, or says where the next `Play` begins.
    void SetTime(float seconds);

    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The factor on both speed and frequency.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    /// The mixer group that the sound goes through, or null.
    const std::shared_ptr<AudioMixerGroup>& Output() const { return output; }
    void SetOutput(std::shared_ptr<AudioMixerGroup> group);

    /// Whether it plays by itself each time it becomes active. Off at first.
    bool PlayOnWake() const { return playOnWake; }
    void SetPlayOnWake(bool value) { playOnWake = value; }

    /// How many sources exist and have not been destroyed.
    static int LiveCount();

private:
    struct Shot {
        std::unique_ptr<Voice> voice;
        float volumeScale;
    };

    void OnEnable() override;
    void OnDisable() override;

    bool UnderWay() const;
    int64_t FrameAt(float seconds) const;
    void StartAt(int64_t frame);
    VoiceSettings SettingsAt(float volumeScale) const;
    void ApplySettings();
    template <class Visitor>
    void ForEachVoice(Visitor visit) const;

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> output;
    std::unique_ptr<Voice> voice;
    std::vector<Shot> shots;
    float volume = 1, pitch = 1, startTime = 0;
    bool loop = false, mute = false, playOnWake = false;
};
