/*
 * Checks the rules of a pairs game on plain card numbers, with no board or drawing. One test looks
 * at dealt pictures; the others start a rules object from a fixed deal, so that each expected
 * answer is known beforehand. A move turns up two cards by index and then settles the second,
 * which tells a pair from a mismatch; after a mismatch the cards are turned back before the next
 * move.
 */
#include "player/minigames/match_game/match_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/random.h"

namespace BookPlayer::Popups::MatchGame {
namespace {

TEST(MatchRulesTest, DealsEachPictureTwiceInRandomOrder) {
    // The fixed seed makes the shuffles the same on each run, so the check for a random order
    // below cannot fail by chance.
    Random::Seed(3);
    // 3 x 3 cells over 2 pictures: 0, 0, 1, 1, 0, 0, 1, 1 and a lone ninth card of picture 0.
    std::vector<int> deal = MatchRules::Deal(3, 3, 2);
    std::map<int, int> counts;
    for (int picture : deal) ++counts[picture];
    EXPECT_EQ(counts, (std::map<int, int>{{0, 5}, {1, 4}}));

    std::vector<int> first = MatchRules::Deal(4, 4, 8);
    bool differs = false;
    // Two shuffles may come out equal, so up to five more deals are tried and a single different
    // one is enough.
    for (int round = 0; round < 5 && !differs; ++round) differs = MatchRules::Deal(4, 4, 8) != first;
    EXPECT_TRUE(differs) << "the deal is shuffled";
    std::ranges::sort(first);
    EXPECT_EQ(first, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}));
}

TEST(MatchRulesTest, PairsStayOpenAndMismatchesTurnBack) {
    MatchRules rules;
    rules.Start({0, 1, 0, 1}, {true, true, true, true}, WinCondition::All);
    EXPECT_EQ(rules.TurnUp(0), MatchRules::Turn::First);
    EXPECT_EQ(rules.TurnUp(0), MatchRules::Turn::Ignored);
    EXPECT_EQ(rules.TurnUp(1), MatchRules::Turn::Second);
    EXPECT_EQ(rules.Settle(1), MatchRules::Result::Mismatch);
    // Only the second card is named, yet both cards of the mismatch go face down and no card is
    // left open, which the rules show as -1.
    rules.TurnBack(1);
    EXPECT_FALSE(rules.FaceUp(0));
    EXPECT_FALSE(rules.FaceUp(1));
    EXPECT_EQ(rules.OpenCard(), -1);

    rules.TurnUp(0);
    rules.TurnUp(2);
    EXPECT_EQ(rules.Settle(2), MatchRules::Result::Pair);
    EXPECT_FALSE(rules.Won()) << "two cards are still face down";
    EXPECT_EQ(rules.TurnUp(2), MatchRules::Turn::Ignored);
    rules.TurnUp(3);
    rules.TurnUp(1);
    EXPECT_EQ(rules.Settle(1), MatchRules::Result::Pair);
    EXPECT_TRUE(rules.Won());
}

TEST(MatchRulesTest, OneWinningPairCanWin) {
    MatchRules rules;
    // The flags run parallel to the cards: cards 1 and 3, both of picture 1, are the winning pair.
    rules.Start({0, 1, 0, 1}, {false, true, false, true}, WinCondition::One);
    rules.TurnUp(0);
    rules.TurnUp(2);
    rules.Settle(2);
    EXPECT_FALSE(rules.Won()) << "not the winning picture";
    rules.TurnUp(1);
    rules.TurnUp(3);
    rules.Settle(3);
    EXPECT_TRUE(rules.Won());
}

}  // namespace
}  // namespace BookPlayer::Popups::MatchGame
