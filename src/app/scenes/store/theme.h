#pragma once

#include "engine/core/color.h"

/// The store's look: warm paper, bright friendly buttons, and sizes that a small finger finds. Lengths are canvas
/// units; a landscape screen is 1536 units high.
namespace Theme {

inline constexpr Color PAPER = Color::Hex(0xFFF4E0), INK = Color::Hex(0x4A3426), SOFT_INK = Color::Hex(0x8A6A55);
inline constexpr Color WHITE = Color::Hex(0xFFFFFF), CREAM = Color::Hex(0xFFFBF3);
inline constexpr Color GREEN = Color::Hex(0x52B86A), RED = Color::Hex(0xEF5B5B), BLUE = Color::Hex(0x4AA8E8);
inline constexpr Color ORANGE = Color::Hex(0xFFA93A), PURPLE = Color::Hex(0x9B7BE0), YELLOW = Color::Hex(0xFFD36E);
inline constexpr Color GREY = Color::Hex(0xC9BFB5), BAR = Color::Hex(0xFFE2B8);
inline constexpr Color BACKDROP = Color(0.18f, 0.10f, 0.05f, 0.55f);

inline constexpr const char* HEADING_FONT = "Comfortaa-Bold";
inline constexpr const char* READING_FONT = "Andika-Bold";

inline constexpr float TITLE_SIZE = 96, HEADING_SIZE = 80, BODY_SIZE = 64, BUTTON_TEXT_SIZE = 68, SMALL_SIZE = 48;
/// A button that a four-year-old hits without looking twice.
inline constexpr float BUTTON_HEIGHT = 190, ROUND_BUTTON = 200, SMALL_ROUND_BUTTON = 150;
inline constexpr float MENU_HEIGHT = 250, MARGIN = 60;

// The shelf of books.
inline constexpr float TILE_WIDTH = 340, TILE_HEIGHT = 450, TILE_SPACING = 60, ROW_HEIGHT = 560;
inline constexpr float SHELF_PLANK_HEIGHT = 120;

// The shelf of collections.
inline constexpr float COLLECTION_WIDTH = 760, COLLECTION_HEIGHT = 1160, COLLECTION_SPACING = 80;

}  // namespace Theme
