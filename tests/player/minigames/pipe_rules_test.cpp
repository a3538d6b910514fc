/*
 * Checks the turning rules of a pipe puzzle as plain angles, without drawing a tile. After
 * creation, tiles are either scrambled or tapped round by quarter turns; a tap returns the new
 * target angle. The drawn angle is then handed back on landing, and only that step can mark a tile
 * solved and stop it from turning.
 */
#include "player/minigames/pipe/pipe_rules.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace BookPlayer::Popups::Pipe {
namespace {

TEST(PipeRulesTest, ScrambleTurnsAllButTheFixedTilesByQuarters) {
    Random::Seed(11);
    PipeRules rules;
    // Fixed tiles are given counting from 1, while tiles are indexed from 0: 1 and 12 are tiles 0
    // and 11. The number 40 names no tile and changes nothing, so 12 - 2 = 10 tiles turn.
    rules.Create(12, {1, 12, 40});
    const auto turns = rules.ScrambleTiles();
    EXPECT_EQ(turns.size(), 10u);
    bool inOrder = true;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_NE(turns[i].tile, 0);
        EXPECT_NE(turns[i].tile, 11);
        EXPECT_EQ(turns[i].angle % 90, 0);
        EXPECT_EQ(rules.Angle(turns[i].tile), turns[i].angle);
        inOrder = inOrder && (i == 0 || turns[i].tile > turns[i - 1].tile);
    }
    EXPECT_FALSE(inOrder) << "the tiles turn in a random order";
    EXPECT_EQ(rules.Angle(0), 0);
    EXPECT_FALSE(rules.CanTurn(0)) << "a fixed tile";
}

TEST(PipeRulesTest, OnlyATapMarksATileSolved) {
    PipeRules rules;
    rules.Create(2, {});
    EXPECT_TRUE(rules.CanTurn(0)) << "upright after the scramble, yet not solved";

    // A tile at 90 degrees: three taps bring it upright, and then it takes no more.
    rules.TurnTile(0);
    for (int angle : {180, 270}) {
        EXPECT_EQ(rules.TurnTile(0), angle);
        EXPECT_FALSE(rules.Land(0, static_cast<float>(angle)));
    }
    // The angle runs on to 360 and does not wrap to 0, so a drawn tile keeps turning forwards.
    EXPECT_EQ(rules.TurnTile(0), 360);
    EXPECT_FALSE(rules.Land(0, 340)) << "still drawn on its way";
    EXPECT_TRUE(rules.CanTurn(0));
    EXPECT_TRUE(rules.Land(0, 359.5f));
    EXPECT_FALSE(rules.CanTurn(0));
}

TEST(PipeRulesTest, UprightWithinAboutTwoDegrees) {
    // The limits differ on the two sides of a full turn: 1.6 above upright is too much, while
    // 358.2, which is 1.8 below, still passes.
    const std::pair<float, bool> cases[] = {{0, true},    {1.4f, true},  {-1.4f, true}, {358.2f, true},
                                            {720, true},  {-360, true},  {1.6f, false}, {90, false},
                                            {357, false}, {-270, false}, {180, false}};
    for (auto [degrees, upright] : cases) EXPECT_EQ(PipeRules::IsValid(degrees), upright) << degrees;
}

}  // namespace
}  // namespace BookPlayer::Popups::Pipe
