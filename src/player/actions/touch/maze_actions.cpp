/*
 * Connects the maze board with the action graph: two actions relay the board's calls as relations
 * while they are active, and a third switches an entity's collisions.
 */
#include "player/actions/touch/maze_actions.h"

#include "player/components/maze_component.h"
#include "player/tree/node.h"

namespace BookPlayer::Actions {

void MazeOnCollisionAction::Start() {
    BaseAction::Start();
    // Set after the base start, so calls arriving during a first start are still swallowed.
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
    // The switch is thrown before the base class runs, so whatever that sets off finds the new
    // state.
    SetCollision(true);
    BaseAction::Start();
}

void MazeToggleCollisionAction::Stop() {
    SetCollision(false);
    BaseAction::Stop();
}

void MazeToggleCollisionAction::SetCollision(bool enabled) {
    if (Components::MazeComponent* entity = targetNode ? targetNode->mazeComponent.Get() : nullptr) {
        entity->mazeCollisionEnabled = enabled;
    }
}

}  // namespace BookPlayer::Actions
