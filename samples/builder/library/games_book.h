#pragma once

#include "builder/book.h"

namespace BookBuilder {

/// What tells one language's games book from another's.
struct GamesEdition {
    std::string uuid, name, locale;
    /// The book's web page, that a globe on the menu opens.
    std::string webPage;
};

/// "Play Time": a menu of five play rooms, turned with the HUD's buttons. Each room has something to tap that
/// opens its game: a jigsaw from a panel and one from around the picture, memory pairs, a maze and pipes; the last
/// room is a colouring page with pots of paint.
Book GamesBook(const GamesEdition& edition);

/// The ids of the games book's scenes, and of the nodes that open its games.
namespace GamesBookIds {
inline constexpr int HUD = 100, MENU = 200, PUZZLES = 300, PAIRS = 400, MAZE = 500, PIPES = 600, COLOURING = 700;
inline constexpr int PREVIOUS = 103, NEXT = 104, HOME = 105, EXIT = 206;
/// The menu's tiles, one for each room, in room order.
inline constexpr int FIRST_TILE = 210;
/// The popups of the games, and the close button of each, its popup's id and this.
inline constexpr int PANEL_JIGSAW = 800, AROUND_JIGSAW = 850, MEMORY = 900, MAZE_GAME = 1000, PIPE_GAME = 1100;
inline constexpr int CLOSE = 3;
/// The maze's hero, the key on its way and the door that the key unlocks.
inline constexpr int MOUSE = MAZE_GAME + 10, MAZE_KEY = MAZE_GAME + 12, MAZE_DOOR = MAZE_GAME + 13;
/// What plays in a won game before it closes: the maze's fanfare, and the pipes' flower drinking.
inline constexpr int FANFARE = MAZE_GAME + 27, GULP = PIPE_GAME + 21;
/// What opens each game on its page.
inline constexpr int BIG_FRAME = PUZZLES + 5, SMALL_FRAME = PUZZLES + 6, CARDS = PAIRS + 5, MOUSE_HOLE = MAZE + 5,
                     CAN = PIPES + 5;
/// The colouring page's first shape and first pot of paint; the others follow. The broom clears the page.
inline constexpr int FIRST_SHAPE = COLOURING + 10, FIRST_POT = COLOURING + 40, BROOM = COLOURING + 80;
/// The menu's link to the web page, and the pairs room's ball to drop in its basket.
inline constexpr int WEB_LINK = MENU + 60, BALL = PAIRS + 10, BASKET = PAIRS + 11;
inline constexpr Vec2 BASKET_AT{12, -7};
}  // namespace GamesBookIds

/// The maze of the games book, its rows from top to bottom: "#" is a hedge, "I" the way in, "O" the way out, "C"
/// the cheese, "K" the key, "D" the door that it unlocks, and any other the way.
const std::vector<std::string>& GamesBookMaze();

}  // namespace BookBuilder
