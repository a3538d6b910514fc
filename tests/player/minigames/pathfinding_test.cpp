/*
 * Tests the grid search and the priority queue on their own, without a maze. Random grids are
 * solved twice, by the search under test and by a plain breadth-first search that is simple enough
 * to act as the reference, and the paths are then checked cell by cell. Small drawn grids cover
 * reuse of one search, impossible ends and costly cells. The queue test uses objects that carry
 * their own place in the queue, so that a changed priority can be put in order again.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "engine/core/maths.h"
#include "player/minigames/pathfinding/spatial_a_star.h"

namespace Pathfinding {
namespace {

/// A cell that is open or walled, with an optional extra cost for entering it.
struct Cell final : IPathNode<const void*> {
    // Zero closes the cell, 1 is the plain cost, and a larger value makes entering it dearer.
    float factor = 1;
    float IsWalkable(const void*) const override { return factor; }
    // With diagonals refused, a path moves only along rows and columns, which is what the
    // reference search and the path check both expect.
    bool CanPassDiagonally(const void*) const override { return false; }
};

using Search = SpatialAStar<Cell, const void*>;

/// Parses rows written top row first: '#' is a wall, anything else open.
Grid<Cell> Parse(std::initializer_list<std::string_view> rows) {
    const int height = static_cast<int>(rows.size());
    Grid<Cell> grid(static_cast<int>(rows.begin()->size()), height);
    int y = height;
    for (std::string_view row : rows) {
        // Rows count from the bottom, so the first one written gets the highest y.
        --y;
        for (int x = 0; x < grid.Width(); ++x)
            grid(x, y).factor = row[static_cast<std::size_t>(x)] == '#' ? 0.0f : 1.0f;
    }
    return grid;
}

/// The number of cells on a shortest path, by breadth-first search; 0 when there is none.
int ShortestLength(const Grid<Cell>& grid, IntVec2 from, IntVec2 to) {
    // The grid serves as distance and visited mark in one: 0 means not reached yet. The start
    // counts as 1, so the result is a number of cells and not of moves, and a start equal to the
    // end gives 1.
    Grid<int> steps(grid.Width(), grid.Height(), 0);
    std::deque<IntVec2> open{from};
    steps(from.x, from.y) = 1;
    while (!open.empty()) {
        const IntVec2 at = open.front();
        open.pop_front();
        for (IntVec2 step : {IntVec2{0, -1}, IntVec2{-1, 0}, IntVec2{1, 0}, IntVec2{0, 1}}) {
            const IntVec2 next = at + step;
            // The bounds test must stand first, since the two lookups after it would otherwise
            // read outside the grid.
            if (!grid.Contains(next.x, next.y) || grid(next.x, next.y).factor == 0 || steps(next.x, next.y)) continue;
            steps(next.x, next.y) = steps(at.x, at.y) + 1;
            open.push_back(next);
        }
    }
    return steps(to.x, to.y);
}

/// Checks that a path is unbroken, goes from `from` to `to` and keeps to open cells.
void ExpectWalkable(const Search& search, const std::vector<const Cell*>& path, IntVec2 from, IntVec2 to) {
    // A path holds pointers to cells of the search's own grid, so a cell's position is found by
    // comparing addresses. A pointer from elsewhere would give -1, -1 and fail the checks below.
    const auto where = [&](const Cell* cell) {
        for (int x = 0; x < search.Width(); ++x)
            for (int y = 0; y < search.Height(); ++y)
                if (&search.SearchSpace()(x, y) == cell) return IntVec2{x, y};
        return IntVec2{-1, -1};
    };
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(where(path.front()), from);
    EXPECT_EQ(where(path.back()), to);
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_NE(path[i]->factor, 0.0f);
        if (i == 0) continue;
        const IntVec2 step = where(path[i]) - where(path[i - 1]);
        // The sum of both differences is 1 only for a neighbour in the same row or column. A
        // diagonal step gives 2 and a repeated cell 0.
        EXPECT_EQ(std::abs(step.x) + std::abs(step.y), 1) << "at step " << i;
    }
}

TEST(PathfindingTest, FindsShortestPathsOnRandomGrids) {
    int solvable = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        std::mt19937 chance(seed);
        Grid<Cell> grid(32, 24);
        // The share of walls goes round with the seed: 0.4 for seed 1, 0.5 for seed 2, 0.3 for
        // seed 3, and so on.
        std::bernoulli_distribution wall(0.3 + 0.1 * (seed % 3));
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 24; ++y) grid(x, y).factor = wall(chance) ? 0.0f : 1.0f;
        const IntVec2 from{int(chance() % 32), int(chance() % 24)};
        const IntVec2 to{int(chance() % 32), int(chance() % 24)};
        // Either end may have been drawn as a wall, so both are opened before the two searches see
        // the grid.
        grid(from.x, from.y).factor = grid(to.x, to.y).factor = 1;
        const int expected = ShortestLength(grid, from, to);

        Search search(grid);
        const auto path = search.Search(from.x, from.y, to.x, to.y, nullptr);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ASSERT_EQ(path.has_value(), expected > 0);
        if (!path) continue;
        ++solvable;
        EXPECT_EQ(static_cast<int>(path->size()), expected);
        ExpectWalkable(search, *path, from, to);
    }
    // Where no path exists, a seed checks only that none is found. This makes sure that enough
    // grids went through the full path check.
    EXPECT_GT(solvable, 100);
}

TEST(PathfindingTest, OneSearchObjectServesManySearches) {
    Search search(Parse({
        "......",
        ".####.",
        ".#..#.",
        ".####.",
        "......",
    }));
    // The second round repeats the searches on the same object, including one that fails, so
    // anything left behind by an earlier search would show in the sizes.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(search.Search(0, 0, 5, 4, nullptr)->size(), 10u);
        // The straight way is walled, so the path goes round by an edge: 2 up or down, 5 across
        // and 2 back, which is 9 moves or 10 cells.
        EXPECT_EQ(search.Search(0, 2, 5, 2, nullptr)->size(), 10u);
        EXPECT_FALSE(search.Search(0, 0, 2, 2, nullptr)) << "the middle is walled in";
        EXPECT_EQ(search.Search(2, 2, 3, 2, nullptr)->size(), 2u);
    }
}

TEST(PathfindingTest, HandlesTrivialAndImpossibleEnds) {
    Search single(Parse({"."}));
    ASSERT_TRUE(single.Search(0, 0, 0, 0, nullptr));
    EXPECT_EQ(single.Search(0, 0, 0, 0, nullptr)->size(), 1u);

    Search row(Parse({"..."}));
    EXPECT_EQ(row.Search(0, 0, 2, 0, nullptr)->size(), 3u);
    EXPECT_EQ(row.Search(1, 0, 1, 0, nullptr)->size(), 1u) << "start equal to end";

    Search walled(Parse({".#.", "##."}));
    // The open cells at 2, 0 and 2, 1 are cut off from the start at 0, 1 by walls, so there is no
    // path although both ends are open.
    EXPECT_FALSE(walled.Search(0, 1, 2, 0, nullptr));
    EXPECT_FALSE(walled.Search(0, 1, 1, 1, nullptr)) << "a walled goal is never entered";
    EXPECT_FALSE(walled.Search(0, 0, 5, 0, nullptr)) << "outside the grid";
    EXPECT_FALSE(walled.Search(-1, 0, 2, 0, nullptr));
}

TEST(PathfindingTest, CostlyCellsAreWalkedAround) {
    Grid<Cell> grid = Parse({
        "...",
        "...",
        "...",
    });
    // The straight way would cost 10 + 1 = 11 to enter its two cells, while the six plain cells
    // round the top cost 6. The cheaper path therefore has more cells, 7 with the start.
    grid(1, 0).factor = grid(1, 1).factor = 10;
    Search search(grid);
    const auto path = search.Search(0, 0, 2, 0, nullptr);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->size(), 7u) << "over the top row rather than through the dear cells";
    for (const Cell* cell : *path) EXPECT_EQ(cell->factor, 1.0f);
}

// An entry ordered by its priority alone, so the smallest comes out first. Equal priorities have
// no order between them, which is why the test compares neighbours with "at least".
struct Item : IndexedObject {
    int priority;
    explicit Item(int priority) : priority(priority) {}
    bool operator<(const Item& other) const { return priority < other.priority; }
};

TEST(PriorityQueueTest, KeepsItsOrderWhenPrioritiesChange) {
    std::mt19937 chance(7);
    // Adding to the end of a deque leaves its earlier elements where they are. That keeps the
    // queued items valid as more are added, which a growing vector would not.
    std::deque<Item> items;
    PriorityQueue<Item> queue;
    for (int i = 0; i < 1500; ++i) queue.Push(items.emplace_back(int(chance() % 1000)));
    // The slots grow in powers of two: 1024 would be too few for 1500 items, so 2048 are there.
    EXPECT_EQ(queue.Slots(), 2048);
    for (int i = 0; i < 600; ++i) {
        Item& item = items[chance() % items.size()];
        // New priorities run from -500 to 499, so items can move either way in the queue. The
        // queue must be told after the change, since it has no other way to see it.
        item.priority = int(chance() % 1000) - 500;
        queue.Update(item);
    }
    for (const Item& item : items) EXPECT_GE(item.index, 0) << "every item is still queued";
    // Starts below the lowest possible priority, -500, so the first item always passes.
    int last = -1000;
    while (queue.Count() > 0) {
        ASSERT_EQ(queue.Peek()->index, 0);
        Item& item = queue.Pop();
        EXPECT_GE(item.priority, last);
        // Leaving the queue resets the index to -1, while queued items have an index of 0 or more
        // and the front one has 0.
        EXPECT_EQ(item.index, -1);
        last = item.priority;
    }
    EXPECT_EQ(queue.Peek(), nullptr);
}

}  // namespace
}  // namespace Pathfinding
