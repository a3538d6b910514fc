#pragma once

#include <vector>

#include "player/components/base_component.h"
#include "player/minigames/maze/maze_rules.h"

namespace BookPlayer::Popups::Maze {
class Maze;
}

namespace BookPlayer::Components {

/// A node of a maze popup that takes part in the game (kind "maze_component"): the hero the child steers, an enemy
/// that roams, a trail that follows the hero, an obstacle ("collision") or a goal ("solve"). The maze board hands it
/// its cells and moves it each frame; the rules of its movement are the board's `MazeRules`.
class MazeComponent final : public BaseComponent, public Popups::Maze::Walker {
public:
    using Type = Popups::Maze::EntityType;
    using Direction = Popups::Maze::Direction;

    /// How much a hero grows when the child picks it up, and how much it stays grown while steered.
    static constexpr float PICKED_UP_SCALE = 1.5f, HELD_SCALE = 1.25f;
    static constexpr float GROW_TIME = 0.25f, SETTLE_TIME = 0.1f, RESTORE_TIME = 0.25f;

    /// Reads "type" and "is_trigger".
    void Initialize() override;
    void Reset() override;

    void SetPosition(float newColumn, float newRow) override;
    const Walker* CloneSource() const override { return cloneOf.Get(); }

    /// Shows the entity at a spawn cell: a random one for what moves, every one (by copies) for obstacles and goals.
    void Spawn();
    /// The child's touch at a cell, or (-1, -1) for none.
    void MoveHeroTo(float targetColumn, float targetRow, bool mouseDown);
    void MoveHeroFingerUp();
    /// One frame of the game for this entity.
    void Update(float deltaTime);

    Ref<Popups::Maze::Maze> maze;
    /// The entity a copy was made from; null for the others.
    Ref<MazeComponent> cloneOf;
    /// What the hero overlaps now.
    std::vector<Ref<MazeComponent>> activeCollisions;
    /// The authored scale, taken the first time the hero is picked up; zero until then.
    Vec3 defaultScale{0};

private:
    void OnEnable() override;
    void OnDisable() override;

    void MakeClone(IntVec2 cell);
    void ScaleTo(Vec3 scale, float time, Callback<> then = {});
};

}  // namespace BookPlayer::Components
