/*
 * Feeds the games a table of faulty settings, one after another in the same player, and checks the
 * log after each. Small builders make sound settings, and `With` spoils one part of them, so that
 * each row fails for a single reason. The log is never cleared between rows, so the expected
 * counts grow as the loop goes on.
 */
#include <map>

#include "foundation/values/array.h"
#include "game_popup_test.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/pixels.h"

// A game whose data is wrong says what is wrong, in one line, and leaves its popup empty: the child can close it and
// the book plays on.
namespace {

// `kind` names the game, and `complaint` is text that its one logged line must contain.
struct BadGame {
    std::string kind;
    Table settings;
    std::string complaint;
};

Table Cards() {
    return Table{{"cards", List{Table{{"image", "red"}}, Table{{"image", "green"}}}}};
}

// An entry of `more` replaces the one with the same key: `Pipe()` with "rows" at 100000 keeps its
// other settings and loses its 2. The builders make a fresh table on each call, so no row affects
// another.
Table With(Table settings, const Table& more) {
    for (const Table::Entry& entry : more) settings.Set(entry.key.Text(), entry.value);
    return settings;
}

Table Pipe() {
    return Table{{"image", "picture"}, {"columns", 2},  {"rows", 2},
                 {"width", 400},       {"height", 300}, {"empty_cells", IntArray{}}};
}

// The cells are numbered along the rows from 0, so 4 columns by 3 rows give 0 to 11. The way 4 to
// 7 is the middle row, and 12 is the first number outside.
Table Maze() {
    return Table{{"image", "walls"},
                 {"columns", 4},
                 {"rows", 3},
                 {"map", Table{{"way", IntArray{4, 5, 6, 7}}, {"in", IntArray{4}}, {"out", IntArray{7}}}}};
}

const std::vector<BadGame> BAD_GAMES = {
    {"match_game", Table{{"columns", 2}, {"rows", 2}}, "the memory game has no cards"},
    {"match_game", Table{{"columns", 2}, {"rows", 2}, {"cards", List{}}}, "the memory game has no cards"},
    {"match_game", With(Cards(), Table{{"columns", 2}, {"rows", -1}}), "the memory game has -1 \"rows\""},
    {"match_game", With(Cards(), Table{{"columns", 0}, {"rows", 2}}), "the memory game has 0 \"columns\""},
    {"match_game", With(Cards(), Table{{"columns", 2}, {"rows", 100000}}), "the memory game has 100000 \"rows\""},
    {"pipe", With(Pipe(), Table{{"columns", "two"}}), "the pipe game has no whole number of \"columns\""},
    {"pipe", With(Pipe(), Table{{"rows", 100000}}), "the pipe game has 100000 \"rows\""},
    {"maze", With(Maze(), Table{{"map", nullptr}}), "the maze has no \"map\""},
    {"maze", With(Maze(), Table{{"rows", -3}}), "the maze has -3 \"rows\""},
    {"maze", With(Maze(), Table{{"map", Table{{"way", IntArray{4, 12}}}}}), "maze cell 12 lies outside the grid"},
    {"match_game", Table{{"columns", 2}, {"rows", 2}, {"cards", List{Table{{"image", "blue"}}}}},
     "card 1 of the memory game has no picture"},
    {"pipe", With(Pipe(), Table{{"image", "blue"}}), "the pipe game has no picture"},
    {"jigsaw", Table{{"jigsaw_type", "lake"}, {"jigsaw_atlas_count", 1}, {"image", "picture"}},
     "it has no piece table"},
    {"jigsaw", Table{{"jigsaw_type", "meadow"}, {"jigsaw_atlas_count", 0}, {"image", "picture"}}, "it has no atlas 0"},
    {"jigsaw", Table{{"jigsaw_type", "meadow"}, {"jigsaw_atlas_count", 1}, {"image", "blue"}}, "it has no picture"},
};

TEST_F(GamePopupTest, BadGameDataIsNamedInOneLineAndThePopupStillCloses) {
    int lines = 0;
    std::map<std::string, int> complaints;
    for (const BadGame& game : BAD_GAMES) {
        SCOPED_TRACE(game.kind + ": " + game.complaint);
        completions = 0;
        Open(GameBook(game.kind, game.settings));
        ShowGame();
        Run(3s);
        // Two rows share the complaint about missing cards, so the second of them expects to find
        // it twice in the log.
        EXPECT_EQ(Logged(game.complaint), ++complaints[game.complaint]);
        // Empty text matches every line, which makes this the count of the whole log: one more for
        // each game so far.
        EXPECT_EQ(Logged(""), ++lines) << "one line, and nothing else";
        CloseGame();
        EXPECT_GT(CountPixels(SKY), 800 * 600 / 2) << "the page shows again";
        EXPECT_EQ(completions, 0) << "a game without its data is never won";
        player.Unload();
        // Unloading takes some frames, and the next book is opened only after the old project has
        // gone.
        ASSERT_TRUE(RunUntil([&] { return !player.project; }));
    }
}

}  // namespace
