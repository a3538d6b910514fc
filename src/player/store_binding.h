#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace BookPlayer {

class Player;

/// The one seam between the player and the application that hosts it. The host adds its handlers; without them,
/// calls that take a completion complete at once, questions answer no, and reports are dropped.
class PlayerStoreBinding final : public Component {
public:
    /// The link that asks the host to rate the application.
    static constexpr std::string_view RATE_LINK = "rate://us";

    PlayerStoreBinding();

    /// The binding of the running application, or null.
    static PlayerStoreBinding* Instance();

    /// The last handler's answer; false without one.
    bool IsRated() const;
    void Rate(Callback<> onComplete = nullptr);
    /// A page was shown: book id, page index and page count.
    void OpenScene(const std::string& id, int page, int totalPages);
    void OpenSocialPage(const std::string& url, Callback<> onComplete = nullptr);
    /// "rate://us", exactly, goes to `Rate`; every other link to the link handlers.
    void OpenURL(const std::string& url);
    void SwitchBackToStore();
    void OnCatchError(const std::string& error, const std::string& stackTrace);

    float SoundFXVolume() const { return soundFxVolume; }
    /// A new value goes to the player's audio manager as well.
    void SetSoundFXVolume(float value);
    float MusicVolume() const { return musicVolume; }
    void SetMusicVolume(float value);

    std::vector<Function<bool()>> isRated;
    Event<Callback<>> onRate;
    Event<const std::string&, int, int> onOpenScene;
    Event<const std::string&, Callback<>> onOpenSocialPage;
    Event<const std::string&> onOpenUrl;
    Event<> onSwitchBackToStore;
    Event<const std::string&, const std::string&> onCatchError;

    Ref<Player> player;

private:
    float soundFxVolume = 1, musicVolume = 1;
};

}  // namespace BookPlayer
