#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class AudioClip;
class AudioSource;

namespace BookPlayer {

class Player;

/// The player's sound switchboard: the sound-effect and music volumes that the store hands over, a switch per audio
/// tag ("narration", "tips", "music" and the like), and one-shot sounds for the games and popups.
class AudioManager final : public Component {
public:
    /// Tweens of one-shot sounds carry this tag.
    static constexpr std::string_view SOUND_SHOTS_TAG = "audio-manager-sound-shots";
    /// The settings key of a tag's switch is this followed by the tag.
    static constexpr std::string_view SETTINGS_KEY_PREFIX = "audio-manager-tag-";

    /// For every book: all tags on, no listeners, and the store's volumes.
    void Initialize();

    float SoundFXVolume() const { return soundfxVolume; }
    void SetSoundFXVolume(float value);
    float MusicVolume() const { return musicVolume; }
    void SetMusicVolume(float value);
    /// The music volume for exactly "music", the sound-effect volume for any other tag.
    float VolumeByTag(std::string_view tag) const;

    /// Whether a tag is on; an empty tag, or one never switched, is. Tags match trimmed and in any letter case.
    bool Get(std::string_view tag) const;
    /// Switches a tag and tells `onChange`. Narration and tips are never both on: switching one on switches the
    /// other off.
    void Set(std::string_view tag, bool on);

    /// Plays `clip` once at `volume` times the sound-effect volume; null without a clip.
    AudioSource* PlaySoundShot(std::shared_ptr<AudioClip> clip, float volume = 1, Callback<> onComplete = nullptr);
    /// Ends every one-shot sound, without its completion, and drops the listeners.
    void RemoveAll();

    Ref<Player> player;
    /// (tag, on), when a tag is switched.
    Event<const std::string&, bool> onChange;
    /// When either volume changes.
    Event<> onAudioVolumeChange;

private:
    float soundfxVolume = 1, musicVolume = 1;
    /// By trimmed, lower-case tag; a tag that is absent is on.
    std::map<std::string, bool, std::less<>> state;
};

/// Trimmed and in lower case: the form in which tags are compared.
std::string NormalTag(std::string_view tag);

}  // namespace BookPlayer
