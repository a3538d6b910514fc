#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "player/minigames/match_game/match_rules.h"

namespace Ui {
class Canvas;
class RawImage;
class RectTransform;
}  // namespace Ui

namespace BookPlayer {
class Player;
}

namespace BookPlayer::Popups::MatchGame {

class Card;

/// One card record of a memory game: its picture, its sounds, and whether finding its pair can win.
struct CardRecord {
    bool winning = false;
    TexturePtr image;
    std::shared_ptr<AudioClip> matchAudio, audio1, audio2;
};

/// The memory game's board on the popup canvas: a background and a grid of face-down cards, each picture twice.
/// It shows every card for a moment when it opens, then the child turns two at a time.
class MatchGame final : public Component {
public:
    /// The card grid's size in board units, centred on the board.
    static constexpr Vec2 GRID_SIZE{1433.6f, 1075.2f};
    /// The whole board's size in board units, which the popup window shows whole.
    static constexpr Vec2 BOARD_SIZE{2048, 1536};
    /// One step of the padding between cards, in board units.
    static constexpr float PADDING_STEP = 50;
    static constexpr float SHOW_TIME = 2.0f, SETTLE_TIME = 0.5f, MISMATCH_TIME = 0.5f;

    /// Lays out a new game; the opening show starts when the board becomes active.
    void Create(std::vector<CardRecord> cardRecords, Callback<> complete);
    void FlipCard(Card& card);
    void GameComplete();
    void SetSortingOrder(int sortingOrder);

    Ref<Player> player;
    Ref<Ui::RawImage> background;
    /// The canvas whose rectangle holds the cards.
    Ref<Ui::Canvas> board;
    int columns = 1, rows = 1, padding = 1;
    float cardWidth = 0, cardHeight = 0;
    WinCondition winCondition = WinCondition::All;
    std::shared_ptr<AudioClip> victoryAudio, matchAudio, rotationAudio;
    TexturePtr backgroundTexture, backside;
    bool interactable = false;
    /// In grid order.
    std::vector<Ref<Card>> cards;
    MatchRules rules;
    Ref<AudioSource> flip1audioSource, flip2audioSource, matchAudioSource, victoryAudioSource;
    Callback<> onComplete;

private:
    void OnEnable() override;
    void TurnAllDown();
    void OnDisable() override;

    Vec2 CardSize() const;
    void AddCard(int cell, const CardRecord& record, int cardIndex, Vec2 at, Vec2 size);
    void HideAll();
    void OnSecondCardShown(Card& card);
    void OnPair(Card& card);
    void OnMismatch(Card& card);
    void EndAttempt(int card);

    std::vector<CardRecord> records;
};

}  // namespace BookPlayer::Popups::MatchGame
