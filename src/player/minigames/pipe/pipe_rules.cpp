/*
 * Keeps the state of the pipe tiles: scrambling and taps change a tile's angle, then Land judges
 * the drawn angle and stores the result that CanTurn reads.
 */
#include "player/minigames/pipe/pipe_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace BookPlayer::Popups::Pipe {

void PipeRules::Create(int count, const std::vector<int>& fixed) {
    tiles.assign(static_cast<std::size_t>(std::max(count, 0)), Tile());
    for (int number : fixed) {
        if (number >= 1 && number <= count) At(number - 1).isStatic = true;
    }
}

std::vector<PipeRules::Scramble> PipeRules::ScrambleTiles() {
    std::vector<int> order(tiles.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    Random::Shuffle(order);
    std::vector<Scramble> turns;
    for (int tile : order) {
        if (IsStatic(tile)) continue;
        At(tile).angle = Random::Int(0, 4) * QUARTER;
        turns.push_back({tile, At(tile).angle});
    }
    return turns;
}

bool PipeRules::CanTurn(int tile) const {
    return !IsStatic(tile) && !Valid(tile);
}

int PipeRules::TurnTile(int tile) {
    return At(tile).angle += QUARTER;
}

bool PipeRules::Land(int tile, float drawnDegrees) {
    return At(tile).valid = IsValid(drawnDegrees);
}

bool PipeRules::IsValid(float degrees) {
    const long whole = std::lround(std::abs(degrees));
    // Adding 2 before the remainder joins both sides of upright: 358 gives 0 and 361 gives 3,
    // which pass, while 2 gives 4 and fails. Whole turns drop out, which matters because TurnTile
    // lets angles grow past 360.
    return (whole + 2) % 360 < 4;
}

}  // namespace BookPlayer::Popups::Pipe
