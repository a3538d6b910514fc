#pragma once

#include "engine/audio/audio_source.h"

namespace BookStore::Misc {

/// The store's looping music. It fades in and out over half a second and follows the music volume at once.
class BackgroundMusic final : public Component {
public:
    static constexpr float FADE_TIME = 0.5f;

    std::shared_ptr<AudioClip> audioClip;
    /// The music volume.
    float maxVolume = 1;
    /// The level of the fade, from 0 to 1.
    float volume = 1;

    /// Fades in; playing while a fade-out runs turns it back without restarting the clip.
    void Play();
    void Stop();
    AudioSource* Source() const { return audioSource; }

private:
    void FadeTo(float level, Callback<> onComplete);
    void SetLevel(float level);
    void OnAudioVolumeChange();

    Ref<AudioSource> audioSource;
};

/// Clicks when its button is pressed.
class ButtonSound final : public Component {
public:
    std::shared_ptr<AudioClip> audioClip;
    /// Where the sound plays; its own object when none.
    Ref<SceneObject> parent;

    void Play();

private:
    void OnWake() override;
};

}  // namespace BookStore::Misc
