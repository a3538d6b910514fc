#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/maths.h"

/// A glyph chosen for some text. Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    unsigned index = 0;  ///< In the font.
    size_t letter = 0;   ///< The first code point it stands for.
    float advance = 0;
    Vec2 offset;
};

/// A glyph's coverage, one byte a pixel, from the bottom row up.
struct GlyphImage {
    IntVec2 size;
    IntVec2 bearing;  ///< From the pen to the bottom left corner.
    Bytes coverage;
};

/// A typeface that can be drawn at any size, through the `GlyphAtlas`. It lasts as long as the application.
class Font {
public:
    /// Every font's line is this high, in ems. The fonts' own figures leave room for stacked accents, and differ so
    /// much that changing the font would change a layout.
    static constexpr float ASCENT = 0.95f, DESCENT = 0.25f, LINE_HEIGHT = ASCENT + DESCENT;

    /// "Andika", "Andika-Bold", "Comfortaa" or "Comfortaa-Bold", in any letter case. Null for another name.
    static const Font* Find(std::string_view name);
    /// Andika, the reading font.
    static const Font& Default();

    /// Throws `std::runtime_error` when the file is not a font.
    Font(std::string name, const std::string& path);
    ~Font();

    const std::string& Name() const { return name; }
    bool HasGlyph(char32_t letter) const;

    /// Appends the glyphs for the code points from `begin` to `end`.
    void Shape(std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) const;
    /// Draws a glyph with `margin` empty pixels all round. A blank one has no pixels at all.
    GlyphImage Rasterize(unsigned glyph, int pixelSize, int margin) const;

private:
    struct Faces;

    std::string name;
    std::unique_ptr<Faces> faces;
};
