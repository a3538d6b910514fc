/*
 * Draws the store's pictures in two layers: an SVG text with the ground and title is rendered
 * first, then emoji are laid over the pixels. The SVG uses a view box 1000 wide whose height
 * follows the shape asked for, so titles are placed in those units, with y running down from the
 * top. Emoji are placed in real pixels, with y running up from the bottom. Cover, Banner and
 * Scenery return a function that draws later at a given size, while the others draw at once.
 */
#include "builder/site/site_art.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "builder/art/emoji.h"
#include "builder/art/svg.h"

namespace BookBuilder::SiteArt {
namespace {

// The mask drops anything above the three colour bytes, and the padding keeps leading zeros:
// 0x00FF becomes #0000ff.
std::string Hex(uint32_t rgb) {
    return fmt::format("#{:06x}", rgb & 0xFFFFFF);
}

/// The colour a little lighter, for the top of a ground.
uint32_t Lighter(uint32_t rgb) {
    uint32_t lighter = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t channel = (rgb >> shift) & 0xFF;
        // Moves each channel two fifths of the way to 255, in whole numbers: 185 gains 70 * 2 / 5
        // = 28 and becomes 213. The result cannot pass 255, so no channel spills into the next.
        lighter |= (channel + (255 - channel) * 2 / 5) << shift;
    }
    return lighter;
}

/// A rounded ground of `color` with soft hills and dots of light, in a view box of 1000 by `height`, and `inside`.
std::string Ground(uint32_t color, int height, const std::string& inside) {
    // Both ellipses are centred on the bottom edge, so only their upper halves show as hills. The
    // text of `inside` goes in last and unchanged, which paints it over the ground and means it
    // must already be valid SVG. Without preserveAspectRatio="none", the rounding of `height` to a
    // whole number could leave a thin uncovered edge.
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 {0}" preserveAspectRatio="none">)~"
        R"~(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{1}"/>)~"
        R"~(<stop offset="1" stop-color="{2}"/></linearGradient></defs>)~"
        R"~(<rect width="1000" height="{0}" fill="url(#g)"/>)~"
        R"~(<ellipse cx="200" cy="{3}" rx="420" ry="{4}" fill="#ffffff" fill-opacity="0.22"/>)~"
        R"~(<ellipse cx="820" cy="{3}" rx="380" ry="{5}" fill="#ffffff" fill-opacity="0.16"/>)~"
        R"~(<circle cx="90" cy="{6}" r="14" fill="#ffffff" fill-opacity="0.5"/>)~"
        R"~(<circle cx="930" cy="{7}" r="10" fill="#ffffff" fill-opacity="0.5"/>{8}</svg>)~",
        height, Hex(Lighter(color)), Hex(color), height, height * 0.28, height * 0.22, height * 0.12, height * 0.2,
        inside);
}

int Letters(std::string_view text) {
    int letters = 0;
    // Counts the bytes that do not continue a UTF-8 sequence, so a Cyrillic letter of two bytes
    // counts once and titles in both alphabets are measured alike.
    for (const char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return letters;
}

/// A title in the heading font, centred on (x, y) of the view box and shrunk to fit `width`. With `wrap`, a long title
/// that would fit only small goes on two lines, split at the space nearest its middle.
std::string Title(std::string_view text, float x, float y, float size, float width, bool wrap = false) {
    // A rough measure of the heading font: its bold letters average about two thirds of its size across.
    const auto fit = [&](std::string_view line) {
        // "Even more books" has 15 letters, so at a width of 900 it fits at 900 / (0.68 * 15),
        // about 88, even if 110 was asked for. Counting at least one letter keeps an empty title
        // from dividing by zero.
        return std::min(size, width / (0.68f * static_cast<float>(std::max(Letters(line), 1))));
    };
    std::vector<std::string_view> lines{text};
    // Two lines are tried only when one line would fall below 70% of the wanted size. A title
    // without a space stays on one line and just shrinks.
    if (wrap && fit(text) < size * 0.7f) {
        size_t split = std::string_view::npos;
        for (size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
            const auto distance = [&](size_t place) {
                return std::abs(static_cast<long>(place) - static_cast<long>(text.size() / 2));
            };
            // Places and middle are both byte offsets, and on a tie the earlier space wins. "Books
            // and games together" has its middle at 12 and spaces at 5, 9 and 15, so it splits at
            // 9.
            if (split == std::string_view::npos || distance(at) < distance(split)) split = at;
        }
        if (split != std::string_view::npos) lines = {text.substr(0, split), text.substr(split + 1)};
    }
    float fitted = size;
    // The longest line sets the size for all of them, so both lines of a split title match.
    for (const std::string_view line : lines) fitted = std::min(fitted, fit(line));
    std::string spans;
    // Lines stand 1.1 sizes apart, so moving the first up by half of that for each further line
    // keeps the block centred on y.
    const float top = y - (static_cast<float>(lines.size()) - 1) * fitted * 0.55f;
    for (size_t i = 0; i < lines.size(); ++i) {
        spans += fmt::format(R"~(<tspan x="{}" y="{}">{}</tspan>)~", x, top + static_cast<float>(i) * fitted * 1.1f,
                             SvgText(lines[i]));
    }
    return fmt::format(
        R"~(<text font-family="Comfortaa" font-weight="bold" font-size="{0}" text-anchor="middle" )~"
        R"~(fill="#ffffff" stroke="#3c3038" stroke-opacity="0.6" stroke-width="{1}" paint-order="stroke">{2}</text>)~",
        fitted, fitted * 0.12f, spans);
}

/// Lays the emoji in a row centred on `middle`, each `side` pixels, touching.
void Characters(Picture& picture, const std::vector<std::string>& names, Vec2 middle, int side) {
    const float width = static_cast<float>(side) * static_cast<float>(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // Draw wants the bottom left corner. Three emoji of 150 around x = 340 take up 450 pixels
        // and start at 115, 265 and 415.
        const Vec2 corner = middle - Vec2(width / 2 - static_cast<float>(i * side), static_cast<float>(side) / 2);
        picture.Draw(Emoji(names[i], side), IntVec2(glm::round(corner)));
    }
}

int Scaled(IntVec2 size, float share) {
    // A share of the shorter side, and at least one pixel, so that a tiny picture still asks for a
    // drawable emoji.
    return std::max(1, static_cast<int>(static_cast<float>(std::min(size.x, size.y)) * share));
}

}  // namespace

Drawing Cover(std::string title, uint32_t color, std::vector<std::string> characters) {
    // The copies of the title and the names let the drawing outlive this call and run any number
    // of times.
    return [=](IntVec2 size) {
        // The view box gets the proportions of the picture, so circles and letters are not
        // stretched: 400 by 533 gives a height of 1332.
        const int height = 1000 * size.y / size.x;
        Picture picture = RenderSvg(Ground(color, height, Title(title, 500, height * 0.25f, 120, 860, true)), size);
        // Clear of the shelves' badges, which sit on the top left and the bottom right corners.
        Characters(picture, characters, {size.x / 2.0f, size.y * 0.5f},
                   std::min(size.x * 9 / 10 / std::max<int>(1, characters.size()), size.y * 7 / 20));
        return picture;
    };
}

Drawing Banner(std::string title, uint32_t color, std::vector<std::string> characters) {
    return [=](IntVec2 size) {
        const int height = 1000 * size.y / size.x;
        // The title does not wrap here, so a long one only shrinks. It sits 28% down from the top,
        // and the characters are centred 36% up from the bottom.
        Picture picture = RenderSvg(Ground(color, height, Title(title, 500, height * 0.28f, 110, 900)), size);
        Characters(picture, characters, {size.x / 2.0f, size.y * 0.36f}, Scaled(size, 0.5f));
        return picture;
    };
}

Drawing Scenery(uint32_t color, std::vector<std::string> characters) {
    return [=](IntVec2 size) {
        Picture picture = RenderSvg(Ground(color, 1000 * size.y / size.x, ""), size);
        Characters(picture, characters, Vec2(size) / 2.0f, Scaled(size, 0.45f));
        return picture;
    };
}

Picture ComingSoon(IntVec2 size) {
    Picture picture = RenderSvg(Ground(0xB9A6E8, 1000 * size.y / size.x, ""), size);
    Characters(picture, {"sparkles", "wrapped-gift", "sparkles"}, Vec2(size) / 2.0f, Scaled(size, 0.5f));
    return picture;
}

Picture NewBooks(IntVec2 size) {
    Picture picture = RenderSvg(Ground(0xF6B26B, 1000 * size.y / size.x, ""), size);
    Characters(picture, {"glowing-star", "books", "wrapped-gift"}, Vec2(size) / 2.0f, Scaled(size, 0.45f));
    return picture;
}

Picture MoreBooks(const std::string& language, IntVec2 size) {
    const int height = 1000 * size.y / size.x;
    const char* title = language == "ru" ? "Ещё больше книжек" : "Even more books";
    Picture picture = RenderSvg(Ground(0x7FB5E8, height, Title(title, 500, height * 0.2f, 110, 900)), size);
    Characters(picture, {"open-book", "owl", "teddy-bear", "books"}, {size.x / 2.0f, size.y * 0.45f},
               Scaled(size, 0.4f));
    return picture;
}

Picture SettingsBanner(const std::string& language, IntVec2 size) {
    const int height = 1000 * size.y / size.x;
    const char* title = language == "ru" ? "Книжки с картинками" : "Picture books";
    Picture picture = RenderSvg(Ground(0x8FD3C8, height, Title(title, 600, height * 0.68f, 110, 620)), size);
    // The title is centred at 600 of 1000 to leave the left end to the characters, whose row is
    // centred at 12% of the width.
    Characters(picture, {"open-book", "owl"}, {size.x * 0.12f, size.y / 2.0f}, Scaled(size, 0.7f));
    return picture;
}

Picture CollectionsWords(const std::string& language, bool second, IntVec2 size) {
    const int height = 1000 * size.y / size.x;
    const bool ru = language == "ru";
    const char* words =
        second ? (ru ? "Книги и игры вместе" : "Books and games together") : (ru ? "Коллекции" : "Collections");
    // With no ground behind the title, the picture stays clear around the words.
    return RenderSvg(fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 {}">{}</svg>)~", height,
                                 Title(words, 500, height * 0.62f, 200, 960, true)),
                     size);
}

Picture Scaled(const Picture& source, IntVec2 size) {
    const Bitmap& from = source.Pixels();
    // Starts fully clear, so target pixels that are skipped below stay transparent.
    Picture picture(size.x, size.y, {0, 0, 0, 0});
    Bitmap& to = picture.Pixels();
    const Vec2 step = Vec2(from.Size()) / Vec2(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The source pixels under this one, averaged with their alpha, so that clear pixels add no colour.
            const IntVec2 low(static_cast<int>(x * step.x), static_cast<int>(y * step.y));
            // At least one source pixel is taken each way, even when enlarging, where a step below
            // one could give an empty range. At half size the step is 2, so target column 5
            // averages source columns 10 and 11.
            const IntVec2 high =
                glm::max(low + 1, IntVec2(static_cast<int>((x + 1) * step.x), static_cast<int>((y + 1) * step.y)));
            Color sum;
            int count = 0;
            for (int sy = low.y; sy < std::min(high.y, from.Height()); ++sy) {
                for (int sx = low.x; sx < std::min(high.x, from.Width()); ++sx) {
                    const Color pixel = from.At(sx, sy);
                    // Weighting by alpha here is undone by the division below. One opaque red
                    // pixel among three clear ones gives pure red at an alpha of 0.25, not a
                    // darkened red.
                    sum = sum + Color(pixel.r * pixel.a, pixel.g * pixel.a, pixel.b * pixel.a, pixel.a);
                    ++count;
                }
            }
            // Dividing by a zero alpha would give no valid colour, so a wholly clear area is left
            // as it is.
            if (count == 0 || sum.a <= 0) continue;
            to.At(x, y) = Color(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / static_cast<float>(count));
        }
    }
    return picture;
}

}  // namespace BookBuilder::SiteArt
