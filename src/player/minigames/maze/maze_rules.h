#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/maths.h"
#include "player/minigames/pathfinding/spatial_a_star.h"

namespace BookPlayer::Popups::Maze {

/// What a thing on the maze is to the game.
enum class EntityType { None = 0, Collision = 1, Solve = 2, Hero = 3, Enemy = 4, Trail = 5 };
enum class Direction { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

/// The cells of the grid that are open to an entity; row 0 at the bottom.
struct CellMap {
    int columns = 0, rows = 0;
    std::vector<bool> open;

    bool Open(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns && row < rows &&
               open[static_cast<std::size_t>(row) * columns + column];
    }
};

/// One thing on the maze as the rules see it: where it is, where it may go and where the child steers it. The
/// position is continuous, in cells; whole numbers are cell centres.
struct Walker {
    virtual ~Walker() = default;

    /// Moves the entity; the rules call it after every step, so that what shows keeps up.
    virtual void SetPosition(float newColumn, float newRow) {
        column = newColumn;
        row = newRow;
    }
    /// The entity a copy was made from, whose collision switch decides whether the copy blocks; null for others.
    virtual const Walker* CloneSource() const { return nullptr; }

    bool HasMap() const { return map != nullptr; }
    /// Open in its own map; false off the grid and without a map.
    bool IsCellEmpty(int cellColumn, int cellRow) const { return map && map->Open(cellColumn, cellRow); }
    bool OnWholeCell() const { return column == std::floor(column) && row == std::floor(row); }

    EntityType type = EntityType::None;
    bool trigger = false;
    /// Takes part in blocking and in the collision checks; the page's toggle action writes it.
    bool mazeCollisionEnabled = true;
    std::shared_ptr<const CellMap> map;
    std::vector<IntVec2> spawnPoints, winPoints;

    float column = 0, row = 0;
    /// Cells per second.
    float speed = 6;
    Direction moveDirection = Direction::None;

    // How the child steers a hero: a target cell, and for joystick steering the press point and the last deltas.
    bool joystickControl = false;
    float targetHeroColumn = -1, targetHeroRow = -1;
    float joystickPressColumn = -1, joystickPressRow = -1;
    bool fingerDown = false, useJoystick = false;
    float joystickDeltaX = 0, joystickDeltaY = 0;
};

/// The rules of the maze, apart from its pieces on the screen: how entities move through the grid and block each
/// other, how a hero follows the child's finger, how enemies roam and trails follow, and where cells lie on the board.
class MazeRules {
public:
    /// The board is 1024 x 768 units at this scale, centred on the entities' parent.
    static constexpr float SCALE = 0.038f;
    static constexpr float WIDTH = 1024 * SCALE, HEIGHT = 768 * SCALE;
    /// A frame's movement is taken in steps of at most this many seconds, and a frame of at most a second.
    static constexpr float SUB_STEP = 0.02f, MAX_FRAME = 1;
    /// How close, in cells on both axes, an enemy and anything else touch the hero.
    static constexpr float ENEMY_REACH = 1.25f, TOUCH_REACH = 0.75f;

    /// What a touch did to the hero's steering.
    enum class Aim {
        Released,     ///< There is no target any more.
        Steering,     ///< The hero heads for the target.
        PressedNear,  ///< A press on or next to the hero: it is picked up and steered directly.
    };

    /// The cells of one "map" entry: a map open at the listed cells, and those cells in order.
    struct Cells {
        std::shared_ptr<const CellMap> map;
        std::vector<IntVec2> points;
    };

    /// A new grid; `walkers` is emptied.
    void Create(int columns, int rows);
    /// Reads cell indices (row x columns + column); an index outside the grid throws `DataError`.
    Cells ReadCells(std::span<const int> indices) const;

    Vec3 MazeToWorldPosition(float column, float row) const;
    Vec2 WorldToMazePosition(Vec3 position) const;
    /// An entity's speed at the grid's size: enemies go at half the pace.
    float Speed(EntityType type) const;

    /// Whether another entity stands in the way of `walker` moving to (column, row) in `direction`.
    bool IsWalkable(const Walker& walker, float column, float row, Direction direction) const;
    /// A frame of movement; false, where the entity stopped, when the way is shut.
    bool Move(Walker& walker, Direction direction, float deltaTime) const;
    /// A frame of movement towards the next half cell; false once it is reached.
    bool MoveAlignPosition(Walker& walker, Direction direction, float deltaTime) const;

    /// Aims the hero at a cell, or with (-1, -1) takes its target away.
    Aim MoveHeroTo(Walker& hero, float column, float row, bool mouseDown) const;
    static Aim ReleaseHero(Walker& hero);
    /// Whether the finger was down.
    static bool MoveHeroFingerUp(Walker& hero);
    /// The cell a touch at maze position `at` aims the hero at: the touched cell, or a neighbour open to the hero.
    IntVec2 TouchedCell(const Walker& hero, Vec2 at) const;

    void MoveHero(Walker& hero, float deltaTime);
    void MoveEnemy(Walker& enemy, float deltaTime) const;
    void MoveTrail(Walker& trail, const Walker& hero, float deltaTime);

    /// Within `reach` cells of (column, row) on both axes.
    static bool Within(const Walker& walker, float column, float row, float reach);
    /// Whether a copy follows its source's switch; the rules block by this.
    static bool CollisionSwitch(const Walker& walker);

    /// Every entity of the maze, in board order; the board keeps it current.
    std::vector<Walker*> walkers;

private:
    /// A cell of the grid search; open to an entity as its map says.
    struct AStarNode final : Pathfinding::IPathNode<const Walker*> {
        int column = 0, row = 0;
        float IsWalkable(const Walker* walker) const override { return walker->IsCellEmpty(column, row) ? 1 : 0; }
        bool CanPassDiagonally(const Walker*) const override { return false; }
    };
    using Search = Pathfinding::SpatialAStar<AStarNode, const Walker*>;

    Vec2 CellSize() const;
    bool Step(Walker& walker, Direction direction, float deltaTime) const;
    bool AlignStep(Walker& walker, Direction direction, float deltaTime) const;
    /// Runs `step` over a frame in sub-steps; false at the first that fails.
    template <class SubStep>
    bool InSubSteps(float deltaTime, SubStep step) const;

    /// Turns the finger's slide into the point the hero heads for; false when there is none.
    bool SteerJoystick(Walker& hero, Vec2& end) const;
    bool FollowPath(Walker& hero, Vec2 end, float deltaTime);
    void SteerDirectly(Walker& hero, Vec2 end, float deltaTime) const;
    bool TryMove(Walker& walker, Direction direction, float deltaTime) const;
    Direction ChooseEnemyDirection(const Walker& enemy) const;
    /// The straight direction from (column, row) to a neighbouring cell.
    static Direction Towards(int column, int row, const AStarNode& next);

    int columns = 0, rows = 0;
    std::unique_ptr<Search> astar;
};

}  // namespace BookPlayer::Popups::Maze
