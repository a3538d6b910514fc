/*
 * Plays one main clip and any number of overlapping one-shots, each through a Voice of its own.
 * Setters store their value and push it to the live voices, whereas a new position or loop rule
 * replaces the main voice. While there is no main voice, `startTime` holds the position. A main
 * voice implies a clip, since changing the clip drops the voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/voice.h"
#include "engine/scene/scenes.h"

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

template <class Visitor>
void AudioSource::ForEachVoice(Visitor visit) const {
    if (voice) visit(*voice, 1.0f);
    for (const Shot& shot : shots) visit(*shot.voice, shot.volumeScale);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value == clip) return;
    clip = std::move(value);
    voice = nullptr;
    startTime = 0;
}

void AudioSource::Play() {
    if (voice && voice->Paused()) return UnPause();
    // The stored start is used up here, so a later Play begins at 0 unless SetTime is called
    // again.
    if (clip && ActiveAndEnabled()) StartAt(FrameAt(std::exchange(startTime, 0.0f)));
}

void AudioSource::Stop() {
    voice = nullptr;
    shots.clear();
    startTime = 0;
}

void AudioSource::Pause() {
    ForEachVoice([](Voice& each, float) { each.SetPaused(true); });
}

void AudioSource::UnPause() {
    ForEachVoice([](Voice& each, float) { each.SetPaused(false); });
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!shot || !ActiveAndEnabled()) return;
    // Finished shots are cleared out here, so they stay in the list until the next one-shot or a
    // Stop.
    std::erase_if(shots, [](const Shot& each) { return each.voice->Ended(); });
    shots.push_back({std::make_unique<Voice>(std::move(shot), 0, false, SettingsAt(volumeScale)), volumeScale});
}

bool AudioSource::IsPlaying() const {
    bool playing = false;
    ForEachVoice([&](const Voice& each, float) { playing |= !each.Ended() && !each.Paused(); });
    return playing;
}

float AudioSource::Time() const {
    return voice ? static_cast<float>(static_cast<double>(voice->Position()) / clip->Frequency()) : startTime;
}

void AudioSource::SetTime(float seconds) {
    // An ended voice is not moved but dropped, or Time would go on reporting the clip's end
    // instead of `seconds`.
    if (UnderWay()) return StartAt(FrameAt(seconds));
    voice = nullptr;
    startTime = seconds;
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    ApplySettings();
}

void AudioSource::SetPitch(float value) {
    // The lower limit keeps pitch above zero, because Voice divides by it to reckon the seconds in
    // its queue.
    pitch = Clamp(value, MIN_PITCH, MAX_PITCH);
    ApplySettings();
}

void AudioSource::SetLoop(bool value) {
    // What is queued already was read under the old rule.
    if (std::exchange(loop, value) != value && UnderWay()) StartAt(voice->Position());
}

void AudioSource::SetMute(bool value) {
    mute = value;
    ApplySettings();
}

void AudioSource::SetOutput(std::shared_ptr<AudioMixerGroup> group) {
    output = std::move(group);
    ApplySettings();
}

int AudioSource::LiveCount() {
    return static_cast<int>(Service<Scenes>().World().GetComponentsInChildren<AudioSource>(true).size());
}

void AudioSource::OnEnable() {
    if (playOnWake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::UnderWay() const {
    return voice && !voice->Ended();
}

int64_t AudioSource::FrameAt(float seconds) const {
    // In double, as a float cannot hold every frame number of a long clip. At 44100 Hz, 1.5 s
    // gives frame 66150; negative times give 0 and late ones the clip's end.
    return std::clamp<int64_t>(RoundToInt(static_cast<double>(seconds) * clip->Frequency()), 0, clip->Frames());
}

void AudioSource::StartAt(int64_t frame) {
    // Moving or re-looping a paused sound must leave it paused, so the flag is read before the old
    // voice goes.
    const bool paused = voice && voice->Paused();
    voice = nullptr;
    voice = std::make_unique<Voice>(clip, frame, loop, SettingsAt(1.0f));
    voice->SetPaused(paused);
}

VoiceSettings AudioSource::SettingsAt(float volumeScale) const {
    // Muting only zeroes the gain: the voices run on, and unmuting picks the sound up further
    // along.
    return {mute ? 0.0f : volume * volumeScale, pitch, output};
}

void AudioSource::ApplySettings() {
    ForEachVoice([this](Voice& each, float volumeScale) { each.Apply(SettingsAt(volumeScale)); });
}
