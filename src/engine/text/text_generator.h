#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_settings.h"

class Mesh;

struct GlyphQuad {
    Rect rect;
    Rect uv;  ///< In the `GlyphAtlas`.
    Color32 color;
};

struct TextLine {
    size_t begin = 0, end = 0;  ///< Byte offsets into the text.
    /// From the first glyph to the last that is not blank, and as high as the font's line.
    Rect box;
    float baseline = 0;
};

/// Lays UTF-8 text out as quads. Keep one for each text: once it has grown, laying out again allocates nothing.
/// Bytes that are not UTF-8 show as replacement marks, and text past `ShapedText::MAX_LETTERS` is cut.
class TextGenerator {
public:
    /// The quads hold until the atlas raises `onRebuilt`.
    void Generate(std::string_view text, const TextSettings& settings);

    /// The size that the text needs at `fontSize`, wrapped to the area's width when `wrap` is set. It draws no
    /// glyphs, and leaves what was generated alone.
    static Vec2 Measure(std::string_view text, const TextSettings& settings);

    /// One for each glyph that has ink, in reading order.
    std::span<const GlyphQuad> Quads() const { return quads; }
    /// After `Generate` there is always at least one.
    std::span<const TextLine> Lines() const { return lines; }
    /// The size that was used, which best fit may have chosen.
    float FontSize() const { return fontSize; }
    /// Adds the quads to a mesh, each point as `point * scale + offset`.
    void AppendTo(Mesh& mesh, int submesh = 0, float scale = 1, Vec2 offset = {}) const;

    /// The caret before the letter at a byte offset: a rectangle with no width, as high as its line.
    Rect CaretAt(size_t offset) const;
    /// The byte offset of the caret nearest to a point.
    size_t OffsetAt(Vec2 point) const;

private:
    void Truncate(const TextSettings& settings);
    void PlaceLines(const TextSettings& settings);
    // These are false when the atlas had no room for a glyph.
    bool PlaceGlyphs(const TextSettings& settings);
    bool PlaceGlyph(const ShapedText::Glyph& glyph, Vec2 pen, const TextSettings& settings);
    void AlignInk(const TextSettings& settings);
    std::span<const ShapedText::Glyph> GlyphsOf(size_t line) const;

    ShapedText shaped;
    std::vector<LineSpan> spans;
    std::vector<TextLine> lines;
    std::vector<GlyphQuad> quads;
    /// For each line, the index after its last quad.
    std::vector<size_t> quadEnds;
    float fontSize = 0;
};
