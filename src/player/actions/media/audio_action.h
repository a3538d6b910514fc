#pragma once

#include <memory>
#include <string>

#include "player/actions/base_action.h"
#include "player/audio/global_audio.h"

class AudioClip;
class AudioSource;
class SceneObject;

namespace BookPlayer::Components {
class AudioComponent;
}

namespace BookPlayer::Actions {

/// Plays a sound of the book: its target node's audio, a clip of its own, or ("global") the book-wide track that
/// outlives page changes. It follows the switch and the volume of its tag, pauses with its scene, and completes when
/// the sound ends.
class AudioAction final : public BaseAction {
public:
    float Volume() const { return volume; }
    /// Also changes the volume of what plays now.
    void SetVolume(float value);

    void Initialize() override;
    void StopPlaying() override;
    void Start() override;
    void Stop() override;
    void ResetAction() override;
    void Pause() override;
    void Unpause() override;
    void Update() override;

    void PauseAudio();
    void UnpauseAudio();
    void OnTagStateChange(const std::string& changedTag, bool on);

    std::shared_ptr<AudioClip> audioClip;
    Ref<AudioSource> audioSource;
    bool loop = false;
    bool singleton = false;
    bool global = false;
    std::string tag;
    bool playing = false;
    bool paused = false;
    bool hwPlaying = false;
    Ref<Node> audioNode;
    Ref<SceneObject> audioGo;
    /// The book-wide track it started, while that plays.
    Ref<GlobalAudio::SubAudio> globalSubAudio;
    float volume = 1;

private:
    void StartGlobal();
    void StartOwnSource();
    /// The audio component that plays for the action, or null.
    Components::AudioComponent* PlayingComponent() const;
    /// The source of what plays: the target's audio component's, else the own one while its clip is loaded.
    AudioSource* SourceInUse() const;
    /// Whether the source has played to its end.
    bool Ended(const AudioSource& source);
    float TagVolume() const;
    bool TagOn() const;
    void SetClip(std::shared_ptr<AudioClip> clip) { audioClip = std::move(clip); }

    /// The record's "audio" "key", before a language's key takes its place.
    std::string baseKey;
};

}  // namespace BookPlayer::Actions
