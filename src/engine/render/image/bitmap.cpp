/*
 * Averages pixels by visibility, both to fill clear pixels with their neighbours' colour and to
 * shrink a picture for mipmaps. MixOf gathers a block of pixels into a ColorMix, and its callers
 * choose the alpha that goes with the mean.
 */
#include "engine/render/image/bitmap.h"

#include <algorithm>

namespace {

/// The mean of some colours, each counting as much as it is visible.
class ColorMix {
public:
    void Add(Color32 color) {
        red += color.r * color.a;
        green += color.g * color.a;
        blue += color.b * color.a;
        weight += color.a;
    }

    int Weight() const { return weight; }
    Color32 WithAlpha(int alpha) const { return {Mean(red), Mean(green), Mean(blue), static_cast<uint8_t>(alpha)}; }

private:
    // Rounds to the nearest: reds of 100 and 201, both opaque, give (76755 + 255) / 510 = 151.
    // With nothing visible the colour is black.
    uint8_t Mean(int sum) const { return static_cast<uint8_t>(weight ? (sum + weight / 2) / weight : 0); }

    int red = 0, green = 0, blue = 0, weight = 0;
};

ColorMix MixOf(const Bitmap& bitmap, int left, int bottom, int right, int top) {
    ColorMix mix;
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) mix.Add(bitmap.At(x, y));
    }
    return mix;
}

/// Most transparent pixels have no visible neighbour, so that is found out cheaply: a column at a time.
void BleedRow(Bitmap& bitmap, int y) {
    const int bottom = std::max(y - 1, 0), top = std::min(y + 1, bitmap.Height() - 1), last = bitmap.Width() - 1;
    const Color32 *below = &bitmap.At(0, bottom), *above = &bitmap.At(0, top);
    Color32* row = &bitmap.At(0, y);
    const auto visible = [&](int x) { return (below[x].a | row[x].a | above[x].a) != 0; };
    // Three flags slide along the row, so each column is tested once. Working in place does no
    // harm: a filled pixel keeps alpha 0, so it neither counts as visible nor adds to a later mix.
    bool before = false, here = visible(0);
    for (int x = 0; x <= last; ++x) {
        const bool after = x < last && visible(x + 1);
        if (row[x].a == 0 && (before || here || after)) {
            row[x] = MixOf(bitmap, std::max(x - 1, 0), bottom, std::min(x + 1, last), top).WithAlpha(0);
        }
        before = here;
        here = after;
    }
}

}  // namespace

// The size must be set before the pixels, as Index(0, size.y) reads it to give width times height.
Bitmap::Bitmap(IntVec2 wanted, Color32 fill) : size(glm::max(wanted, 0)), pixels(Index(0, size.y), fill) {}

void Bitmap::BleedColors() {
    if (Empty()) return;
    for (int y = 0; y < size.y; ++y) BleedRow(*this, y);
}

Bitmap Bitmap::Halved() const {
    if (Empty()) return {};
    Bitmap half(glm::max(size / 2, 1));
    // A side of 1 has no second pixel to read. A 1 x 4 picture becomes 1 x 2, each pixel from a
    // block of count 2.
    const IntVec2 reach = glm::min(size - 1, 1);
    const int count = (reach.x + 1) * (reach.y + 1);
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            const ColorMix mix = MixOf(*this, 2 * x, 2 * y, 2 * x + reach.x, 2 * y + reach.y);
            // Alpha is the mean over the whole block, clear pixels included: one opaque pixel in
            // four gives (255 + 2) / 4 = 64, with that pixel's colour undimmed.
            half.At(x, y) = mix.WithAlpha((mix.Weight() + count / 2) / count);
        }
    }
    // Blocks with nothing visible came out black and need a colour again.
    half.BleedColors();
    return half;
}
