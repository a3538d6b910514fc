/*
 * Draws the book's flat art by writing SVG text and having RenderSvg turn it into pixels. The
 * drawing functions work out coordinates from the wanted size, or on a 100-unit square, and format
 * them into a body inside an svg element. SVG paints in document order, so the order in which
 * pieces are appended decides what covers what. No state is kept between calls, so equal arguments
 * give equal markup.
 */
#include "builder/library/storybook_pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "builder/art/svg.h"

namespace BookBuilder::StoryArt {
namespace {

// ThumbnailFrame and Title write the values of FACE and INK out in their own markup, so a colour
// changed here has to be changed there too if they are to match.
constexpr const char* FACE = "#fff6e0";
constexpr const char* PRESSED_FACE = "#f2d7a6";
constexpr const char* RIM = "#f4a259";
constexpr const char* INK = "#5b4b8a";
constexpr const char* HEADINGS = "Comfortaa";

// The viewBox equals the pixel size, so one SVG unit is one pixel and a body can give its
// coordinates in pixels.
std::string Document(IntVec2 size, const std::string& body) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", size.x,
        size.y, body);
}

/// Small stars scattered over the sky, the same every time.
std::string Stars(IntVec2 size) {
    std::string stars;
    // The fixed seed makes the sky repeatable. The product wraps at 32 bits, and the shift drops
    // the low bits, which repeat soonest in a generator of this kind.
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < 90; ++i) {
        const auto x = static_cast<double>(next() % 10000) / 10000 * size.x;
        // Stars keep to the top 55% of the picture, just above the far hills, whose crests reach
        // 58%.
        const auto y = static_cast<double>(next() % 10000) / 10000 * size.y * 0.55;
        const double r = 1.5 + static_cast<double>(next() % 100) / 40;
        stars += fmt::format(R"(<circle cx="{:.0f}" cy="{:.0f}" r="{:.1f}" fill="#fffbe6" opacity="{:.2f}"/>)", x, y, r,
                             0.45 + static_cast<double>(next() % 50) / 100);
    }
    return stars;
}

// Heights are fractions counted from the top, so 0.66 lies lower than 0.5. The pond uses the water
// gradient that Landscape defines, so this markup belongs in that document.
std::string Hills(const Scenery& scenery, IntVec2 size) {
    const double w = size.x, h = size.y;
    // Each T mirrors the control point before it, so one Q sets the whole wave: a control at 0.5
    // over a base of 0.66 gives a crest at 0.58, then a dip to 0.74, then a crest again.
    std::string hills = fmt::format(
        R"(<path d="M0 {0:.0f} Q{1:.0f} {2:.0f} {3:.0f} {0:.0f} T{4:.0f} {0:.0f} T{5:.0f} {0:.0f} L{5:.0f} {6:.0f} L0 {6:.0f} Z" fill="{7}"/>)",
        h * 0.66, w * 0.12, h * 0.5, w * 0.3, w * 0.62, w, h, scenery.farHills);
    // Comes before the near ridge, which hides its foot at 0.9 of the height and has the same
    // colour, so the two read as one hill.
    if (scenery.tallHill) {
        hills +=
            fmt::format(R"(<path d="M{0:.0f} {1:.0f} C{2:.0f} {3:.0f} {4:.0f} {5:.0f} {6:.0f} {1:.0f} Z" fill="{7}"/>)",
                        w * 0.45, h * 0.9, w * 0.58, h * 0.28, w * 0.8, h * 0.3, w * 1.02, scenery.nearHills);
    }
    hills += fmt::format(
        R"(<path d="M0 {0:.0f} Q{1:.0f} {2:.0f} {3:.0f} {4:.0f} T{5:.0f} {0:.0f} L{5:.0f} {6:.0f} L0 {6:.0f} Z" fill="{7}"/>)",
        h * 0.78, w * 0.25, h * 0.68, w * 0.5, h * 0.76, w, h, scenery.nearHills);
    // Painted last because the pond, from 0.80 to 0.96 of the height, lies within the near hills
    // and would be covered by them.
    if (scenery.pond) {
        hills += fmt::format(
            R"(<ellipse cx="{0:.0f}" cy="{1:.0f}" rx="{2:.0f}" ry="{3:.0f}" fill='url(#water)'/>)"
            R"(<ellipse cx="{0:.0f}" cy="{4:.0f}" rx="{5:.0f}" ry="{6:.0f}" fill="#ffffff" opacity="0.18"/>)",
            w * 0.5, h * 0.88, w * 0.2, h * 0.08, h * 0.86, w * 0.09, h * 0.012);
    }
    return hills;
}

}  // namespace

Picture Landscape(const Scenery& scenery, IntVec2 size) {
    const double w = size.x, h = size.y;
    // Attributes with url(...) take single quotes, because a closing bracket followed by a double
    // quote would end the raw string. The shapes here and in Hills find the gradients by these
    // ids.
    std::string body = fmt::format(
        R"(<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{0}"/>)"
        R"(<stop offset="0.75" stop-color="{1}"/></linearGradient>)"
        R"(<radialGradient id="glow"><stop offset="0" stop-color="#fff3c4" stop-opacity="0.9"/>)"
        R"(<stop offset="0.25" stop-color="#fff3c4" stop-opacity="0.35"/><stop offset="1" stop-color="#fff3c4" stop-opacity="0"/>)"
        R"(</radialGradient><linearGradient id="water" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5fa8c8"/>)"
        R"(<stop offset="1" stop-color="#2f5f86"/></linearGradient></defs>)"
        R"(<rect width="{2}" height="{3}" fill='url(#sky)'/>)",
        scenery.skyTop, scenery.skyLow, size.x, size.y);
    body += Stars(size);
    if (scenery.moon) {
        // A crescent: the moon's disc with a bite taken out of it by a mask.
        const double x = w * 0.64, y = h * 0.38, r = h * 0.07;
        // White in the mask keeps the disc and black hides it. The black circle is as large as the
        // moon but half a radius to the right and 0.3 up, which leaves a crescent at the lower
        // left. At 2304 by 1024 the moon's radius is about 72 pixels and its glow's 215.
        body += fmt::format(R"(<mask id="bite"><rect width="{0}" height="{1}" fill="#ffffff"/>)"
                            R"(<circle cx="{2:.0f}" cy="{3:.0f}" r="{4:.0f}" fill="#000000"/></mask>)"
                            R"(<circle cx="{5:.0f}" cy="{6:.0f}" r="{7:.0f}" fill='url(#glow)'/>)"
                            R"(<circle cx="{5:.0f}" cy="{6:.0f}" r="{4:.0f}" fill="#fff1b8" mask='url(#bite)'/>)",
                            size.x, size.y, x + r * 0.5, y - r * 0.3, r, x, y, r * 3);
    }
    body += Hills(scenery, size);
    return RenderSvg(Document(size, body), size);
}

Picture RoundButton(Icon icon, bool pressed, int side) {
    // Drawn on a 100-unit square; a pressed button sits lower, with no shadow, and its face darkens.
    const char* face = pressed ? PRESSED_FACE : FACE;
    const int drop = pressed ? 4 : 0;
    std::string glyph;
    // There is no default, so an Icon without a case here would give a button with a blank face.
    switch (icon) {
        case Icon::Previous: glyph = R"(<path d="M58 30 L38 50 L58 70" fill="none" stroke-width="10"/>)"; break;
        case Icon::Next: glyph = R"(<path d="M42 30 L62 50 L42 70" fill="none" stroke-width="10"/>)"; break;
        case Icon::Home:
            glyph = R"(<path d="M30 50 L50 32 L70 50 M37 46 L37 68 L63 68 L63 46" fill="none" stroke-width="8"/>)";
            break;
        case Icon::Pages:
            glyph =
                R"(<rect x="30" y="34" width="16" height="13" rx="3"/><rect x="54" y="34" width="16" height="13" rx="3"/>)"
                R"(<rect x="30" y="54" width="16" height="13" rx="3"/><rect x="54" y="54" width="16" height="13" rx="3"/>)";
            break;
        case Icon::Close: glyph = R"(<path d="M35 35 L65 65 M65 35 L35 65" fill="none" stroke-width="10"/>)"; break;
    }
    // Glyphs are drawn about 50, 50 but the face is centred at a height of 48, or 52 when pressed,
    // so the group moves by drop - 2, which is -2 or 2, to stay in the middle.
    const std::string body = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
        R"({0}<circle cx="50" cy="{1}" r="42" fill="{2}" stroke="{3}" stroke-width="6"/>)"
        R"(<g transform='translate(0 {4})' fill="{5}" stroke="{5}" stroke-linecap="round" stroke-linejoin="round">{6}</g></svg>)",
        pressed ? "" : R"(<circle cx="50" cy="54" r="44" fill="#000000" opacity="0.22"/>)", 48 + drop, face, RIM,
        drop - 2, INK, glyph);
    return RenderSvg(body, {side, side});
}

// The corner radius is half the face's height, so the ends are half circles. The shadow lies 8
// pixels below the resting face; a pressed face moves down 6, nearly onto that place, and has
// none.
Picture LabelButton(const std::string& label, bool pressed, IntVec2 size) {
    const int drop = pressed ? 6 : 0;
    const double w = size.x, h = size.y;
    const std::string body = fmt::format(
        R"({0}<rect x="8" y="{1}" width="{2:.0f}" height="{3:.0f}" rx="{4:.0f}" fill="{5}" stroke="{6}" stroke-width="8"/>)"
        R"(<text x="{7:.0f}" y="{8:.0f}" font-family="{9}" font-weight="bold" font-size="{10:.0f}" fill="{11}" )"
        R"(text-anchor="middle" dominant-baseline="central">{12}</text>)",
        pressed
            ? ""
            : fmt::format(
                  R"(<rect x="8" y="14" width="{:.0f}" height="{:.0f}" rx="{:.0f}" fill="#000000" opacity="0.22"/>)",
                  w - 16, h - 20, (h - 20) / 2),
        6 + drop, w - 16, h - 20, (h - 20) / 2, pressed ? PRESSED_FACE : FACE, RIM, w / 2, h * 0.52 + drop, HEADINGS,
        h * 0.36, INK, SvgText(label));
    return RenderSvg(Document(size, body), size);
}

// The shadow is the same rectangle 8 pixels lower. The size has to exceed 20 by 26 pixels for the
// sheet to have any area.
Picture Paper(IntVec2 size) {
    const double w = size.x, h = size.y;
    const std::string body = fmt::format(
        R"(<rect x="10" y="16" width="{0:.0f}" height="{1:.0f}" rx="40" fill="#000000" opacity="0.18"/>)"
        R"(<rect x="10" y="8" width="{0:.0f}" height="{1:.0f}" rx="40" fill="#fffaf0" stroke="#f1ddb8" stroke-width="6"/>)",
        w - 20, h - 26);
    return RenderSvg(Document(size, body), size);
}

namespace {

/// The size of the heading letters that fit a line of `text` into `size`: a heading letter is about 0.64 of its
/// size wide, and a title is never taller than 0.6 of the picture.
int FittingSize(const std::string& text, IntVec2 size) {
    int letters = 0;
    for (const char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a continuation byte
    // In 1200 by 200 pixels, 15 letters would allow 125 but the height caps them at 120, while 19
    // letters get 98. An empty text counts as one letter, which avoids a division by zero.
    return std::min(size.y * 6 / 10, static_cast<int>(size.x / (0.64 * std::max(1, letters))));
}

}  // namespace

Picture Title(const std::string& text, IntVec2 size) {
    // With paint-order the outline goes under the fill, so it does not thin the letters.
    // FittingSize leaves its width out of account.
    const std::string body = fmt::format(
        R"(<text x="{0}" y="{1}" font-family="{2}" font-weight="bold" font-size="{3}" text-anchor="middle" )"
        R"(dominant-baseline="central" fill="#fff1b8" stroke="#5b4b8a" stroke-width="{4}" paint-order="stroke" )"
        R"(stroke-linejoin="round">{5}</text>)",
        size.x / 2, size.y / 2, HEADINGS, FittingSize(text, size), size.y / 12, SvgText(text));
    return RenderSvg(Document(size, body), size);
}

// The order matters, as Map joins the stops in sequence. They are fractions of the size, so they
// fit a Map drawn at the same size.
std::vector<Vec2> MapStops(IntVec2 size) {
    const Vec2 s(size);
    return {s * Vec2(0.16f, 0.3f), s * Vec2(0.42f, 0.62f), s * Vec2(0.66f, 0.34f), s * Vec2(0.85f, 0.7f)};
}

Picture Map(IntVec2 size) {
    // SVG counts rows from the top, the stops from the bottom.
    std::string path;
    // The first stop opens the path with M and the others add lines with L. At 1000 by 800 the
    // first stop is 160, 240 and becomes M160 560.
    for (const Vec2 stop : MapStops(size))
        path += fmt::format("{}{:.0f} {:.0f} ", path.empty() ? "M" : "L", stop.x, size.y - stop.y);
    const std::string body = fmt::format(
        R"(<rect x="12" y="12" width="{0}" height="{1}" rx="36" fill="#f7e7c4" stroke="#c99a5b" stroke-width="10"/>)"
        R"(<path d="{2}" fill="none" stroke="#b5523b" stroke-width="12" stroke-dasharray="4 26" stroke-linecap="round" )"
        R"(stroke-linejoin="round"/>)",
        size.x - 24, size.y - 24, path);
    return RenderSvg(Document(size, body), size);
}

// The outline is closed along the bottom edge of the picture, so the tab has no rounding there.
// The upper corners take a fixed 40 pixels from each side, so the width must be over 80. Pressing
// changes the colour but moves nothing.
Picture DrawerTab(IntVec2 size, bool pressed) {
    const double w = size.x, h = size.y;
    const std::string body = fmt::format(
        R"(<path d="M6 {1:.0f} Q6 8 40 8 L{2:.0f} 8 Q{0:.0f} 8 {0:.0f} {1:.0f} Z" fill="{3}" stroke="{4}" stroke-width="6"/>)"
        R"(<g fill="{5}"><rect x="{6:.0f}" y="{7:.0f}" width="{8:.0f}" height="8" rx="4"/>)"
        R"(<rect x="{6:.0f}" y="{9:.0f}" width="{8:.0f}" height="8" rx="4"/></g>)",
        w - 6, h, w - 40, pressed ? PRESSED_FACE : FACE, RIM, INK, w * 0.35, h * 0.35, w * 0.3, h * 0.6);
    return RenderSvg(Document(size, body), size);
}

// The stroke straddles the rectangle's edge: 4 units in and 8 wide, it just reaches the picture's
// border. Without a fill, what lies under the frame shows through.
Picture ThumbnailFrame(int side) {
    const std::string body =
        R"(<rect x="4" y="4" width="92" height="92" rx="10" fill="none" stroke="#fff6e0" stroke-width="8"/>)";
    return RenderSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + body + "</svg>",
                     {side, side});
}

}  // namespace BookBuilder::StoryArt
