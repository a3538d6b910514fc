/*
 * Keeps the state of a memory game by cell number, without timing or drawing. An attempt runs
 * TurnUp, TurnUp, Settle, and after a mismatch TurnBack; the open card links these steps.
 */
#include "player/minigames/match_game/match_rules.h"

#include <algorithm>

#include "engine/core/random.h"

namespace BookPlayer::Popups::MatchGame {

std::vector<int> MatchRules::Deal(int columns, int rows, int pictures) {
    std::vector<int> cells(static_cast<std::size_t>(std::max(columns, 0) * std::max(rows, 0)), 0);
    if (pictures <= 0) return cells;
    // Nine cells and three pictures give 0 0 1 1 2 2 0 0 and a last 0 before the shuffle.
    for (std::size_t i = 0; i < cells.size() / 2; ++i) {
        cells[2 * i] = cells[2 * i + 1] = static_cast<int>(i % static_cast<std::size_t>(pictures));
    }
    Random::Shuffle(cells);
    return cells;
}

void MatchRules::Start(std::vector<int> cellPictures, std::vector<bool> cellWinning, WinCondition winCondition) {
    pictures = std::move(cellPictures);
    winning = std::move(cellWinning);
    winning.resize(pictures.size(), false);
    faceUp.assign(pictures.size(), false);
    condition = winCondition;
    openCard = -1;
    won = false;
}

MatchRules::Turn MatchRules::TurnUp(int card) {
    if (FaceUp(card)) return Turn::Ignored;
    faceUp[static_cast<std::size_t>(card)] = true;
    if (openCard < 0) {
        openCard = card;
        return Turn::First;
    }
    return Turn::Second;
}

MatchRules::Result MatchRules::Settle(int card) {
    // Needs an open card, so call it only after TurnUp returned Second. A mismatch leaves that
    // card open for TurnBack to use.
    if (Picture(card) != Picture(openCard)) return Result::Mismatch;
    CheckWinCondition(card);
    openCard = -1;
    return Result::Pair;
}

void MatchRules::TurnBack(int card) {
    faceUp[static_cast<std::size_t>(openCard)] = false;
    faceUp[static_cast<std::size_t>(card)] = false;
    openCard = -1;
}

void MatchRules::CheckWinCondition(int card) {
    if (condition == WinCondition::One && winning[static_cast<std::size_t>(card)]) {
        won = true;
    } else {
        // A pair that is not a winning one also comes here, so a "one" game still ends when the
        // whole board is open.
        won = std::ranges::all_of(faceUp, [](bool up) { return up; });
    }
}

}  // namespace BookPlayer::Popups::MatchGame
