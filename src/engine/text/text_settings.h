#pragma once

#include "engine/core/color.h"

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Where an anchor lies in its area, from (0, 0) at the bottom left to (1, 1).
inline Vec2 AnchorPoint(TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    return {column * 0.5f, 1.0f - row * 0.5f};
}

/// How to lay text out. All lengths, given and returned, are in the caller's units; a font size is one em.
struct TextSettings {
    const Font* font = nullptr;  ///< Null for the default font.
    float fontSize = 14;         ///< Nothing is laid out for a size of 0 or less.
    Color color = Colors::WHITE;
    float lineSpacing = 1;
    /// Reads <color=#rrggbb>...</color>, also with three, four or eight digits or a colour's name.
    bool richText = false;
    /// Pixels on the screen for each unit. Glyphs are drawn for that size, and lie on whole pixels from the origin.
    float scaleFactor = 1;

    Vec2 extents;            ///< The size of the area.
    Vec2 pivot{0.5f, 0.5f};  ///< Where the origin lies in the area.
    TextAnchor anchor = TextAnchor::UpperLeft;
    /// Aligns the ink of the glyphs with the area, not their line boxes.
    bool alignByGeometry = false;
    bool wrap = true;
    /// Leaves out the lines that run past the area's height, but never the first.
    bool truncate = false;

    /// Uses the largest whole size from `minSize` to `maxSize` at which the text fits, in place of `fontSize`.
    bool bestFit = false;
    int minSize = 10, maxSize = 40;

    bool operator==(const TextSettings&) const = default;
};
