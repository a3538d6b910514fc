/*
 * Compares the node's world position with the one kept from the previous check and fires a
 * relation per axis that changed.
 */
#include "player/actions/scene/check_direction_action.h"

#include "player/tree/node.h"

namespace BookPlayer::Actions {

void CheckDirectionAction::StopPlaying() {
    hasPosition = false;
}

void CheckDirectionAction::Start() {
    if (!targetNode) return BaseAction::Start();
    const Vec3 now = targetNode->Object().Position();
    if (!hasPosition) {
        position = now;
        hasPosition = true;
        return;
    }
    const Vec3 moved = now - position;
    // Depth is ignored and there is no tolerance: a move of (3, -2, 5) fires "Right", then "Down".
    if (moved.x == 0 && moved.y == 0) {
        InvokeRelations("None");
    } else {
        if (moved.x != 0) InvokeRelations(moved.x > 0 ? "Right" : "Left");
        if (moved.y != 0) InvokeRelations(moved.y > 0 ? "Up" : "Down");
    }
    // The node as it stands after whatever the directions set moving.
    if (targetNode) position = targetNode->Object().Position();
    BaseAction::Start();
}

}  // namespace BookPlayer::Actions
