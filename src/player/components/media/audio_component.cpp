/*
 * Plays a clip on a node and keeps a play clock beside the audio source. `Initialize` creates the
 * source and asks for the clip, which arrives through `OnClip`. The play, stop and pause calls set
 * the source and the two flags together, `OnUpdate` advances the clock by those flags, and
 * `GetTime` weighs the clock against the position the source reports.
 */
#include "player/components/media/audio_component.h"

#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "player/audio/audio_manager.h"
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"

namespace BookPlayer::Components {

void AudioComponent::Initialize() {
    volume = data.GetFloat("volume", 1);
    pitch = data.GetFloat("pitch", 1);
    AudioSource& source = Object().AddComponent<AudioSource>();
    audioSource = &source;
    Player* player = Player::Instance();
    const Scene* scene = node ? node->scene.Get() : nullptr;
    if (player)
        source.SetOutput(scene && scene->type == Scene::Type::Popup ? player->popupAudioGroup
                                                                    : player->sceneAudioGroup);
    // The clip may be recorded per language, with "default" for the others.
    const Value& localised = data[player && data.Has(player->locale) ? player->locale : "default"];
    // When the chosen entry is no table, the node's own record serves, so a plain top-level "key"
    // works without any language entries.
    const Table record = localised.Is<Table>() ? localised.As<Table>() : data;
    const std::string key = record.Get("key", "");
    if (player && player->assetsManager && !key.empty()) {
        player->assetsManager->Register<std::shared_ptr<AudioClip>>(this, key, Bind(this, &AudioComponent::OnClip));
    }
    Service<FrameEvents>().onPause.Add(Bind(this, &AudioComponent::OnApplicationPause));
}

void AudioComponent::OnClip(std::shared_ptr<AudioClip> clip) {
    if (!audioSource) return;
    // A missing clip ends playback first, so the flags and the clock do not go on for a source
    // with nothing to play.
    if (!clip) Stop();
    audioSource->SetClip(std::move(clip));
}

float AudioComponent::TagVolume() const {
    // Nothing gives a node's object a tag of its own, so a node's sound is a sound effect.
    const Player* player = Player::Instance();
    return player && player->audioManager ? player->audioManager->VolumeByTag("") : 1;
}

void AudioComponent::Reset() {
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetVolume(volume * TagVolume());
        audioSource->SetPitch(pitch);
    }
    time = pauseTime = 0;
    isPlaying = isPaused = false;
}

void AudioComponent::Play(bool loop) {
    Play(loop, volume);
}

// `playVolume` holds for this playback only and is not stored: `Reset` returns to the node's
// `volume`. Source and clock are both set to zero here so that they start together.
void AudioComponent::Play(bool loop, float playVolume) {
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetLoop(loop);
        audioSource->SetTime(0);
        audioSource->SetVolume(TagVolume() * playVolume);
        audioSource->Play();
    }
    time = pauseTime = 0;
    isPlaying = true;
    isPaused = false;
}

void AudioComponent::Stop() {
    if (audioSource) audioSource->Stop();
    time = pauseTime = 0;
    isPlaying = isPaused = false;
}

void AudioComponent::Pause() {
    if (audioSource) audioSource->Pause();
    isPaused = true;
}

void AudioComponent::UnPause() {
    if (audioSource) audioSource->UnPause();
    isPaused = false;
}

void AudioComponent::OnUpdate() {
    if (isPaused || !isPlaying || !audioSource) return;
    // The source has ended by itself. The flag drops, but the clock keeps its last value until the
    // next play, stop or reset.
    if (!audioSource->IsPlaying()) {
        isPlaying = false;
        return;
    }
    float dt = Time::UnscaledDelta();
    // The first step after a time in the background includes that time, which the clip did not play.
    if (pauseTime > 0 && dt >= pauseTime) {
        // With 10 s in the background and a step of 10.02 s, the clock advances by 0.02 s. A step
        // shorter than the pause leaves `pauseTime` pending.
        dt -= pauseTime;
        pauseTime = 0;
    }
    // The clock counts seconds of the clip, so at pitch 2 a step of 0.02 s adds 0.04 s.
    time += dt * audioSource->Pitch();
}

void AudioComponent::OnApplicationPause(bool paused) {
    const auto now = static_cast<float>(Time::UnscaledNow());
    if (paused) {
        applicationPausedTime = now;
    } else {
        pauseTime = now - applicationPausedTime;
    }
}

float AudioComponent::GetTime() const {
    const float heard = audioSource ? audioSource->Time() : 0;
    // With the clock at 3.0, a source at 2.8 gives 2.8, one at 3.4 gives 3.0, and one still at 0
    // gives 2.5.
    return std::max(std::min(time, heard), time - MAX_LAG);
}

std::string AudioComponent::GetAudioKey() const {
    return data.Get("key", "");
}

}  // namespace BookPlayer::Components
