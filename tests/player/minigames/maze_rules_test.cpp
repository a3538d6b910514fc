/*
 * Drives the maze's movement rules frame by frame without a popup or a renderer. The fixture draws
 * a grid from text, puts walkers on it and registers them with the rules, so the drawing has to
 * come before the walkers that take its map. The tests then call the move functions with a fixed
 * frame time and read the walkers' positions, which are fractions while a walker is between two
 * cells. Hero, enemy, trail and obstacle share one walker type and differ by their entity type,
 * which decides their speed and what blocks them.
 */
#include "player/minigames/maze/maze_rules.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "foundation/values/data_error.h"

namespace BookPlayer::Popups::Maze {
namespace {

constexpr float FRAME = 1.0f / 60;

/// A copy of an obstacle, which blocks by the switch of the entity it was made from.
struct Copy final : Walker {
    const Walker* source = nullptr;
    const Walker* CloneSource() const override { return source; }
};

/// A maze drawn in rows, top row first: '#' is a wall, anything else open.
class MazeRulesTest : public testing::Test {
public:
    // Turns the drawing into the list of open cell numbers that the rules read. Rows count from
    // the bottom, so the first line gets the highest number: in a drawing of 3 lines it is row 2,
    // and the last line's left cell is number 0. The first line sets the number of columns, and
    // the others must be as long.
    void Draw(std::initializer_list<std::string_view> lines) {
        const int rows = static_cast<int>(lines.size()), columns = static_cast<int>(lines.begin()->size());
        rules.Create(columns, rows);
        std::vector<int> open;
        int row = rows;
        for (std::string_view line : lines) {
            --row;
            for (int column = 0; column < columns; ++column) {
                if (line[static_cast<std::size_t>(column)] != '#') open.push_back(row * columns + column);
            }
        }
        // Walkers added from now on share this map, while one added before a second drawing would
        // keep the old one.
        way = rules.ReadCells(open).map;
    }

    // Places a walker on a cell with the current map and the speed of its type. The rules keep
    // only its address, so it must live as long as they use it. The walker is returned so that a
    // test can change a field, such as the speed, afterwards.
    Walker& Add(Walker& walker, EntityType type, IntVec2 at) {
        walker.type = type;
        walker.map = way;
        walker.speed = rules.Speed(type);
        walker.SetPosition(static_cast<float>(at.x), static_cast<float>(at.y));
        rules.walkers.push_back(&walker);
        return walker;
    }

    /// Runs the hero's frames until it stands on `cell`, at most `seconds`; true when it got there.
    bool HeroReaches(Walker& hero, IntVec2 cell, float seconds = 10) {
        for (float time = 0; time < seconds; time += FRAME) {
            rules.MoveHero(hero, FRAME);
            // The position is compared only on a whole cell, so that passing through fractions
            // next to the target does not count as arriving.
            if (hero.OnWholeCell() && hero.column == cell.x && hero.row == cell.y) return true;
        }
        return false;
    }

    MazeRules rules;
    std::shared_ptr<const CellMap> way;
    Walker hero, other;
};

TEST_F(MazeRulesTest, SpeedsFollowTheGridsLongerSide) {
    struct Case {
        int columns, rows;
        float hero, enemy;
    };
    // Speed grows with the longer side: 32 cells give the hero 6 and 16 give 3, with the enemy at
    // half of that. The 8 x 16 case shows that it is the longer side and not the columns, since 8
    // columns still give 3.
    for (const Case& c : {Case{32, 24, 6, 3}, Case{32, 32, 6, 3}, Case{16, 16, 3, 1.5f}, Case{8, 16, 3, 1.5f}}) {
        rules.Create(c.columns, c.rows);
        EXPECT_FLOAT_EQ(rules.Speed(EntityType::Hero), c.hero) << c.columns << " x " << c.rows;
        EXPECT_FLOAT_EQ(rules.Speed(EntityType::Trail), c.hero);
        EXPECT_FLOAT_EQ(rules.Speed(EntityType::Enemy), c.enemy);
    }
}

TEST_F(MazeRulesTest, CellsLieOnTheBoardAndBack) {
    rules.Create(32, 24);
    // The board is 38.912 x 29.184 units with its middle at the origin. With 32 columns a cell is
    // 38.912 / 32 = 1.216 wide, so the centre of column 0 lies at 0.608 - 19.456 = -18.848. With
    // 24 rows the cells are just as high, which puts row 0 at -13.984.
    EXPECT_NEAR(rules.MazeToWorldPosition(0, 0).x, 0.5f * 38.912f / 32 - 19.456f, 1e-4f);
    EXPECT_NEAR(rules.MazeToWorldPosition(0, 0).y, 0.5f * 29.184f / 24 - 14.592f, 1e-4f);
    EXPECT_NEAR(rules.MazeToWorldPosition(31, 23).x, 19.456f - 0.5f * 38.912f / 32, 1e-4f);
    const Vec2 back = rules.WorldToMazePosition(rules.MazeToWorldPosition(5, 7));
    EXPECT_NEAR(back.x, 5.5f, 1e-4f) << "the inverse gives the cell's centre as half past its index";
    EXPECT_NEAR(back.y, 7.5f, 1e-4f);

    // With 32 columns, cell 33 is 1 * 32 + 1, column 1 of row 1, and 767 is 23 * 32 + 31, the last
    // cell. The number 768 is thus the first one outside the grid and must throw, as must a
    // negative one.
    const MazeRules::Cells cells = rules.ReadCells(std::vector{0, 33, 767});
    EXPECT_EQ(cells.points, (std::vector<IntVec2>{{0, 0}, {1, 1}, {31, 23}}));
    EXPECT_TRUE(cells.map->Open(1, 1));
    EXPECT_FALSE(cells.map->Open(1, 0));
    EXPECT_FALSE(cells.map->Open(-1, 0)) << "off the grid is closed";
    EXPECT_THROW(rules.ReadCells(std::vector{768}), DataError);
    EXPECT_THROW(rules.ReadCells(std::vector{-1}), DataError);
}

TEST_F(MazeRulesTest, AWallStopsAMoveAtTheCellsCentre) {
    Draw({"...#"});
    Add(hero, EntityType::Hero, {1, 0}).speed = 6;
    // At speed 6 a step of 0.1 seconds is 0.6 cells, which takes the hero from 1 to 1.6.
    EXPECT_TRUE(rules.Move(hero, Direction::Right, 0.1f));
    EXPECT_NEAR(hero.column, 1.6f, 1e-4f);
    EXPECT_TRUE(rules.MoveAlignPosition(hero, Direction::Right, 0.01f)) << "short of the half point";
    // A full second at speed 6 would be 6 cells, but the aligned move ends exactly on column 2 and
    // returns false to say that it has arrived. The call before it covered only 0.06 cells and so
    // returned true.
    EXPECT_FALSE(rules.MoveAlignPosition(hero, Direction::Right, 1)) << "stops at the half point";
    EXPECT_FLOAT_EQ(hero.column, 2.0f);
    // From a whole cell the next one is looked at first. Column 3 is a wall, so the move is
    // refused and the position stays exactly as it was.
    EXPECT_FALSE(rules.Move(hero, Direction::Right, 0.1f)) << "the wall";
    EXPECT_FLOAT_EQ(hero.column, 2.0f);
    EXPECT_FALSE(rules.Move(hero, Direction::Up, 0.1f)) << "the edge of the grid";
    EXPECT_FLOAT_EQ(hero.row, 0.0f);
    EXPECT_FALSE(rules.Move(hero, Direction::None, 0.1f));
}

TEST_F(MazeRulesTest, OnlySolidEntitiesWithTheirCollisionsOnBlock) {
    struct Case {
        const char* what;
        EntityType mover, blocker;
        bool trigger, enabled, blocks;
    };
    // The same obstacle answers differently by mover and by switch: the trail and the hero stop an
    // enemy, while the hero walks through its own trail. A blocker has to be solid, which means
    // not a trigger, and have its collision switched on.
    const Case cases[] = {
        {"an obstacle stops the hero", EntityType::Hero, EntityType::Collision, false, true, true},
        {"a trigger lets it through", EntityType::Hero, EntityType::Collision, true, true, false},
        {"switched off, it lets it through", EntityType::Hero, EntityType::Collision, false, false, false},
        {"a goal never blocks", EntityType::Hero, EntityType::Solve, false, true, false},
        {"the hero passes its trail", EntityType::Hero, EntityType::Trail, false, true, false},
        {"an enemy stops at the trail", EntityType::Enemy, EntityType::Trail, false, true, true},
        {"an enemy stops at the hero", EntityType::Enemy, EntityType::Hero, false, true, true},
    };
    for (const Case& c : cases) {
        // Both walkers are added again for each case, so the list is emptied first; otherwise it
        // would hold the same addresses several times.
        rules.walkers.clear();
        Draw({"....."});
        Add(hero, c.mover, {1, 0});
        Add(other, c.blocker, {2, 0}).trigger = c.trigger;
        other.mazeCollisionEnabled = c.enabled;
        rules.Move(hero, Direction::Right, 0.1f);
        // A blocked mover keeps exactly the 1.0 it was placed at, so comparing floats for equality
        // is sound here: the smallest progress makes them differ.
        EXPECT_EQ(hero.column == 1.0f, c.blocks) << c.what;
        // The blocker stands to the right, in column 2, so it must not close the way to the left.
        EXPECT_TRUE(rules.IsWalkable(hero, 1, 0, Direction::Left)) << c.what << ": nothing behind";
    }
}

TEST_F(MazeRulesTest, ACopyBlocksByItsSourcesSwitch) {
    Draw({"....."});
    Add(hero, EntityType::Hero, {1, 0});
    // The source is not put among the walkers; the rules reach it only through the copy.
    Walker source;
    source.type = EntityType::Collision;
    Copy copy;
    copy.source = &source;
    Add(copy, EntityType::Collision, {2, 0});
    source.mazeCollisionEnabled = false;
    EXPECT_TRUE(rules.IsWalkable(hero, 1.1f, 0, Direction::Right)) << "its own switch is on, its source's off";
    source.mazeCollisionEnabled = true;
    // The two switches are now the other way round. Together with the check above, this shows that
    // the copy's own switch counts neither for nor against blocking.
    copy.mazeCollisionEnabled = false;
    EXPECT_FALSE(rules.IsWalkable(hero, 1.1f, 0, Direction::Right));
}

TEST_F(MazeRulesTest, TheHeroFollowsAPathWithoutDetoursAndElseHeadsStraightForTheFinger) {
    Draw({"#....",  //
          "#.##.",  //
          "...#."});
    Add(hero, EntityType::Hero, {0, 0});
    // The way leads right, up twice and right three times: 6 steps, just the 4 columns and 2 rows
    // between the ends, so it is no detour.
    EXPECT_EQ(rules.MoveHeroTo(hero, 4, 2, true), MazeRules::Aim::Steering);
    EXPECT_TRUE(HeroReaches(hero, {4, 2})) << "round both bends";
    rules.MoveHeroTo(hero, 0, 0, false);
    EXPECT_TRUE(HeroReaches(hero, {0, 0})) << "and back while the finger slides";

    // Now the target is 4 columns away, but the only way climbs over the top row and takes 8
    // steps. Such a path is not followed; the hero heads right and stops in column 2, before the
    // wall in column 3.
    rules.MoveHeroTo(hero, 4, 0, false);
    EXPECT_FALSE(HeroReaches(hero, {4, 0}, 3)) << "the only way is a detour";
    EXPECT_EQ(Vec2(hero.column, hero.row), Vec2(2, 0)) << "it went straight until the wall";

    rules.MoveHeroTo(hero, 0, 0, false);
    // Lifting the finger reports true only while there is a touch to end, so the second call gives
    // false. The path already found to the start stays in force.
    EXPECT_TRUE(MazeRules::MoveHeroFingerUp(hero));
    EXPECT_FALSE(MazeRules::MoveHeroFingerUp(hero)) << "only once";
    EXPECT_TRUE(HeroReaches(hero, {0, 0})) << "a path keeps it going after the finger left";
    rules.MoveHeroTo(hero, -1, -1, false);
    rules.MoveHeroTo(hero, -1, -1, false);
    EXPECT_FALSE(HeroReaches(hero, {1, 0}, 1)) << "without a target it stays";
}

TEST_F(MazeRulesTest, ATouchOnAWallAimsAtTheOpenCellBesideIt) {
    Draw({"#.#",  //
          "..."});
    Add(hero, EntityType::Hero, {0, 0});
    EXPECT_EQ(rules.TouchedCell(hero, {0.7f, 0.2f}), IntVec2(0, 0));
    // In a wall cell the touched part decides which neighbour is taken. At 0.3 across, the nearer
    // side is the grid's edge, so the lower half leads to the row below; at 0.6 across, the open
    // column to the right is taken.
    EXPECT_EQ(rules.TouchedCell(hero, {0.3f, 1.4f}), IntVec2(0, 0)) << "the row below";
    EXPECT_EQ(rules.TouchedCell(hero, {0.6f, 1.4f}), IntVec2(1, 1)) << "the column to the right";
    // The touch is in the right and upper half of the cell, where both sides are the grid's edge.
    // The open cells to the left and below are not considered, and the wall cell itself comes
    // back.
    EXPECT_EQ(rules.TouchedCell(hero, {2.7f, 1.6f}), IntVec2(2, 1)) << "nothing open around keeps the cell";
}

TEST_F(MazeRulesTest, ATouchNearTheHeroPicksItUpAndAFarOneStartsTheJoystick) {
    Draw({"......",  //
          "......"});
    Add(hero, EntityType::Hero, {2, 0});
    hero.joystickControl = true;
    // The hero stands at column 2 of row 0. A press one cell away in each direction counts as near
    // it, while the next press, three columns away, turns the joystick on.
    EXPECT_EQ(rules.MoveHeroTo(hero, 3, 1, true), MazeRules::Aim::PressedNear);
    EXPECT_FALSE(hero.useJoystick);
    EXPECT_EQ(rules.MoveHeroTo(hero, 5, 1, true), MazeRules::Aim::Steering);
    EXPECT_TRUE(hero.useJoystick);
    // The grid has 6 columns and 2 rows, so a finger at 9, 9 is held to the last cell, 5, 1.
    EXPECT_EQ(rules.MoveHeroTo(hero, 9, 9, false), MazeRules::Aim::Steering);
    EXPECT_EQ(hero.targetHeroColumn, 5) << "targets stay on the grid";
    EXPECT_EQ(hero.targetHeroRow, 1);
}

TEST_F(MazeRulesTest, AFingerHeldStillKeepsTheJoystickHeroGoing) {
    Draw({"................................"});
    Add(hero, EntityType::Hero, {2, 0});
    hero.joystickControl = true;
    rules.MoveHeroTo(hero, 20, 0, true);
    // The press point is read after a frame of movement, not right after the touch, so the press
    // and the slide each get a frame of their own.
    rules.MoveHero(hero, FRAME);
    EXPECT_EQ(hero.joystickPressColumn, 20) << "the press point";
    rules.MoveHeroTo(hero, 24, 0, false);
    rules.MoveHero(hero, FRAME);
    // The delta is measured from the press point and not from the hero: 24 - 20 = 4.
    EXPECT_EQ(hero.joystickDeltaX, 4) << "a slide to the right";
    // No new touch comes in during this second. On a grid 32 cells long the hero covers about 6
    // cells in it, from 2 to about 8, which is safely past the 6 that is checked.
    for (int frame = 0; frame < 60; ++frame) rules.MoveHero(hero, FRAME);
    EXPECT_GT(hero.column, 6) << "the finger stayed at the same point";
    EXPECT_EQ(hero.joystickDeltaX, 4);

    MazeRules::MoveHeroFingerUp(hero);
    // The hero is moving right, so the next whole cell is its column rounded up. It must be worked
    // out now, before the following frames move the hero there.
    const float stopped = std::ceil(hero.column);
    for (int frame = 0; frame < 60; ++frame) rules.MoveHero(hero, FRAME);
    EXPECT_EQ(hero.column, stopped) << "the finger left: the hero stops at the next cell";
}

TEST_F(MazeRulesTest, EnemiesKeepToCorridorsAndTurnBackOnlyAtDeadEnds) {
    Draw({"#####",  //
          "....#",  //
          "#####"});
    Random::Seed(3);
    Add(other, EntityType::Enemy, {0, 1}).speed = 3;
    std::vector<float> columns;
    // These 600 frames are 10 seconds, in which speed 3 covers about 30 cells. The corridor is
    // only 3 cells from end to end, so there is time for many more than the 3 turns asked for.
    for (int frame = 0; frame < 600; ++frame) {
        rules.MoveEnemy(other, FRAME);
        ASSERT_EQ(other.row, 1) << "never leaves the corridor";
        columns.push_back(other.column);
    }
    int turns = 0;
    // Two differences are needed to see a turn, hence the start at 2. A negative product means
    // that the direction changed between them; a frame without movement gives 0 and is not
    // counted.
    for (std::size_t i = 2; i < columns.size(); ++i) {
        const float before = columns[i - 1] - columns[i - 2], now = columns[i] - columns[i - 1];
        if (before * now < 0) {
            ++turns;
            // A frame covers 0.05 cells at this speed, so the tolerance of 0.1 allows for two
            // frames around the ends at columns 0 and 3.
            EXPECT_TRUE(columns[i - 1] < 0.1f || columns[i - 1] > 2.9f) << "turned at " << columns[i - 1];
        }
    }
    EXPECT_GE(turns, 3) << "it went to and fro";
}

// Walled in, or boxed in by an obstacle in its only way out, an enemy tries a direction each frame and stays put.
TEST_F(MazeRulesTest, AnEnemyWithNowhereToGoStaysInItsCell) {
    Walker obstacle;
    for (const bool boxed : {false, true}) {
        // The enemy picks its directions at random, so several seeds are tried to reach different
        // orders of attempts.
        for (const uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", boxed ? "boxed in" : "walled in", seed));
            Random::Seed(seed);
            rules.walkers.clear();
            if (boxed) {
                Draw({"###",  //
                      "#..",  //
                      "###"});
                // The obstacle stands on the only open neighbour, so here a walker closes the way
                // where the other drawing has a wall.
                Add(obstacle, EntityType::Collision, {2, 1});
            } else {
                Draw({"###",  //
                      "#.#",  //
                      "###"});
            }
            Add(other, EntityType::Enemy, {1, 1});
            for (int frame = 0; frame < 120; ++frame) {
                rules.MoveEnemy(other, FRAME);
                // The comparison is exact, so even a small step out of the cell that is taken back
                // later would fail.
                ASSERT_EQ(Vec2(other.column, other.row), Vec2(1, 1)) << "frame " << frame;
            }
        }
    }
    // The enemy is still boxed in from the last round. After a frame of zero length it must be
    // left with no direction.
    rules.MoveEnemy(other, 0);
    EXPECT_EQ(other.moveDirection, Direction::None);
}

TEST_F(MazeRulesTest, ATrailFollowsTwoCellsBehindTheHero) {
    Draw({"........"});
    Add(hero, EntityType::Hero, {5, 0});
    Walker trail;
    Add(trail, EntityType::Trail, {0, 0});
    // In 300 frames, or 5 seconds, the trail comes to rest one cell short of the hero: at 4 while
    // the hero is at 5, and at 6 once the hero has been moved to 7.
    for (int frame = 0; frame < 300; ++frame) rules.MoveTrail(trail, hero, FRAME);
    EXPECT_EQ(trail.column, 4) << "it stops next to the hero";
    hero.SetPosition(7, 0);
    for (int frame = 0; frame < 300; ++frame) rules.MoveTrail(trail, hero, FRAME);
    EXPECT_EQ(trail.column, 6);
}

}  // namespace
}  // namespace BookPlayer::Popups::Maze
