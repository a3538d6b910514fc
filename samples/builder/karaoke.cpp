/*
 * Words are laid out left to right and top to bottom in one picture that carries two things at
 * once: the red channel says which word a pixel belongs to, and alpha holds the letters' ink.
 * SetKaraoke shapes a word, wraps the line if needed, numbers the word's box, draws its ink and
 * moves the pen on. Boxes and timings grow together, so entry i of both belongs to red value i +
 * 1. The last two functions wrap the results as tables for a scene.
 */
#include "builder/karaoke.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "builder/records.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace BookBuilder {
namespace {

/// The red channel numbers words from 1, so a byte numbers this many.
constexpr size_t MAX_WORDS = 255;

// ReadUtf8 moves `position` past the letter it reads, which is what ends the loop; the loop itself
// does not step.
std::u32string Letters(std::string_view text) {
    std::u32string letters;
    for (size_t position = 0; position < text.size();) letters.push_back(ReadUtf8(text, position));
    return letters;
}

/// One word shaped in the reading font, with lengths in pixels.
class SetWord {
public:
    SetWord(const Font& font, std::string_view text, int pixelSize) : font(font), pixelSize(pixelSize) {
        const std::u32string letters = Letters(text);
        font.Shape(letters, 0, letters.size(), glyphs);
        // Advances come in ems, so an advance of 0.5 at 40 pixels adds 20 to the width.
        for (const ShapedGlyph& glyph : glyphs) width += glyph.advance * static_cast<float>(pixelSize);
    }

    float Width() const { return width; }

    /// Draws the word's ink into the alpha of `bitmap`, from `pen` on its baseline.
    void Draw(Bitmap& bitmap, Vec2 pen) const {
        const auto size = static_cast<float>(pixelSize);
        for (const ShapedGlyph& glyph : glyphs) {
            const GlyphImage image = font.Rasterize(glyph.index, pixelSize, 0);
            // Each glyph is rounded to whole pixels by itself while the pen keeps its fraction, so
            // rounding errors do not add up along the word.
            const IntVec2 corner = IntVec2(glm::round(pen + glyph.offset * size)) + image.bearing;
            for (int y = 0; y < image.size.y; ++y) {
                for (int x = 0; x < image.size.x; ++x)
                    Ink(bitmap, corner + IntVec2(x, y), image.coverage[y * image.size.x + x]);
            }
            pen.x += glyph.advance * size;
        }
    }

private:
    static void Ink(Bitmap& bitmap, IntVec2 at, uint8_t coverage) {
        // Ink outside the picture is dropped, so a word that is too long is cut off at the edge.
        if (at.x < 0 || at.y < 0 || at.x >= bitmap.Width() || at.y >= bitmap.Height()) return;
        Color32& pixel = bitmap.At(at.x, at.y);
        // The stronger coverage wins, so the empty corner of one glyph's image cannot erase a
        // neighbour it overlaps.
        pixel.a = std::max(pixel.a, coverage);
    }

    const Font& font;
    int pixelSize;
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
};

/// Gives the pixels of `box` the word number `number` in red, whether or not they hold ink.
void Number(Bitmap& bitmap, const Rect& box, uint8_t number) {
    // Partly covered pixels count as the word's: a box from 10.4 to 30.7 fills columns 10 to 30.
    // Neighbouring boxes share an edge, and a pixel they share keeps the later word's number.
    const int left = std::max(0, static_cast<int>(std::floor(box.x)));
    const int right = std::min(bitmap.Width(), static_cast<int>(std::ceil(box.x + box.width)));
    const int bottom = std::max(0, static_cast<int>(std::floor(box.y)));
    const int top = std::min(bitmap.Height(), static_cast<int>(std::ceil(box.y + box.height)));
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) bitmap.At(x, y).r = number;
    }
}

}  // namespace

KaraokeText SetKaraoke(std::span<const Word> words, IntVec2 size, int pixelSize) {
    if (words.size() > MAX_WORDS) throw std::invalid_argument("a word map numbers at most 255 words");
    const Font& font = Font::Default();
    const auto em = static_cast<float>(pixelSize);
    const float margin = em / 4, space = SetWord(font, " ", pixelSize).Width(), lineHeight = Font::LINE_HEIGHT * em;
    KaraokeText set{.picture = Picture(size.x, size.y, Color32(0, 0, 0, 0)), .timings = List::New(), .boxes = {}};
    Bitmap& bitmap = set.picture.Pixels();
    // The baseline lies one ascent below the top margin, as y grows upwards.
    Vec2 pen{margin, static_cast<float>(size.y) - margin - Font::ASCENT * em};
    for (const Word& word : words) {
        const SetWord shaped(font, word.text, pixelSize);
        // A word that does not fit begins a new line, unless it is the first of its line.
        if (pen.x > margin && pen.x + shaped.Width() > static_cast<float>(size.x) - margin) {
            pen = {margin, pen.y - lineHeight};
        }
        const Rect box{pen.x - space / 2, pen.y - Font::DESCENT * em, shaped.Width() + space, lineHeight};
        // Numbers start at 1, which leaves 0 for pixels of no word; the check on the word count
        // keeps the cast from wrapping.
        Number(bitmap, box, static_cast<uint8_t>(set.boxes.size() + 1));
        shaped.Draw(bitmap, pen);
        set.boxes.push_back(box);
        set.timings.Add(Table{{"from", word.from}, {"to", word.to}});
        pen.x += shaped.Width() + space;
    }
    return set;
}

Table KaraokeRecord(List timings, Color32 highlight) {
    return Table{{"timings", std::move(timings)}, {"highlight_color", highlight}};
}

Table KaraokeLook(std::string textureKey, Vec2 size, Color32 ink) {
    Table look = QuadLook(std::move(textureKey), size);
    look.Set("shader", "Karaoke");
    look.Set("color", ink);
    return look;
}

}  // namespace BookBuilder
