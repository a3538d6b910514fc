#include "player/actions/touch/maze_actions.h"

namespace BookPlayer::Actions {

void MazeOnCollisionAction::Start() {
    BaseAction::Start();
    isActive = true;
}

void MazeOnCollisionAction::In() {
    if (isActive) InvokeRelations("In");
}

void MazeOnCollisionAction::Out() {
    if (isActive) InvokeRelations("Out");
}

void MazeOnSolveAction::Start() {
    BaseAction::Start();
    isActive = true;
}

void MazeOnSolveAction::In() {
    if (isActive) InvokeRelations("In");
}

void MazeToggleCollisionAction::Start() {
    SetCollision(true);
    BaseAction::Start();
}

void MazeToggleCollisionAction::Stop() {
    SetCollision(false);
    BaseAction::Stop();
}

void MazeToggleCollisionAction::SetCollision(bool) {
    // The switch lives on the node's maze entity component, which the maze game brings with it. Until then there is
    // no entity to switch, which is the data's case of a node without one: the relations fire and nothing else.
}

}  // namespace BookPlayer::Actions
