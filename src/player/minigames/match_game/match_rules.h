#pragma once

#include <vector>

namespace BookPlayer::Popups::MatchGame {

/// How a memory game is won.
enum class WinCondition { All = 0, One = 1 };

/// The rules of the memory game, apart from its cards on the screen: which picture lies where, which cards are face
/// up, the card turned first in the current attempt, and whether the game is won.
class MatchRules {
public:
    /// What turning a card began.
    enum class Turn {
        Ignored,  ///< It was face up already.
        First,    ///< The first card of an attempt.
        Second,   ///< The second card; `Settle` it once it shows.
    };
    /// What the second card of an attempt turned out to be.
    enum class Result { Pair, Mismatch };

    /// The picture index of each of columns x rows cells, in random order: two cells for each picture in turn, and
    /// picture 0 in a last cell left over.
    static std::vector<int> Deal(int columns, int rows, int pictures);

    /// A new game over cells that show `pictures`, each winning or not.
    void Start(std::vector<int> pictures, std::vector<bool> winning, WinCondition condition);

    Turn TurnUp(int card);
    /// Ends an attempt whose second card has turned: a pair stays open, and may win the game.
    Result Settle(int card);
    /// Turns the two cards of a failed attempt back and ends it.
    void TurnBack(int card);

    int Count() const { return static_cast<int>(pictures.size()); }
    int Picture(int card) const { return pictures[static_cast<std::size_t>(card)]; }
    bool FaceUp(int card) const { return faceUp[static_cast<std::size_t>(card)]; }
    /// The first card of the attempt under way, or -1.
    int OpenCard() const { return openCard; }
    bool Won() const { return won; }

private:
    void CheckWinCondition(int card);

    std::vector<int> pictures;
    std::vector<bool> winning, faceUp;
    WinCondition condition = WinCondition::All;
    int openCard = -1;
    bool won = false;
};

}  // namespace BookPlayer::Popups::MatchGame
