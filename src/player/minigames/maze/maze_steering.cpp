/*
 * Turns the child's touches, searched paths and random choices into directions for Move.
 * MoveHeroTo stores a touch in the hero, and MoveHero acts on it frame by frame. Heroes and trails
 * pick a direction only on a whole cell; in between they carry on along moveDirection, which
 * therefore has to survive from frame to frame. A hero goes by joystick slide, by path or straight
 * at the finger, a trail by path and an enemy by its open neighbours. The path searches need the
 * grid that Create builds.
 */
#include "engine/core/random.h"
#include "player/minigames/maze/maze_rules.h"

// How the hero follows the child's finger, how enemies roam and how trails follow the hero.
namespace BookPlayer::Popups::Maze {
namespace {

/// A joystick slide counts along one axis unless the other is at least this share of it.
constexpr float AXIS_SHARE = 0.75f;
/// A slide shorter than this many grid paces keeps the last deltas; longer ones aim this far ahead.
constexpr float SLIDE_PACES = 2, AIM_AHEAD = 3;
/// Joystick paces: a 32-column and a 24-row grid move one cell per unit of slide.
constexpr float COLUMN_PACE = 0.03125f, ROW_PACE = 1.0f / 24;

// Holds on whole cells too, so callers that treat those differently test OnWholeCell first.
bool OnHalfPoint(const Walker& walker) {
    return std::fmod(walker.column, 0.5f) == 0 && std::fmod(walker.row, 0.5f) == 0;
}

int Trunc(float value) {
    return ToInt(value);
}

}  // namespace

// Leaves moveDirection alone, so a hero released between two cells still walks on to a cell
// centre.
MazeRules::Aim MazeRules::ReleaseHero(Walker& hero) {
    hero.targetHeroColumn = hero.targetHeroRow = -1;
    hero.joystickPressColumn = hero.joystickPressRow = -1;
    hero.fingerDown = false;
    hero.joystickDeltaX = hero.joystickDeltaY = 0;
    return Aim::Released;
}

MazeRules::Aim MazeRules::MoveHeroTo(Walker& hero, float column, float row, bool mouseDown) const {
    if (column < 0 && row < 0) return ReleaseHero(hero);
    const bool near = Within(hero, column, row, 1);
    // The steering mode is settled at the press and kept through the drag. A press within one cell
    // of the hero picks direct steering even when the joystick is enabled.
    if (mouseDown) hero.useJoystick = hero.joystickControl && !near;
    hero.targetHeroColumn = Clamp(column, 0, static_cast<float>(columns - 1));
    hero.targetHeroRow = Clamp(row, 0, static_cast<float>(rows - 1));
    hero.fingerDown = true;
    return mouseDown && near ? Aim::PressedNear : Aim::Steering;
}

// The target stays: a hero on a path without a detour walks on to it after the finger lifts,
// whereas joystick and straight steering stop at the next whole cell.
bool MazeRules::MoveHeroFingerUp(Walker& hero) {
    if (!hero.fingerDown) return false;
    hero.fingerDown = false;
    hero.joystickDeltaX = hero.joystickDeltaY = 0;
    return true;
}

IntVec2 MazeRules::TouchedCell(const Walker& hero, Vec2 at) const {
    const IntVec2 touched(Trunc(at.x), Trunc(at.y));
    if (hero.IsCellEmpty(touched.x, touched.y)) return touched;
    // Shifting by half a cell reaches only the nearer neighbour on each axis. A touch at (5.7,
    // 3.2) in a shut cell tries (6, 3), then (5, 2), the other two shifts landing in the touched
    // cell again.
    const IntVec2 neighbours[] = {{Trunc(at.x + 0.5f), touched.y},
                                  {Trunc(at.x - 0.5f), touched.y},
                                  {touched.x, Trunc(at.y + 0.5f)},
                                  {touched.x, Trunc(at.y - 0.5f)}};
    for (const IntVec2 cell : neighbours) {
        if (hero.IsCellEmpty(cell.x, cell.y)) return cell;
    }
    return touched;
}

void MazeRules::MoveHero(Walker& hero, float deltaTime) {
    // Finishing the cell comes before any new target, so the hero turns only at centres. From
    // column 3 to 4 it leaves with Move, aligns to 3.5, leaves that with Move and aligns to 4.
    if (!hero.OnWholeCell()) {
        if (!OnHalfPoint(hero)) {
            MoveAlignPosition(hero, hero.moveDirection, deltaTime);
        } else {
            Move(hero, hero.moveDirection, deltaTime);
        }
        return;
    }
    if (hero.targetHeroColumn < 0) return;
    Vec2 end(hero.targetHeroColumn, hero.targetHeroRow);
    if (hero.joystickControl && hero.useJoystick) {
        if (SteerJoystick(hero, end)) SteerDirectly(hero, end, deltaTime);
        return;
    }
    if (!FollowPath(hero, end, deltaTime)) SteerDirectly(hero, end, deltaTime);
}

bool MazeRules::SteerJoystick(Walker& hero, Vec2& end) const {
    if (!hero.fingerDown) {
        hero.joystickPressColumn = hero.joystickPressRow = -1;
        hero.joystickDeltaX = hero.joystickDeltaY = 0;
        return false;
    }
    // The first frame of a slide only records where it began; movement needs a later position to
    // compare with.
    if (hero.joystickPressColumn < 0) {
        hero.joystickPressColumn = hero.targetHeroColumn;
        hero.joystickPressRow = hero.targetHeroRow;
        return false;
    }
    float dx = hero.targetHeroColumn - hero.joystickPressColumn, dy = hero.targetHeroRow - hero.joystickPressRow;
    // A slide of (2, 3) turns purely vertical, since 2 is less than 2.25, while (2.5, 3) keeps
    // both axes.
    if (std::abs(dx) < AXIS_SHARE * std::abs(dy)) dx = 0;
    if (std::abs(dy) < AXIS_SHARE * std::abs(dx)) dy = 0;
    const float kx = static_cast<float>(columns) * COLUMN_PACE, ky = static_cast<float>(rows) * ROW_PACE;
    // A finger held still keeps the hero going the way it last slid.
    if (std::abs(dx) >= SLIDE_PACES * kx || std::abs(dy) >= SLIDE_PACES * ky) {
        // Moving the press point along makes the next slide count from here, so a reversal takes
        // effect without first undoing the whole earlier slide.
        hero.joystickDeltaX = dx;
        hero.joystickDeltaY = dy;
        hero.joystickPressColumn = hero.targetHeroColumn;
        hero.joystickPressRow = hero.targetHeroRow;
    }
    // On 32 columns a slide of 2 cells aims 6 ahead; on 16 columns a slide of 1 does the same.
    // Before the first long enough slide the deltas are zero, and the aim is the hero's own cell,
    // which moves nothing.
    end = {hero.column + hero.joystickDeltaX * AIM_AHEAD / kx, hero.row + hero.joystickDeltaY * AIM_AHEAD / ky};
    return true;
}

// A path that makes no detour is followed cell by cell; otherwise the hero heads straight for the finger.
bool MazeRules::FollowPath(Walker& hero, Vec2 end, float deltaTime) {
    const int column = Trunc(hero.column), row = Trunc(hero.row);
    const auto path = astar->Search(column, row, Trunc(end.x), Trunc(end.y), &hero);
    if (!path) return false;
    // The cell count of a path without detours, both ends included: from (2, 2) to (5, 3) that is
    // 3 + 1 + 1 = 5, and a longer path is turned down.
    const float straight = std::abs(hero.column - end.x) + 1 + std::abs(hero.row - end.y);
    if (static_cast<float>(path->size()) > straight) return false;
    const bool fromHere = path->front()->column == column && path->front()->row == row;
    const AStarNode& next = *(*path)[fromHere && path->size() > 1 ? 1 : 0];
    const Direction direction = Towards(column, row, next);
    // The hero is already in the target cell. This counts as handled, as does a blocked Move
    // below, so straight steering is not tried in the same frame.
    if (direction == Direction::None) return true;
    hero.moveDirection = direction;
    Move(hero, direction, deltaTime);
    return true;
}

void MazeRules::SteerDirectly(Walker& hero, Vec2 end, float deltaTime) const {
    if (!hero.fingerDown) return;
    const int cx = Trunc(std::abs(end.x - hero.column)), cy = Trunc(std::abs(end.y - hero.row));
    const Direction horizontal = hero.column < end.x ? Direction::Right : Direction::Left;
    const Direction vertical = hero.row < end.y ? Direction::Up : Direction::Down;
    // The axis with more whole cells to go is tried first, then the other, and an axis less than 2
    // cells off is left out. With 4 across and 2 up the hero tries right, then up; with 2 across
    // and 3 up it tries up, then right.
    auto tryFirst = [&](bool horizontalFirst) {
        if (horizontalFirst) return TryMove(hero, horizontal, deltaTime);
        return cy >= 2 && TryMove(hero, vertical, deltaTime);
    };
    if (tryFirst(cx >= 2 && cy < cx) || tryFirst(cx >= 2 && cy >= cx)) return;
    const int column = Trunc(hero.column), row = Trunc(hero.row);
    // Both main tries failed, so the hero sidesteps towards an opening. At (5, 5) with the finger
    // at (9, 5) and the way right shut, an open (6, 6) sends it up, from where it can pass the
    // wall. Level with the finger, up is tried before down.
    if (cx >= 3 && cy < cx) {
        const int h = end.x > hero.column ? 1 : -1;
        if (end.y >= hero.row && hero.IsCellEmpty(column + h, row + 1) && TryMove(hero, Direction::Up, deltaTime)) {
            return;
        }
        if (end.y <= hero.row && hero.IsCellEmpty(column + h, row - 1) && TryMove(hero, Direction::Down, deltaTime)) {
            return;
        }
    }
    if (cy >= 3 && cx < cy) {
        const int v = end.y > hero.row ? 1 : -1;
        if (end.x >= hero.column && hero.IsCellEmpty(column + 1, row + v) &&
            TryMove(hero, Direction::Right, deltaTime)) {
            return;
        }
        if (end.x <= hero.column && hero.IsCellEmpty(column - 1, row + v)) TryMove(hero, Direction::Left, deltaTime);
    }
}

bool MazeRules::TryMove(Walker& walker, Direction direction, float deltaTime) const {
    walker.moveDirection = direction;
    return Move(walker, direction, deltaTime);
}

void MazeRules::MoveEnemy(Walker& enemy, float deltaTime) const {
    // A frame without time moves nothing; counting it as a step would leave the enemy parked on a half point.
    if (!(deltaTime > 0)) return;
    if (enemy.moveDirection == Direction::None) {
        // The draw relies on the enum's numbers, with the four directions running on from Up = 1.
        // A shut direction leaves None in place, so the next frame draws again.
        const auto direction = static_cast<Direction>(Random::Int(1, 5));
        if (Move(enemy, direction, deltaTime)) enemy.moveDirection = direction;
        return;
    }
    // True means the half point is still ahead and the frame is spent. On reaching it the enemy
    // moves on at once, because MoveAlignPosition would never carry it off that point.
    if (MoveAlignPosition(enemy, enemy.moveDirection, deltaTime)) return;
    if (enemy.OnWholeCell()) enemy.moveDirection = ChooseEnemyDirection(enemy);
    if (!Move(enemy, enemy.moveDirection, deltaTime)) enemy.moveDirection = Direction::None;
}

// An enemy keeps on round bends and along corridors, turns back only at a dead end, and never cuts a corner that
// opens into a room.
Direction MazeRules::ChooseEnemyDirection(const Walker& enemy) const {
    const int c = Trunc(enemy.column), r = Trunc(enemy.row);
    auto open = [&enemy](int column, int row) { return enemy.IsCellEmpty(column, row); };
    bool up = open(c, r + 1), down = open(c, r - 1), left = open(c - 1, r), right = open(c + 1, r);
    const bool ul = open(c - 1, r + 1), ur = open(c + 1, r + 1), dl = open(c - 1, r - 1), dr = open(c + 1, r - 1);
    switch (enemy.moveDirection) {
        case Direction::Up: {
            const bool ahead = up;
            if (up || left || right) down = false;
            // Going up through (4, 4) with (4, 5) and (3, 4) open, left is dropped if (3, 3) is
            // open as well, since that side is a room; with (3, 3) shut it is a side passage and
            // stays a choice. When the way ahead is shut, both sides count.
            if (ahead) left = left && !dl, right = right && !dr;
            break;
        }
        case Direction::Down: {
            const bool ahead = down;
            if (down || left || right) up = false;
            if (ahead) left = left && !ul, right = right && !ur;
            break;
        }
        case Direction::Left: {
            const bool ahead = left;
            if (down || left || up) right = false;
            if (ahead) down = down && !dr, up = up && !ur;
            break;
        }
        case Direction::Right: {
            const bool ahead = right;
            if (down || right || up) left = false;
            if (ahead) down = down && !dl, up = up && !ul;
            break;
        }
        case Direction::None: break;
    }
    std::vector<Direction> candidates;
    for (const auto [isOpen, direction] :
         {std::pair{up, Direction::Up}, {down, Direction::Down}, {left, Direction::Left}, {right, Direction::Right}}) {
        if (isOpen) candidates.push_back(direction);
    }
    // Walled in on every side, it waits; each later frame tries a random way out.
    if (candidates.empty()) return Direction::None;
    return candidates[static_cast<std::size_t>(Random::Int(0, static_cast<int>(candidates.size())))];
}

void MazeRules::MoveTrail(Walker& trail, const Walker& hero, float deltaTime) {
    if (!trail.OnWholeCell()) {
        if (!OnHalfPoint(trail)) {
            MoveAlignPosition(trail, trail.moveDirection, deltaTime);
        } else {
            Move(trail, trail.moveDirection, deltaTime);
        }
        return;
    }
    const int column = Trunc(trail.column), row = Trunc(trail.row);
    // Searched afresh at each whole cell through the trail's own map, so it heads for where the
    // hero is now and not along the hero's track.
    const auto path = astar->Search(column, row, Trunc(hero.column), Trunc(hero.row), &trail);
    // Two cells or fewer: it is right behind the hero already.
    if (!path || path->size() <= 2) return;
    const Direction direction = Towards(column, row, *(*path)[1]);
    if (direction == Direction::None) return;
    trail.moveDirection = direction;
    Move(trail, direction, deltaTime);
}

// Path cells are never diagonal neighbours, so only one axis differs; None means the same cell.
Direction MazeRules::Towards(int column, int row, const AStarNode& next) {
    if (next.column != column) return next.column > column ? Direction::Right : Direction::Left;
    if (next.row != row) return next.row > row ? Direction::Up : Direction::Down;
    return Direction::None;
}

}  // namespace BookPlayer::Popups::Maze
