/*
 * `Shape` decodes UTF-8 into letters, each with its byte offset and tag colour, then shapes them
 * one paragraph at a time. `BreakLines` can afterwards be called for any width without shaping
 * again. `letters` and `origins` run in parallel, and a shaped glyph finds both through its letter
 * index.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>

#include "engine/text/color_tags.h"
#include "engine/text/utf8.h"

namespace {

constexpr char32_t LINE_FEED = U'\n', ZERO_WIDTH_SPACE = U'\u200B';
/// Text must fit the width that it was measured to need, whatever rounding did to that width. In ems.
constexpr float WIDTH_TOLERANCE = 1e-3f;

bool IsDash(char32_t letter) {
    return letter == U'-' || letter == U'\u2013' || letter == U'\u2014';
}

}  // namespace

bool ShapedText::Glyph::IsBlank() const {
    return letter == U' ' || letter == LINE_FEED || letter == ZERO_WIDTH_SPACE;
}

void ShapedText::Shape(std::string_view text, const Font& font, bool richText) {
    Decode(text, richText);
    glyphs.clear();
    for (size_t begin = 0; begin < letters.size();) {
        const size_t end = std::min(letters.find(LINE_FEED, begin), letters.size());
        ShapeParagraph(font, begin, end);
        // The line feed is not shaped; it gets a glyph without advance so that `BreakLines` can
        // see it.
        if (end < letters.size()) glyphs.push_back({.letter = LINE_FEED, .source = origins[end].source});
        begin = end + 1;
    }
}

void ShapedText::Decode(std::string_view text, bool richText) {
    letters.clear();
    origins.clear();
    openColors.clear();
    for (sourceEnd = 0; sourceEnd < text.size() && letters.size() < MAX_LETTERS;) {
        if (richText && ReadTag(text, sourceEnd)) continue;
        const size_t source = sourceEnd;
        const char32_t letter = ReadUtf8(text, sourceEnd);
        // Other control characters vanish, and a tab becomes a space.
        if (letter < U' ' && letter != LINE_FEED && letter != U'\t') continue;
        letters.push_back(letter == U'\t' ? U' ' : letter);
        origins.push_back({source, openColors.empty() ? std::nullopt : std::optional(openColors.back())});
    }
}

bool ShapedText::ReadTag(std::string_view text, size_t& position) {
    const std::optional<ColorTag> tag = ReadColorTag(text.substr(position));
    // A closing tag with nothing open is left in the text as plain letters.
    if (!tag || (!tag->color && openColors.empty())) return false;
    // Colours nest: closing the inner one brings back the outer.
    tag->color ? openColors.push_back(*tag->color) : openColors.pop_back();
    position += tag->length;
    return true;
}

void ShapedText::ShapeParagraph(const Font& font, size_t begin, size_t end) {
    paragraph.clear();
    font.Shape(letters, begin, end, paragraph);
    for (const ShapedGlyph& glyph : paragraph) {
        const Origin& origin = origins[glyph.letter];
        glyphs.push_back(
            {glyph.index, letters[glyph.letter], origin.source, glyph.advance, glyph.offset, origin.color});
    }
}

void ShapedText::BreakLines(float maxWidth, std::vector<LineSpan>& lines) const {
    // Even empty text has one line, and a line feed at the very end adds an empty one.
    lines.assign(1, NextLine(0, maxWidth));
    while (lines.back().end < glyphs.size()) {
        const size_t end = lines.back().end;
        lines.push_back(NextLine(glyphs[end].letter == LINE_FEED ? end + 1 : end, maxWidth));
    }
}

// With a width of 5 and letters and spaces 1 wide, "aaa bbb" first notes a break before the first
// "b", at width 3. The second "b" reaches 6, so that noted line is returned with the space inside
// its span, and the next begins at "bbb".
LineSpan ShapedText::NextLine(size_t begin, float maxWidth) const {
    LineSpan line{begin, begin};
    std::optional<LineSpan> wholeWords;
    for (float pen = 0; line.end < glyphs.size() && glyphs[line.end].letter != LINE_FEED; ++line.end) {
        const Glyph& glyph = glyphs[line.end];
        pen += glyph.advance;
        if (glyph.IsBlank()) continue;
        // A line keeps its first letter however wide it is, and an accent stays with its letter.
        if (line.width > 0 && glyph.source != glyphs[line.end - 1].source) {
            const Glyph& previous = glyphs[line.end - 1];
            // Copied before `splitsWord` is set, so a break between words never carries the flag.
            if (previous.IsBlank() || IsDash(previous.letter)) wholeWords = line;
            line.splitsWord = pen > maxWidth + WIDTH_TOLERANCE;
            if (line.splitsWord) return wholeWords.value_or(line);
        }
        line.width = pen;
    }
    return line;
}
