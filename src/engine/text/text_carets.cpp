/*
 * Turns byte offsets into caret rectangles and points back into offsets, by walking the glyph
 * advances of a line that `Generate` laid out.
 */
#include <algorithm>

#include "engine/text/text_generator.h"

Rect TextGenerator::CaretAt(size_t offset) const {
    if (lines.empty()) return {};
    const auto next = std::ranges::upper_bound(lines.begin() + 1, lines.end(), offset, {}, &TextLine::begin);
    const size_t line = next - lines.begin() - 1;
    Rect caret = lines[line].box;
    caret.width = 0;
    for (const ShapedText::Glyph& glyph : GlyphsOf(line)) {
        if (glyph.source < offset) caret.x += glyph.advance * fontSize;
    }
    return caret;
}

size_t TextGenerator::OffsetAt(Vec2 point) const {
    if (lines.empty()) return 0;
    const auto distance = [&](const TextLine& line) { return std::abs(line.box.Center().y - point.y); };
    const auto nearest = std::ranges::min_element(lines, {}, distance);
    float pen = nearest->box.x;
    for (const ShapedText::Glyph& glyph : GlyphsOf(nearest - lines.begin())) {
        const float width = glyph.advance * fontSize;
        // With the pen at 10 and a width of 8, a point at 13 gives this glyph, while one at 14
        // goes on to the next.
        if (width > 0 && point.x < pen + width / 2) return glyph.source;
        pen += width;
    }
    return nearest->end;
}
