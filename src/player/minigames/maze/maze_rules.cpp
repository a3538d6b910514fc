/*
 * Lays the grid out on the board and moves walkers through it. Create sets the size that
 * ReadCells, the conversions and Speed depend on, so it runs first, and the walkers list has to be
 * refilled after it. Move and MoveAlignPosition cut a frame into short steps: Step checks the
 * other entities and then the map before writing a position, while AlignStep only carries a walker
 * on to the next half cell.
 */
#include "player/minigames/maze/maze_rules.h"

#include <fmt/format.h>

#include "foundation/values/data_error.h"

namespace BookPlayer::Popups::Maze {
namespace {

/// Speeds are given for a grid 32 cells on its longer side.
constexpr float HERO_SPEED = 6, ENEMY_SPEED = 3, GRID_PACE = 0.03125f;
/// Near a corner, a move that leaves a cell slips into the open neighbour this close to it.
constexpr float CORNER_HELP = 0.9f, SIDE_HELP = 0.1f;

float Frac(float value) {
    return std::fmod(value, 1.0f);
}

int Floor(float value) {
    return ToInt(std::floor(value));
}

int Ceil(float value) {
    return ToInt(std::ceil(value));
}

}  // namespace

void MazeRules::Create(int newColumns, int newRows) {
    columns = std::max(newColumns, 0);
    rows = std::max(newRows, 0);
    walkers.clear();
    Pathfinding::Grid<AStarNode> grid(columns, rows);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            grid(column, row).column = column;
            grid(column, row).row = row;
        }
    }
    astar = std::make_unique<Search>(std::move(grid));
}

// Indices count along the rows: with 32 columns, 37 is column 5, row 1. A repeated index opens its
// cell once but appears twice in points, and an empty list gives a map with no open cell.
MazeRules::Cells MazeRules::ReadCells(std::span<const int> indices) const {
    auto map = std::make_shared<CellMap>();
    map->columns = columns;
    map->rows = rows;
    map->open.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), false);
    Cells cells;
    for (const int index : indices) {
        if (index < 0 || index >= columns * rows) {
            throw DataError(fmt::format("maze cell {} lies outside the grid of {} x {}", index, columns, rows));
        }
        map->open[static_cast<std::size_t>(index)] = true;
        cells.points.emplace_back(index % columns, index / columns);
    }
    cells.map = std::move(map);
    return cells;
}

// An empty grid is laid out as one cell, so that nothing divides by zero.
Vec2 MazeRules::CellSize() const {
    return {WIDTH / static_cast<float>(std::max(columns, 1)), HEIGHT / static_cast<float>(std::max(rows, 1))};
}

Vec3 MazeRules::MazeToWorldPosition(float column, float row) const {
    const Vec2 cell = CellSize();
    return {(column + 0.5f) * cell.x - WIDTH / 2, (row + 0.5f) * cell.y - HEIGHT / 2, 0};
}

// Not the exact inverse of MazeToWorldPosition, as no half cell is taken off. On a 32 x 24 grid a
// cell is 1.216 units square, so the centre of cell (0, 0) lies at x = -18.848 and comes back as
// 0.5; the whole part is what names the cell.
Vec2 MazeRules::WorldToMazePosition(Vec3 position) const {
    return (Vec2(position) + Vec2(WIDTH, HEIGHT) / 2.0f) / CellSize();
}

// Pace grows with the longer side, so crossing it takes equally long on any grid: a hero gets 6
// cells a second on 32 x 24 and 3 on 16 x 12.
float MazeRules::Speed(EntityType type) const {
    const float base = type == EntityType::Enemy ? ENEMY_SPEED : HERO_SPEED;
    return base * static_cast<float>(std::max(columns, rows)) * GRID_PACE;
}

// A copy's own flag is ignored, so toggling the source switches its copies with it.
bool MazeRules::CollisionSwitch(const Walker& walker) {
    const Walker* source = walker.CloneSource();
    return source ? source->mazeCollisionEnabled : walker.mazeCollisionEnabled;
}

// An entity blocks only when it is less than a cell away on both axes and lies ahead. Moving right
// to column 3.1, one at column 4 in the same row blocks; moving left beside it is free, so
// overlapping entities can part. The walker's own collision switch is not consulted.
bool MazeRules::IsWalkable(const Walker& walker, float column, float row, Direction direction) const {
    if (!walker.HasMap()) return false;
    for (const Walker* other : walkers) {
        if (other == &walker || other->trigger || !CollisionSwitch(*other)) continue;
        if (other->type == EntityType::Solve) continue;
        if (walker.type == EntityType::Hero && (other->type == EntityType::Trail || other->type == EntityType::Hero)) {
            continue;
        }
        const float dx = other->column - column, dy = other->row - row;
        if (std::abs(dx) >= 1 || std::abs(dy) >= 1) continue;
        if ((direction == Direction::Left && dx < 0) || (direction == Direction::Right && dx > 0) ||
            (direction == Direction::Down && dy < 0) || (direction == Direction::Up && dy > 0)) {
            return false;
        }
    }
    return true;
}

template <class SubStep>
bool MazeRules::InSubSteps(float deltaTime, SubStep step) const {
    // A frame of 0.05 seconds runs as 0.02, 0.02 and about 0.01. The last step also runs for a
    // frame of zero, and a refused step drops the time that is left.
    float left = std::clamp(deltaTime, 0.0f, MAX_FRAME);
    for (; left > SUB_STEP; left -= SUB_STEP) {
        if (!step(SUB_STEP)) return false;
    }
    return step(left);
}

bool MazeRules::Move(Walker& walker, Direction direction, float deltaTime) const {
    return InSubSteps(deltaTime, [&](float dt) { return Step(walker, direction, dt); });
}

bool MazeRules::MoveAlignPosition(Walker& walker, Direction direction, float deltaTime) const {
    return InSubSteps(deltaTime, [&](float dt) { return AlignStep(walker, direction, dt); });
}

// Leaving a cell is allowed when the cell ahead is open, and the one beside it too when the entity straddles two. Just
// short of a corner it slips sideways into the open cell, so that a child's rough steering still turns.
bool MazeRules::Step(Walker& walker, Direction direction, float deltaTime) const {
    const float c0 = walker.column, r0 = walker.row, s = walker.speed * deltaTime;
    auto open = [&walker](int column, int row) { return walker.IsCellEmpty(column, row); };
    float c = c0, r = r0;
    bool result = true;
    switch (direction) {
        case Direction::None: return false;
        case Direction::Up:
        case Direction::Down: {
            const bool up = direction == Direction::Up;
            r = up ? r0 + s : r0 - s;
            if (!IsWalkable(walker, c0, r, direction)) {
                r = r0;
                result = false;
                break;
            }
            // The map is asked only when a cell centre is left behind: going up from 3.0 to 3.12
            // lifts the ceiling from 3 to 4, so row 4 must be open, while 3.12 to 3.24 was already
            // admitted.
            if (up ? Ceil(r) == Ceil(r0) : Floor(r) == Floor(r0)) break;
            const int ahead = up ? Ceil(r) : Floor(r);
            if (Frac(c) > CORNER_HELP && !open(Floor(c), ahead) && open(Floor(c) + 1, Floor(r))) c = Floor(c) + 1;
            if (Frac(c) < SIDE_HELP && !open(Floor(c) + 1, ahead) && open(Floor(c), Floor(r))) c = Floor(c);
            const bool allowed = open(Floor(c), ahead) && (Frac(c0) <= 0 || open(Floor(c) + 1, ahead));
            if (!allowed) {
                // A shut way parks the walker on the centre it was passing: 2.95 moving up to 3.07
                // ends at 3.
                r = static_cast<float>(up ? Floor(r) : Floor(r0));
                result = false;
            }
            break;
        }
        case Direction::Left:
        case Direction::Right: {
            const bool right = direction == Direction::Right;
            c = right ? c0 + s : c0 - s;
            if (!IsWalkable(walker, c, r0, direction)) {
                c = c0;
                result = false;
                break;
            }
            if (right ? Ceil(c) == Ceil(c0) : Floor(c) == Floor(c0)) break;
            const int ahead = right ? Ceil(c) : Floor(c);
            if (Frac(r) > CORNER_HELP && !open(ahead, Floor(r)) && open(ahead, Floor(r) + 1)) r = Floor(r) + 1;
            if (Frac(r) < SIDE_HELP && !open(ahead, Floor(r) + 1) && open(ahead, Floor(r))) r = Floor(r);
            const bool allowed = open(ahead, Floor(r0)) && (Frac(r0) <= SIDE_HELP || open(ahead, Floor(r0) + 1));
            if (!allowed) {
                c = static_cast<float>(right ? Floor(c) : Floor(c0));
                result = false;
            }
            break;
        }
    }
    walker.SetPosition(c, r);
    return result;
}

// Asks neither the map nor the other entities, and moves along the direction's axis only. A walker
// already on a half point gets true and stays put, so callers have to use Move to get off one.
bool MazeRules::AlignStep(Walker& walker, Direction direction, float deltaTime) const {
    const float s = walker.speed * deltaTime;
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    const float from = vertical ? walker.row : walker.column;
    if (direction == Direction::None) return false;
    if (std::fmod(from, 0.5f) == 0) return true;
    const bool forward = direction == Direction::Up || direction == Direction::Right;
    // In double, so that a position a hair short of a half point does not round past it and aim for the next.
    const double ahead = forward ? static_cast<double>(from) + 0.5 : static_cast<double>(from);
    // From 2.3 the goal is 2.5 going forward and 2.0 going back.
    const auto goal = static_cast<float>(std::trunc(ahead * 2) * 0.5);
    float to = forward ? from + s : from - s;
    const bool reached = forward ? to >= goal : to <= goal;
    // Landing on the goal itself matters, because the whole-cell and half-point tests compare
    // without any tolerance.
    if (reached) to = goal;
    vertical ? walker.SetPosition(walker.column, to) : walker.SetPosition(to, walker.row);
    return !reached;
}

bool MazeRules::Within(const Walker& walker, float column, float row, float reach) {
    return std::abs(walker.column - column) <= reach && std::abs(walker.row - row) <= reach;
}

}  // namespace BookPlayer::Popups::Maze
