#pragma once

#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// The graph's side of the maze board's hero touching an entity: once started, it relays the board's "In" and "Out"
/// calls for the entity on its "object" node. Until then, and after a stop, the board's calls are swallowed.
class MazeOnCollisionAction final : public BaseAction {
public:
    void Start() override;
    void StopPlaying() override { isActive = false; }
    void In() override;
    void Out() override;

    bool isActive = false;
};

/// Relays the board's "In" when the hero reaches the solve entity on its "object" node, once started.
class MazeOnSolveAction final : public BaseAction {
public:
    void Start() override;
    void StopPlaying() override { isActive = false; }
    void In() override;

    bool isActive = false;
};

/// Completed by the maze board when the maze is won.
class MazeOnCompleteAction final : public BaseAction {};

/// Switches the collisions of the maze entity on its "object" node: on at "Start", off at "Stop". An entity whose
/// collisions are off lets the hero through without any maze event.
class MazeToggleCollisionAction final : public BaseAction {
public:
    void Start() override;
    void Stop() override;

private:
    void SetCollision(bool enabled);
};

}  // namespace BookPlayer::Actions
