/*
 * Plays the looping music with fades, and the click sounds of buttons. The source's volume is
 * always the user's music volume times the fade level, and SetLevel is where the two meet: 0.8 at
 * half fade gives 0.4.
 */
#include "store/screens/sound/background_music.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "foundation/scene/scenelet_extensions.h"
#include "store/book_store.h"
#include "store/preferences.h"
#include "tween/tween.h"

namespace BookStore::Misc {

void BackgroundMusic::Play() {
    // The source is made and the volume event subscribed on the first Play only.
    if (!audioSource) {
        audioSource = Object().AddComponent<AudioSource>();
        audioSource->SetClip(audioClip);
        audioSource->SetLoop(true);
        audioSource->SetVolume(0);
        if (const Ref<Preferences> preferences = Preferences::Instance()) {
            preferences->onAudioVolumeChange.Add(Bind(this, &BackgroundMusic::OnAudioVolumeChange));
        }
        maxVolume = Preferences::MusicVolume();
    }
    // During a fade-out the clip is still playing, so it is not restarted and the fade climbs from
    // the current level.
    if (!audioSource->IsPlaying()) {
        SetLevel(0);
        audioSource->Play();
    }
    FadeTo(1, nullptr);
}

void BackgroundMusic::Stop() {
    if (!audioSource) return;
    FadeTo(0, Bind(this, [this] {
               if (audioSource) audioSource->Stop();
           }));
}

void BackgroundMusic::FadeTo(float level, Callback<> onComplete) {
    // Without this, an earlier fade-out would run on and stop music that has just been resumed.
    Tween::Stop(this);
    Tween::Value(FADE_TIME)
        .From(volume)
        .To(level)
        .OnUpdate(Bind(this, &BackgroundMusic::SetLevel))
        .OnComplete(std::move(onComplete))
        .Start(this);
}

void BackgroundMusic::SetLevel(float level) {
    volume = level;
    if (audioSource) audioSource->SetVolume(maxVolume * volume);
}

void BackgroundMusic::OnAudioVolumeChange() {
    maxVolume = Preferences::MusicVolume();
    // Applies the new volume at the current level, leaving a running fade undisturbed.
    SetLevel(volume);
}

void ButtonSound::OnWake() {
    if (auto* button = Object().GetComponent<Ui::Button>()) button->onClick.Add(Bind(this, &ButtonSound::Play));
}

void ButtonSound::Play() {
    const float volume = BookStore::Instance() ? Preferences::SoundFXVolume() : 1.0f;
    SceneletExtensions::PlaySound(parent ? *parent : Object(), audioClip, volume);
}

}  // namespace BookStore::Misc
