/*
 * Shapes text into glyphs, breaks them into lines, places the lines in the area and makes a quad
 * for each glyph with ink. `Generate` runs these steps in a fixed order, as each reads what the
 * one before left in `shaped`, `spans`, `lines` or `quads`. Shaped widths, advances and offsets
 * are in ems and become lengths when multiplied by the font size. The y axis points up, so lines
 * are placed from the top by subtracting.
 */
#include "engine/text/text_generator.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/render/mesh.h"
#include "engine/text/glyph_atlas.h"

namespace {

constexpr float MAX_FONT_SIZE = 4096;
/// In pixels. Below it, rounding to whole pixels would show.
constexpr float SMALLEST_EXACT_SIZE = 8;
constexpr float MIN_SCALE_FACTOR = 1e-3f, MAX_SCALE_FACTOR = 1e3f;
/// Text must fit the room that it was measured to need, whatever rounding did to that figure.
constexpr float FIT_TOLERANCE = 1.0001f;

// Buffers that `Measure` overwrites on each call, so that it can be static and leave every
// generator's own members alone.
struct MeasuringScratch {
    ShapedText shaped;
    std::vector<LineSpan> spans;
};

const Font& FontOf(const TextSettings& settings) {
    return settings.font ? *settings.font : Font::Default();
}

// The bounds keep this above zero, since `SnapToPixels` and `PlaceGlyph` divide by it.
float ScaleOf(const TextSettings& settings) {
    return Clamp(settings.scaleFactor, MIN_SCALE_FACTOR, MAX_SCALE_FACTOR);
}

float BoundedSize(float size) {
    return Clamp(size, 0, MAX_FONT_SIZE);
}

// The first line counts in full and each further one adds its height times the spacing: three
// lines at a spacing of 1.5 take 1 + 2 * 1.5 = 4 line heights. The count must be at least 1,
// because it is unsigned and 0 - 1 would wrap round.
float BlockHeight(size_t lineCount, float size, const TextSettings& settings) {
    return size * Font::LINE_HEIGHT * (1 + (lineCount - 1) * settings.lineSpacing);
}

/// Breaks the text into lines for a font size, and returns the room they take.
Vec2 Wrap(const ShapedText& shaped, float size, const TextSettings& settings, std::vector<LineSpan>& spans) {
    // The limit is in ems: an area 200 wide at size 20 holds 10 of them. A size of 0 gets no
    // limit, which avoids dividing by zero.
    shaped.BreakLines(settings.wrap && size > 0 ? settings.extents.x / size : INFINITY, spans);
    return {std::ranges::max(spans, {}, &LineSpan::width).width * size, BlockHeight(spans.size(), size, settings)};
}

// A size that splits a word does not fit, even when the lines have room, so best fit prefers
// smaller text to broken words. The spans are left as they were broken for this size.
bool Fits(const ShapedText& shaped, float size, const TextSettings& settings, std::vector<LineSpan>& spans) {
    const Vec2 needed = Wrap(shaped, size, settings, spans), room = settings.extents * FIT_TOLERANCE;
    return needed.x <= room.x && needed.y <= room.y && std::ranges::none_of(spans, &LineSpan::splitsWord);
}

// A binary search over whole sizes, which relies on text that fits at one size also fitting at
// smaller ones. The lower bound is returned untested when nothing larger fits. A minimum above the
// maximum is lowered to it.
float BestSize(const ShapedText& shaped, const TextSettings& settings, std::vector<LineSpan>& spans) {
    int high = ToInt(BoundedSize(settings.maxSize)), low = std::min(ToInt(BoundedSize(settings.minSize)), high);
    while (low < high) {
        // Rounds up, so that the range shrinks each time: from 10 and 11 it tries 11, where
        // rounding down would try 10 for ever if that fits. From 10 and 40 it tries 25, then 33 if
        // 25 fits.
        const int middle = (low + high + 1) / 2;
        Fits(shaped, middle, settings, spans) ? low = middle : high = middle - 1;
    }
    return low;
}

// The origin is the pivot: extents of 200 by 100 with a pivot of (0.5, 0.5) run from (-100, -50)
// to (100, 50).
Rect AreaOf(const TextSettings& settings) {
    return Rect::Between(-settings.pivot * settings.extents, (1.0f - settings.pivot) * settings.extents);
}

/// The point of a rectangle that the anchor stands for.
Vec2 AnchorIn(Rect rect, const TextSettings& settings) {
    return rect.Min() + rect.Size() * AnchorPoint(settings.anchor);
}

// At a scale of 2, 3.3 units are 6.6 pixels, which round to 7 and come back as 3.5 units.
Vec2 SnapToPixels(Vec2 point, const TextSettings& settings) {
    return glm::floor(point * ScaleOf(settings) + 0.5f) / ScaleOf(settings);
}

/// How far some quads must move for the anchor of their ink to meet that of the area.
Vec2 InkShift(std::span<const GlyphQuad> quads, const TextSettings& settings) {
    // Without quads the bounds below would stay infinite, and so would the shift.
    if (quads.empty()) return {};
    Vec2 min(INFINITY), max(-INFINITY);
    for (const GlyphQuad& quad : quads) {
        min = glm::min(min, quad.rect.Min());
        max = glm::max(max, quad.rect.Max());
    }
    // The quads are aligned with their margins, so that clipping to the area cuts no faint edge off a letter.
    return SnapToPixels(AnchorIn(AreaOf(settings), settings) - AnchorIn(Rect::Between(min, max), settings), settings);
}

void Move(Rect& rect, Vec2 shift) {
    rect.x += shift.x;
    rect.y += shift.y;
}

}  // namespace

void TextGenerator::Generate(std::string_view text, const TextSettings& settings) {
    shaped.Shape(text, FontOf(settings), settings.richText);
    fontSize = settings.bestFit ? BestSize(shaped, settings, spans) : BoundedSize(settings.fontSize);
    // Best fit leaves the spans of the last size it tried, which need not be the size it chose, so
    // the text is wrapped again.
    Wrap(shaped, fontSize, settings, spans);
    if (settings.truncate) Truncate(settings);
    PlaceLines(settings);

    GlyphAtlas& atlas = Service<GlyphAtlas>();
    // When a glyph finds no room, the atlas is rebuilt and the whole text placed again, since a
    // rebuild outdates the quads made before it. Once a rebuild reports that it cannot help, one
    // last pass keeps whatever fits.
    for (bool mayHelp = true; !PlaceGlyphs(settings) && mayHelp;) mayHelp = atlas.Rebuild();
    if (settings.alignByGeometry) AlignInk(settings);
    // Comes last because listeners such as `TextMesh` lay their own text out in answer, and the
    // quads here must be finished by then.
    atlas.AnnounceRebuild();
}

Vec2 TextGenerator::Measure(std::string_view text, const TextSettings& settings) {
    auto& [shaped, spans] = Service<MeasuringScratch>();
    shaped.Shape(text, FontOf(settings), settings.richText);
    return Wrap(shaped, BoundedSize(settings.fontSize), settings, spans);
}

void TextGenerator::Truncate(const TextSettings& settings) {
    // Lines are dropped from the end. One is left however little room there is, as `BlockHeight`
    // cannot take a count of 0.
    const float room = settings.extents.y * FIT_TOLERANCE;
    while (spans.size() > 1 && BlockHeight(spans.size(), fontSize, settings) > room) spans.pop_back();
}

void TextGenerator::PlaceLines(const TextSettings& settings) {
    const Vec2 anchor = AnchorPoint(settings.anchor), origin = AnchorIn(AreaOf(settings), settings);
    const float height = fontSize * Font::LINE_HEIGHT;
    // With a top anchor the block hangs from the origin, with a middle one half of it rises above,
    // and with a bottom one all of it does.
    float top = origin.y + BlockHeight(spans.size(), fontSize, settings) * (1 - anchor.y);
    lines.clear();
    for (const LineSpan& span : spans) {
        const float width = span.width * fontSize;
        const Rect box{origin.x - width * anchor.x, top - height, width, height};
        lines.push_back({shaped.SourceOf(span.begin), shaped.SourceOf(span.end), box, top - fontSize * Font::ASCENT});
        // Spacing changes the step between lines, not the height of their boxes, so boxes overlap
        // below a spacing of 1.
        top -= height * settings.lineSpacing;
    }
}

bool TextGenerator::PlaceGlyphs(const TextSettings& settings) {
    quads.clear();
    quadEnds.clear();
    bool complete = true;
    for (size_t line = 0; line < lines.size(); ++line) {
        Vec2 pen(lines[line].box.x, lines[line].baseline);
        for (const ShapedText::Glyph& glyph : GlyphsOf(line)) {
            // `&=` does not stop at a failure, so the glyphs after one without room are still
            // placed.
            if (fontSize > 0 && !glyph.IsBlank()) complete &= PlaceGlyph(glyph, pen, settings);
            pen.x += glyph.advance * fontSize;
        }
        // Lines without ink get an entry too, because `AlignInk` looks the ends up by line index.
        quadEnds.push_back(quads.size());
    }
    return complete;
}

bool TextGenerator::PlaceGlyph(const ShapedText::Glyph& glyph, Vec2 pen, const TextSettings& settings) {
    const float wanted = fontSize * ScaleOf(settings);
    const int pixelSize = std::clamp(RoundToInt(wanted), 1, GlyphAtlas::MAX_PIXEL_SIZE);
    const GlyphAtlas::Glyph* packed = Service<GlyphAtlas>().Find(FontOf(settings), glyph.index, pixelSize);
    // Null means that the atlas had no room, which returns false. A glyph with no width has
    // nothing to draw, so it counts as placed but adds no quad.
    if (!packed || packed->rect.width <= 0) return packed;

    // A texel is exactly a pixel, which keeps the text crisp, unless that would change its size visibly.
    const bool exact = wanted >= SMALLEST_EXACT_SIZE && wanted <= GlyphAtlas::MAX_PIXEL_SIZE;
    // At a scale of 2, a wanted size of 20.4 pixels is drawn with 20, each texel being 0.5 units.
    // A wanted 5.4 is below the exact range: its 5 pixels are stretched to 0.54 units each, which
    // keeps the full 2.7 units.
    const float texel = exact ? 1 / ScaleOf(settings) : fontSize / pixelSize;
    const Vec2 unsnapped = pen + glyph.offset * fontSize,
               origin = exact ? SnapToPixels(unsnapped, settings) : unsnapped;
    // A glyph's own colour replaces the one in the settings, but still fades with its alpha.
    const Color color = glyph.color ? Color(*glyph.color) * Colors::WHITE.WithAlpha(settings.color.a) : settings.color;
    quads.push_back(
        {Rect::Between(origin + packed->rect.Min() * texel, origin + packed->rect.Max() * texel), packed->uv, color});
    return true;
}

// The lift comes from the ink of the whole text, so the distances between lines hold, while each
// line moves sideways by its own ink. Boxes and baselines move along, which keeps carets on the
// letters.
void TextGenerator::AlignInk(const TextSettings& settings) {
    const float lift = InkShift(quads, settings).y;
    for (size_t line = 0, first = 0; line < lines.size(); first = quadEnds[line++]) {
        const std::span<GlyphQuad> lineQuads = std::span(quads).subspan(first, quadEnds[line] - first);
        const Vec2 shift(InkShift(lineQuads, settings).x, lift);
        for (GlyphQuad& quad : lineQuads) Move(quad.rect, shift);
        Move(lines[line].box, shift);
        lines[line].baseline += lift;
    }
}

// Cutting at the end comes first, because both bounds of a span count from the start of all the
// glyphs.
std::span<const ShapedText::Glyph> TextGenerator::GlyphsOf(size_t line) const {
    return std::span(shaped.Glyphs()).first(spans[line].end).subspan(spans[line].begin);
}

void TextGenerator::AppendTo(Mesh& mesh, int submesh, float scale, Vec2 offset) const {
    for (const auto& [rect, uv, color] : quads) {
        mesh.AddQuad(Rect::Between(rect.Min() * scale + offset, rect.Max() * scale + offset), color, uv, submesh);
    }
}
