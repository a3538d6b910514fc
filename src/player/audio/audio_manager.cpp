/*
 * Keeps an on/off switch per audio tag and the two volumes, and plays one-shot sounds on sources
 * added to its own object. Initialize wipes the switches and the onChange listeners, so whoever
 * listens to the switches has to subscribe after it. Set stores a switch, hands it to the settings
 * and then tells the listeners, while Get answers from the stored map alone. A shot pairs its
 * source with a delay tween that removes it, and RemoveAll ends both.
 */
#include "player/audio/audio_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "player/player.h"
#include "player/store_binding.h"
#include "tween/tween.h"

namespace BookPlayer {

// " Tips " becomes "tips". The lambdas take unsigned char because std::isspace and std::tolower
// are undefined for negative values, which a plain char can hold beyond ASCII.
std::string NormalTag(std::string_view tag) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!tag.empty() && blank(tag.front())) tag.remove_prefix(1);
    while (!tag.empty() && blank(tag.back())) tag.remove_suffix(1);
    std::string normal(tag);
    std::ranges::transform(normal, normal.begin(), [](unsigned char c) { return std::tolower(c); });
    return normal;
}

void AudioManager::Initialize() {
    state.clear();
    onChange.Clear();
    if (player && player->playerStoreBinding) {
        SetSoundFXVolume(player->playerStoreBinding->SoundFXVolume());
        SetMusicVolume(player->playerStoreBinding->MusicVolume());
    }
}

void AudioManager::SetSoundFXVolume(float value) {
    if (value == soundfxVolume) return;
    soundfxVolume = value;
    onAudioVolumeChange();
}

void AudioManager::SetMusicVolume(float value) {
    if (value == musicVolume) return;
    musicVolume = value;
    onAudioVolumeChange();
}

float AudioManager::VolumeByTag(std::string_view tag) const {
    return tag == "music" ? musicVolume : soundfxVolume;
}

bool AudioManager::Get(std::string_view tag) const {
    if (tag.empty()) return true;
    const auto found = state.find(NormalTag(tag));
    return found == state.end() || found->second;
}

void AudioManager::Set(std::string_view tag, bool on) {
    // Returning on an unchanged switch also ends the recursion below: narration going on calls
    // Set("tips", false), and switching off never touches the other tag.
    if (tag.empty() || Get(tag) == on) return;
    state[NormalTag(tag)] = on;
    if (player) {
        if (auto& settings = player->settings) settings->Set(std::string(SETTINGS_KEY_PREFIX) + std::string(tag), on);
    }
    const std::string given(tag);
    onChange(given, on);
    if (!on) return;
    if (given == "narration") Set("tips", false);
    if (given == "tips") Set("narration", false);
}

AudioSource* AudioManager::PlaySoundShot(std::shared_ptr<AudioClip> clip, float volume, Callback<> onComplete) {
    if (!clip) return nullptr;
    AudioSource& source = Object().AddComponent<AudioSource>();
    const float length = clip->Length();
    source.SetClip(std::move(clip));
    source.SetVolume(soundfxVolume * volume);
    source.Play();
    const Ref<AudioSource> playing = source;
    Tween::Delay(length, Unowned([playing, onComplete = std::move(onComplete)] {
                     // The completion runs first and may itself remove the source, so the handle
                     // is read only afterwards.
                     onComplete();
                     if (AudioSource* ended = playing.Get()) ended->Destroy();
                 }))
        .Target(&source)
        .Tags({SOUND_SHOTS_TAG})
        .Start();
    return &source;
}

void AudioManager::RemoveAll() {
    // The tweens stop first, so no completion runs for a source destroyed below.
    Tween::Stop({SOUND_SHOTS_TAG});
    for (AudioSource* source : Object().GetComponentsInChildren<AudioSource>(true)) {
        if (&source->Object() == &Object()) source->Destroy();
    }
    onChange.Clear();
}

}  // namespace BookPlayer
