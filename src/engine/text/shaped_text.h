#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/text/font.h"

/// The glyphs of one line, as indices into `ShapedText::Glyphs`.
struct LineSpan {
    size_t begin = 0, end = 0;
    float width = 0;  ///< In ems, without the blanks at its end.
    bool splitsWord = false;
};

/// Text that has been decoded, freed of its tags and turned into glyphs, but not yet given a size.
class ShapedText {
public:
    static constexpr size_t MAX_LETTERS = 65536;

    struct Glyph {
        unsigned index = 0;
        char32_t letter = 0;
        size_t source = 0;  ///< The byte offset of the letter.
        float advance = 0;
        Vec2 offset;
        std::optional<Color32> color;  ///< From a tag.

        bool IsBlank() const;
    };

    void Shape(std::string_view text, const Font& font, bool richText);

    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    /// The byte offset of a glyph's letter; past the last glyph, of the end of the text.
    size_t SourceOf(size_t glyph) const { return glyph < glyphs.size() ? glyphs[glyph].source : sourceEnd; }

    /// Breaks at line feeds, and between words where a line would be wider than `maxWidth` ems. A word that is too
    /// wide by itself is split.
    void BreakLines(float maxWidth, std::vector<LineSpan>& lines) const;

private:
    struct Origin {
        size_t source;
        std::optional<Color32> color;
    };

    void Decode(std::string_view text, bool richText);
    bool ReadTag(std::string_view text, size_t& position);
    void ShapeParagraph(const Font& font, size_t begin, size_t end);
    LineSpan NextLine(size_t begin, float maxWidth) const;

    std::u32string letters;
    std::vector<Origin> origins;
    std::vector<Color32> openColors;
    std::vector<ShapedGlyph> paragraph;
    std::vector<Glyph> glyphs;
    size_t sourceEnd = 0;
};
