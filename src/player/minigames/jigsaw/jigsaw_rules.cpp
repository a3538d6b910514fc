/*
 * Keeps each piece's place and placed flag, and decides from a drop position where the piece goes,
 * without touching the screen.
 */
#include "player/minigames/jigsaw/jigsaw_rules.h"

#include <algorithm>

namespace BookPlayer::Popups::Jigsaw {

void JigsawRules::Create(const std::vector<IntVec2>& places, bool panel) {
    pieces.clear();
    for (const IntVec2 place : places) pieces.push_back({place});
    hasPanel = panel;
}

JigsawRules::Drop JigsawRules::DropAt(int piece, Vec2 position) {
    if (Snaps(piece, position)) {
        pieces.at(static_cast<std::size_t>(piece)).placed = true;
        return Drop::Placed;
    }
    if (!hasPanel) return Drop::ToStart;
    // A drop at exactly -390 still counts as on the picture.
    return position.y < PANEL_EDGE ? Drop::ToPanel : Drop::OntoPicture;
}

Vec2 JigsawRules::KeepOnPicture(Vec2 position) {
    return glm::clamp(position, -LOOSE_LIMIT, LOOSE_LIMIT);
}

bool JigsawRules::Snaps(int piece, Vec2 position) const {
    // For a place at (100, 50), a drop at (191, 50) is 91 off and snaps; at (192, 50) it is 92 off
    // and does not.
    const Vec2 distance = glm::abs(position - Vec2(At(piece).place));
    return distance.x < SNAP_DISTANCE && distance.y < SNAP_DISTANCE;
}

bool JigsawRules::Solved() const {
    // With no pieces this is true.
    return std::ranges::all_of(pieces, &Piece::placed);
}

}  // namespace BookPlayer::Popups::Jigsaw
