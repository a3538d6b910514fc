#pragma once

#include <string>

#include "engine/scene/component.h"
#include "player/resources/resource.h"

class AudioSource;

namespace BookPlayer {

class Player;

/// The one book-wide track that audio actions marked global play across page changes, such as background music.
/// It lives on a child object "GlobalAudio" of the project.
class GlobalAudio final : public Component {
public:
    /// Seconds of the fades at a track's start and end.
    static constexpr float FADE_TIME = 0.5f;

    /// One started track, on a child object named by its key. It waits silently for its clip, fades in, and fades
    /// out and destroys its object when stopped.
    class SubAudio final : public Component {
    public:
        void Play(Player& owner, std::string key, bool loops, float volume, float pitch, std::string tag);
        void Stop();

        bool IsPlaying() const { return isPlaying; }
        float Volume() const;
        /// Ignored without a source.
        void SetVolume(float value);

        std::string audioKey;
        bool loop = false;
        std::string audioTag;
        Ref<AudioSource> audioSource;
        /// The track's tag is switched off.
        bool paused = false;
        /// When a track that does not loop reaches its end.
        Callback<> onComplete;
        Ref<Player> player;
        Ref<BaseCallback> assetRegister;

    private:
        void OnDestroy() override;
        void OnClip(std::shared_ptr<AudioClip> clip);
        void Ended();
        void Faded();

        float targetVolume = 1;
        bool isPlaying = false, stopping = false;
    };

    /// Listens to the tag switches, so that the track pauses and resumes with its tag.
    void Initialize();
    /// Keeps the current track when it plays `key` already; otherwise stops it and starts a new one.
    SubAudio* Play(const std::string& key, bool loop, float volume, float pitch, std::string tag,
                   Callback<> onComplete = nullptr);
    /// Fades the current track out; from now on there is none.
    void Stop();
    void OnTagStateChange(const std::string& tag, bool on);

    Ref<Player> player;
    Ref<SubAudio> currentAudio;

private:
    void OnDestroy() override;
};

}  // namespace BookPlayer
