#include "player/minigames/jigsaw/around_layout.h"

#include <algorithm>

namespace BookPlayer::Popups::Jigsaw {
namespace {

/// The side that a distance along the perimeter falls on, counted from the bottom left: bottom, right, top, left.
int SideAt(float t) {
    const Vec2 p = AroundLayout::PICTURE;
    if (t < p.x) return 0;
    if (t < p.x + p.y) return 1;
    if (t < 2 * p.x + p.y) return 2;
    return 3;
}

/// Each side runs from its own start: the bottom and top sides left to right, the upright sides bottom to top.
Vec2 PositionAt(float t, float offset) {
    const Vec2 p = AroundLayout::PICTURE, half = p / 2.0f;
    switch (SideAt(t)) {
        case 0: return {t - half.x, -half.y - offset};
        case 1: return {half.x + offset, t - p.x - half.y};
        case 2: return {t - p.x - p.y - half.x, half.y + offset};
        default: return {-half.x - offset, t - 2 * p.x - p.y - half.y};
    }
}

}  // namespace

AroundLayout::AroundLayout(int count, float padding) {
    const int n = std::max(count, 1);
    step = std::min(PERIMETER / static_cast<float>(n), MAX_STEP);
    size = std::min(step, MAX_SIZE);
    offset = size * 0.5f + padding * PADDING_SCALE;

    std::vector<Vec2*> line;
    int side = -1;
    positions.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (int k = 0; k < count; ++k) {
        const float t = step * 0.5f + static_cast<float>(k) * step;
        if (SideAt(t) != side && !line.empty()) AlignLine(line, side % 2 == 0);
        side = SideAt(t);
        positions[static_cast<std::size_t>(k)] = PositionAt(t, offset);
        line.push_back(&positions[static_cast<std::size_t>(k)]);
    }
    AlignLine(line, side % 2 == 0);
}

void AlignLine(std::vector<Vec2*>& line, bool horizontal) {
    if (line.empty()) return;
    const int axis = horizontal ? 0 : 1;
    const float shift = -((*line.front())[axis] + (*line.back())[axis]) * 0.5f;
    for (Vec2* position : line) (*position)[axis] += shift;
    line.clear();
}

}  // namespace BookPlayer::Popups::Jigsaw
