/*
 * Plays by one of three routes, chosen at each start: the book-wide track, the target's audio
 * component, or a clip on a source of the action's own. The two local routes share the flags
 * playing, paused and hwPlaying, and Update polls their source to notice the end. The book-wide
 * track reports its end through a callback instead. Scene pauses and tag changes meet in
 * PauseAudio and UnpauseAudio, which check the flags first, so repeated calls do no harm.
 */
#include "player/actions/media/audio_action.h"

#include "engine/audio/audio_source.h"
#include "player/actions/media/action_sound.h"
#include "player/actions/scene_tweens.h"
#include "player/audio/audio_manager.h"
#include "player/components/media/audio_component.h"
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {
namespace {

// Search and creation share this name; if they differed, each start would make another holder.
constexpr std::string_view BOOK_AUDIO_NAME = "GlobalAudio";

GlobalAudio* FindBookAudio(const Project& project) {
    for (const Ref<SceneObject>& child : project.Object().Children()) {
        if (child && child->Name() == BOOK_AUDIO_NAME) {
            if (auto* holder = child->GetComponent<GlobalAudio>()) return holder;
        }
    }
    return nullptr;
}

/// The project's holder of the book-wide track, made on first use.
GlobalAudio& BookAudio(const Project& project, Player* player) {
    if (GlobalAudio* holder = FindBookAudio(project)) return *holder;
    auto& holder = project.Object().AddChild(std::string(BOOK_AUDIO_NAME)).AddComponent<GlobalAudio>();
    holder.player = player;
    holder.Initialize();
    return holder;
}

}  // namespace

void AudioAction::Initialize() {
    BaseAction::Initialize();
    loop = data.Get<bool>("loop", false);
    singleton = data.Get<bool>("singleton", false);
    global = data.Get<bool>("global", false);
    tag = data.Get("tag", "");
    volume = 1;
    if (const Table audio = data.Get<Table>("audio", nullptr)) {
        baseKey = audio.Get("key", "");
        std::string key = baseKey;
        const Table locales = audio.Get<Table>("locales", nullptr);
        const Table local = locales && player ? locales.Get<Table>(player->locale, nullptr) : nullptr;
        if (local && local.Has("key")) key = local.Get("key", "");
        if (player && player->assetsManager) {
            player->assetsManager->Register<std::shared_ptr<AudioClip>>(scene.Get(), key,
                                                                        Bind(this, &AudioAction::SetClip));
        }
    }
    // The book-wide track needs no listener here: its tag is handed to the holder when it starts.
    if (!global && player && player->audioManager) {
        player->audioManager->onChange.Add(Bind(this, &AudioAction::OnTagStateChange));
    }
}

float AudioAction::TagVolume() const {
    return player && player->audioManager ? player->audioManager->VolumeByTag(tag) : 1.0f;
}

bool AudioAction::TagOn() const {
    return !player || !player->audioManager || player->audioManager->Get(tag);
}

void AudioAction::SetVolume(float value) {
    if (value == volume) return;
    volume = value;
    // The member keeps the value without the tag's share: 0.5 under a tag volume of 0.4 sets the
    // source to 0.2. When nothing plays, the value just waits for the next start.
    if (AudioSource* source = playing ? SourceInUse() : nullptr) source->SetVolume(volume * TagVolume());
    if (globalSubAudio && globalSubAudio->IsPlaying()) globalSubAudio->SetVolume(volume * TagVolume());
}

void AudioAction::Start() {
    if (singleton && scene) {
        // By index, since what a stopped action fires may run anything.
        for (size_t i = 0; scene && i < scene->allSceneActions.size(); ++i) {
            auto* other = dynamic_cast<AudioAction*>(scene->allSceneActions[i].get());
            // Stop rather than StopPlaying, so that an action whose playing flag is set also fires
            // "Stop".
            if (other && other != this && other->singleton) other->Stop();
        }
    }
    if (global) return StartGlobal();
    Components::AudioComponent* component = targetNode ? targetNode->audioComponent.Get() : nullptr;
    // Settled before "Start" fires, since its relations may change the target or the clip. With
    // nothing to play, the action completes at once, as no sound would ever end.
    const bool playable = component || audioClip;
    if (component) {
        audioNode = targetNode;
        component->Play(loop, volume);
        playing = true;
        hwPlaying = false;
    } else if (audioClip) {
        StartOwnSource();
    }
    // Must be cleared before the check below, because PauseAudio does nothing while it is set. A
    // sound started with its tag off or its scene paused is thus held, not skipped.
    paused = false;
    if (!TagOn() || ScenePaused(*this)) PauseAudio();
    // The relations may destroy this action, so the ref is tested before a member is used again.
    const Ref<AudioAction> self = this;
    InvokeRelations("Start");
    if (self && !playable) Complete();
}

void AudioAction::StartGlobal() {
    std::string key = baseKey;
    float pitch = 1, trackVolume = 1;
    if (const Components::AudioComponent* component = targetNode ? targetNode->audioComponent.Get() : nullptr) {
        key = component->GetAudioKey();
        pitch = component->pitch;
        // The two volumes multiply: a component at 0.5 and an action at 0.8 give a track at 0.4.
        trackVolume = component->volume;
    }
    if (!key.empty() && project) {
        globalSubAudio = BookAudio(*project, player)
                             .Play(key, loop, trackVolume * volume, pitch, tag, Bind(this, &AudioAction::Complete));
    }
    InvokeRelations("Start");
}

void AudioAction::StartOwnSource() {
    AudioSource* source = ReadySoundSource(*this, audioSource);
    if (!source) return;
    // Kept so that StopPlaying can destroy the object together with its source.
    audioGo = &source->Object();
    source->SetClip(audioClip);
    source->SetLoop(loop);
    source->SetTime(0);
    source->SetVolume(volume * TagVolume());
    source->Play();
    playing = true;
    hwPlaying = false;
}

Components::AudioComponent* AudioAction::PlayingComponent() const {
    // Goes by the node remembered at the start, not by targetNode, so that pausing and stopping
    // reach the component that was actually started.
    return audioNode ? audioNode->audioComponent.Get() : nullptr;
}

AudioSource* AudioAction::SourceInUse() const {
    if (const Components::AudioComponent* component = PlayingComponent()) return component->audioSource.Get();
    return audioClip ? audioSource.Get() : nullptr;
}

void AudioAction::Update() {
    if (!playing || paused) return;
    AudioSource* source = SourceInUse();
    if (!source || !Ended(*source)) return;
    // Cleared before completing, so that one end is reported once and a restart fired by it keeps
    // its flags.
    playing = hwPlaying = false;
    Complete();
}

bool AudioAction::Ended(const AudioSource& source) {
    // Remembers that the source was seen past time zero. A clip of 3 seconds that is silent at
    // time 0 counts as not yet begun while this is unset, and as ended once it is set. Without a
    // clip, or with one of no length, silence alone means the end.
    if (source.IsPlaying() && source.Time() != 0) hwPlaying = true;
    if (source.IsPlaying()) return false;
    // A source that has been told to play may not have begun in the frame it was told.
    const bool hasLength = source.Clip() && source.Clip()->Length() > 0;
    return !(hasLength && !hwPlaying && source.Time() == 0);
}

void AudioAction::PauseAudio() {
    if (!playing || paused) return;
    if (Components::AudioComponent* component = PlayingComponent()) {
        component->Pause();
    } else if (AudioSource* source = SourceInUse()) {
        source->Pause();
    }
    paused = true;
}

void AudioAction::UnpauseAudio() {
    // While the tag is off, a resuming scene leaves the sound held and paused set, so that a later
    // call can still release it.
    if (!playing || !paused || !TagOn()) return;
    if (Components::AudioComponent* component = PlayingComponent()) {
        component->UnPause();
    } else if (AudioSource* source = SourceInUse()) {
        source->UnPause();
    }
    paused = false;
}

void AudioAction::Pause() {
    BaseAction::Pause();
    if (!global) PauseAudio();
}

void AudioAction::Unpause() {
    BaseAction::Unpause();
    if (!global) UnpauseAudio();
}

void AudioAction::OnTagStateChange(const std::string& changedTag, bool on) {
    // In a paused scene a change of any tag can only hold the sound; Unpause releases it later, if
    // its own tag is on.
    if (ScenePaused(*this)) return PauseAudio();
    if (!playing || changedTag != tag) return;
    on ? UnpauseAudio() : PauseAudio();
}

void AudioAction::Stop() {
    // Read first, since StopPlaying clears it and "Stop" is fired only for a sound that was
    // playing.
    const bool wasPlaying = playing;
    if (global && project) {
        // Only looks for the holder, so that stopping never creates one.
        if (GlobalAudio* holder = FindBookAudio(*project)) holder->Stop();
    }
    StopPlaying();
    if (wasPlaying) InvokeRelations("Stop");
}

void AudioAction::StopPlaying() {
    playing = paused = hwPlaying = false;
    // Must come before audioNode is cleared, as the component is found through that node.
    if (Components::AudioComponent* component = PlayingComponent()) component->Stop();
    audioNode = nullptr;
    if (audioGo) {
        // Tweens on the source and on its object end first, so that none goes on working on a
        // destroyed target.
        Tween::Stop(audioSource);
        Tween::Stop(audioGo);
        audioGo->Destroy();
    }
    audioGo = nullptr;
    // The next start then makes a new source; one is reused only when a start follows another with
    // no stop between them.
    audioSource = nullptr;
}

void AudioAction::ResetAction() {
    BaseAction::ResetAction();
    playing = paused = hwPlaying = false;
    // A page shown again starts at the volume it was built with, whatever a fade left behind on the last visit.
    volume = targetNode && targetNode->audioComponent ? targetNode->audioComponent->volume : 1;
}

}  // namespace BookPlayer::Actions
