#pragma once

#include <memory>
#include <string>

#include "player/components/base_component.h"

class AudioClip;
class AudioSource;

namespace BookPlayer::Components {

/// A narration or sound clip bound to a node. Besides playing it, it keeps its own play clock for the karaoke
/// highlighting: the clock follows wall-clock time while the clip plays, holds while paused, skips the time the
/// application spent in the background, and is reconciled with the source's own position in `GetTime`.
class AudioComponent final : public BaseComponent {
public:
    /// How far `GetTime` may trail the clock, in seconds.
    static constexpr float MAX_LAG = 0.5f;

    void Initialize() override;
    void Reset() override;

    /// Plays the clip from its start at the node's own volume.
    void Play(bool loop);
    void Play(bool loop, float volume);
    void Stop();
    /// Pauses the source, also when nothing plays.
    void Pause();
    void UnPause();
    /// The source's position, but never ahead of the clock and never more than `MAX_LAG` behind it.
    float GetTime() const;
    /// The record's own top-level "key"; empty when it has none.
    std::string GetAudioKey() const;

    bool IsPlaying() const { return isPlaying; }
    void SetIsPlaying(bool value) { isPlaying = value; }
    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool value) { isPaused = value; }

    Ref<AudioSource> audioSource;
    float volume = 1;
    float pitch = 1;
    /// The play clock, in seconds.
    float time = 0;
    /// Time spent with the application paused, still to be taken off the clock.
    float pauseTime = 0;
    /// When the application was paused, in unscaled seconds since start-up.
    float applicationPausedTime = 0;

private:
    void OnUpdate() override;
    void OnClip(std::shared_ptr<AudioClip> clip);
    void OnApplicationPause(bool paused);
    /// The volume of the node's object's sound kind: the sound-effect volume.
    float TagVolume() const;

    bool isPlaying = false, isPaused = false;
};

}  // namespace BookPlayer::Components
