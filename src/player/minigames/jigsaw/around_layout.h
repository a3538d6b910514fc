#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace BookPlayer::Popups::Jigsaw {

/// Where pieces lie around the picture when they do not wait in a panel: spread evenly along its edge, bottom side
/// first, each side's line of pieces centred on that side. The picture is `PICTURE` units, centred on the origin.
struct AroundLayout {
    static constexpr Vec2 PICTURE{1024, 768};
    /// The picture's edge, all the way round.
    static constexpr float PERIMETER = 2 * (PICTURE.x + PICTURE.y);
    static constexpr float MAX_STEP = 1000, MAX_SIZE = 183.33333f;
    /// How many units of distance a unit of the book's "padding" adds.
    static constexpr float PADDING_SCALE = 0.1f / 0.0305f;

    /// For `count` pieces, `padding` further out than their own half size.
    AroundLayout(int count, float padding);

    float step = MAX_STEP, size = MAX_SIZE, offset = 0;
    /// The middle of each piece, in the order of the walk.
    std::vector<Vec2> positions;
};

/// Centres a line of pieces on one axis: moves them all so that the first and the last lie equally far from 0.
void AlignLine(std::vector<Vec2*>& line, bool horizontal);

}  // namespace BookPlayer::Popups::Jigsaw
