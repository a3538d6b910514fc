#pragma once

#include <string>
#include <vector>

#include "builder/media.h"

/// The pictures of the games book, drawn from smooth shapes.
namespace BookBuilder::GamesArt {

/// The width of the pages' pictures over their height: wide enough for the widest screens.
inline constexpr float PAGE_ASPECT = 2.25f;

/// A play room: a wall of `wall` over a wooden floor, with a window on the sky.
Picture Room(Color32 wall);
/// The menu's picture: a shelf of toys under a sunny window.
Picture MenuRoom();

/// The book's name in the heading font, for the menu.
Picture Title(const std::string& name);
/// A framed picture on the wall, to tap: `picture` drawn small within a frame.
Picture Frame(const Picture& picture);
/// The jigsaws' pictures: a meadow with a house, and a pond with a duck.
Picture Meadow();
Picture Pond();

/// The memory cards: their back, and the faces that `CARD_FACES` names.
Picture CardBack();
Picture CardFace(const std::string& face);
inline const std::vector<std::string> CARD_FACES = {"sun",       "crescent-moon", "glowing-star",
                                                    "red-heart", "blossom",       "tropical-fish"};
/// A small fan of cards, to tap.
Picture CardFan();

/// The maze: its rows from top to bottom, "#" for a hedge, anything else for the way.
Picture Maze(const std::vector<std::string>& rows);
Picture Mouse();
Picture Cheese();

/// The pipe game's picture over a grid of `columns` by `rows`: water running from a tap to a flower along the
/// cells of `path`, given as (column, row) from the bottom left.
Picture Pipes(int columns, int rows, const std::vector<IntVec2>& path);
/// A watering can, to tap.
Picture WateringCan();

/// A part of the colouring page: `shape` is "wall", "roof", "door", "window", "sun", "crown", "trunk" or "cloud";
/// white with a dark outline, to be coloured.
Picture ColouringPart(const std::string& shape);
/// A sheet of drawing paper pinned to the wall.
Picture Paper();
/// A pot of paint.
Picture PaintPot(Color32 paint);
/// A menu tile showing what a page holds: "puzzle", "pairs", "maze", "pipes" or "colouring".
Picture MenuTile(const std::string& game);

/// The store's pictures of the book at `size`: screenshot `n` of three (the jigsaws' room, the maze, the cards).
Picture Screenshot(int n, IntVec2 size);

/// The buttons of the HUD and the popups; `pressed` is the look while held down.
Picture ArrowButton(bool right, bool pressed);
Picture HomeButton(bool pressed);
Picture CloseButton(bool pressed);
Picture ExitButton(bool pressed);

}  // namespace BookBuilder::GamesArt
