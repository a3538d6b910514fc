#pragma once

#include <vector>

#include "player/minigames/base_popup.h"
#include "player/minigames/match_game/match_game.h"

namespace BookPlayer::Popups {

/// A memory game: the popup scene's "popup" is "match_game". It loads the game's pictures and sounds and deals them
/// onto the shared board of the popup canvas each time the popup opens.
class MatchGamePopup final : public BasePopup {
public:
    using Card = MatchGame::CardRecord;
    using WinCondition = MatchGame::WinCondition;

    void Initialize() override;
    void PreparePlaying() override;
    void StopPlaying() override;
    void UpdateRenderOrder(int sortingOrder) override;

    std::shared_ptr<AudioClip> victoryAudio, matchAudio, rotationAudio;
    TexturePtr backgroundTexture, backside;
    std::vector<Card> cards;

private:
    MatchGame::MatchGame* Board() const;
    void ApplySettings(MatchGame::MatchGame& board) const;
};

}  // namespace BookPlayer::Popups
