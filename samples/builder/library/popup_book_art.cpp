/*
 * Draws the pop-up book's pictures. Most are put together as SVG text and rendered at one unit to
 * a pixel; emoji are then pasted onto the bitmap, and a finished spread is cut into its left and
 * right pages. Layout rectangles are in page units from the top left and pass through Pixels
 * before they are drawn. SVG also counts from the top but bitmaps count rows from the bottom, so
 * the code that writes pixels from such positions flips them. Button maps hold a button's number
 * in the alpha of its pixels.
 */
#include "builder/library/popup_book_art.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "builder/art/emoji.h"
#include "builder/art/svg.h"

namespace BookBuilder::PopupArt {
namespace {

// Just the colour is used: the text layer takes its alpha from the word map.
constexpr Color32 INK{70, 45, 30, 255};
constexpr const char* NIGHT_TOP = "#1d2557";
constexpr const char* NIGHT_LOW = "#4b5aa6";
constexpr const char* PAPER = "#fbf3df";
constexpr const char* PAPER_EDGE = "#efdfbd";
/// The tabs of the three chapters: evening violet, oak green, pond blue.
constexpr const char* TAB_COLOURS[] = {"#8a5cc2", "#4d9a4a", "#3d8ccc"};

/// Where the chapter text lies, in page units, and the size its letters are set at, in pixels.
constexpr Rect TEXT_BOX{548, 70, 440, 540};
constexpr int TEXT_PIXELS = 56;

// The view box equals the pixel size, so coordinates in `body` are pixels from the top left. The
// body goes in as it is, so any text in it must be escaped beforehand, as Heading does.
Picture Svg(IntVec2 size, std::string_view body) {
    return RenderSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )"
                                 R"(viewBox="0 0 {0} {1}">{2}</svg>)",
                                 size.x, size.y, body),
                     size);
}

/// A vertical gradient named `id`, from `top` to `bottom`.
std::string Gradient(std::string_view id, std::string_view top, std::string_view bottom) {
    // The gradient spans the height of whatever shape is filled with it, not that of the picture.
    // Shapes refer to it by `id`, so an id may be defined once in a picture.
    return fmt::format(R"(<defs><linearGradient id="{}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" )"
                       R"(stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient></defs>)",
                       id, top, bottom);
}

/// Small stars scattered over a band of a picture, from `highest` to `lowest` of its height, the same every time.
std::string Stars(IntVec2 size, int count, float lowest, float highest = 0) {
    std::string stars;
    // A fixed seed makes the scatter repeatable, and unsigned arithmetic wraps without harm. From
    // 7 the first step gives 3429651764 in 32 bits, whose last three digits put the first star at
    // 0.764 of the width.
    unsigned seed = 7;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245 + 12345;
        const float x = static_cast<float>(seed % 1000) / 1000 * static_cast<float>(size.x);
        seed = seed * 1103515245 + 12345;
        // Both bounds are fractions from the top, so `highest` is the smaller one. The front
        // cover's 0.38 and 0.7 of 1200 keep its stars between 456 and 840, below the byline at
        // 400.
        const float y =
            (highest + static_cast<float>(seed % 1000) / 1000 * (lowest - highest)) * static_cast<float>(size.y);
        stars += fmt::format(R"(<circle cx="{:.0f}" cy="{:.0f}" r="{}" fill="#fff6c8" opacity="0.85"/>)", x, y,
                             3 + static_cast<int>(seed % 4));
    }
    return stars;
}

/// Centred text in the heading font.
std::string Heading(std::string_view text, Vec2 at, int pixels, std::string_view colour) {
    // `at` is the middle of the baseline, not of the letters, so the text stands above at.y.
    // Escaping keeps a title with "&" or "<" from breaking the markup.
    return fmt::format(R"(<text x="{:.0f}" y="{:.0f}" font-family="Comfortaa" font-weight="bold" font-size="{}" )"
                       R"(fill="{}" text-anchor="middle">{}</text>)",
                       at.x, at.y, pixels, colour, SvgText(text));
}

/// The title in two lines of the heading font, the first line's baseline at `at`.
std::string TitleLines(const PopupStory& story, Vec2 at, int pixels) {
    const float lineHeight = static_cast<float>(pixels) * 1.25f;
    return Heading(story.titleLines[0], at, pixels, "#fff3c4") +
           Heading(story.titleLines[1], {at.x, at.y + lineHeight}, pixels, "#fff3c4");
}

/// Lays `figure` over `onto` with its middle at `centre`, in pixels from the top left. Where `onto` is bare the
/// figure's own colour goes under its edges too, so that a filtered edge shows no dark fringe.
void Paste(Picture& onto, const Picture& figure, Vec2 centre) {
    Bitmap& target = onto.Pixels();
    const Bitmap& source = figure.Pixels();
    // The corner is found from the middle, with y flipped. A figure 420 high centred at 820 in a
    // picture 1200 high starts at row 1200 - 820 - 210 = 170 from the bottom.
    const int left = static_cast<int>(centre.x) - source.Width() / 2;
    const int bottom = target.Height() - static_cast<int>(centre.y) - source.Height() / 2;
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            const int tx = left + x, ty = bottom + y;
            // Parts of a figure that hang over the picture's border are dropped.
            if (tx < 0 || ty < 0 || tx >= target.Width() || ty >= target.Height()) continue;
            const Color32 s = source.At(x, y);
            Color32& d = target.At(tx, ty);
            // Besides keeping the edge colour, this leaves only pixels with some alpha for the
            // code below, so `out` is above zero when it divides.
            if (d.a == 0) {
                d = s;
                continue;
            }
            // Straight-alpha blending: at alpha 128 over an opaque pixel, a channel of 200 over
            // 100 gives about 200 * 0.502 + 100 * 0.498, rounded to 150, and the result stays
            // opaque.
            const float sa = s.a / 255.0f, da = d.a / 255.0f, out = sa + da * (1 - sa);
            const auto mix = [&](uint8_t sc, uint8_t dc) {
                return static_cast<uint8_t>(std::lround((sc * sa + dc * da * (1 - sa)) / out));
            };
            d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<uint8_t>(std::lround(out * 255))};
        }
    }
}

// Copies columns 0 to PAGE.x - 1 to the left page and the next PAGE.x to the right one, so the
// spread must be at least two pages wide. A figure pasted across the fold is split between the
// pages.
Spread Cut(const Picture& spread) {
    Spread halves{Picture(PAGE.x, PAGE.y, {}), Picture(PAGE.x, PAGE.y, {})};
    for (int y = 0; y < PAGE.y; ++y) {
        for (int x = 0; x < PAGE.x; ++x) {
            halves.left.Pixels().At(x, y) = spread.Pixels().At(x, y);
            halves.right.Pixels().At(x, y) = spread.Pixels().At(x + PAGE.x, y);
        }
    }
    return halves;
}

/// A rectangle of page units as pixels of the spread, from its top left.
Rect Pixels(const Rect& units) {
    // Only scales: y still counts from the top, and whoever writes to a bitmap has to flip it.
    return {units.x * PIXELS_PER_UNIT, units.y * PIXELS_PER_UNIT, units.width * PIXELS_PER_UNIT,
            units.height * PIXELS_PER_UNIT};
}

Vec2 Middle(const Rect& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

/// Paper on the right page, and the picture `leftBody` on the left.
std::string PaperRight(std::string_view leftBody) {
    // The paper is drawn after `leftBody` and hides whatever runs over the fold, so things for the
    // right page must be added after this text. The url is in single quotes because a bracket
    // followed by a double quote would end the raw string.
    return fmt::format(R"({0}<rect x="0" y="0" width="{1}" height="{2}" fill='url(#sky)'/>{3})"
                       R"(<rect x="{1}" y="0" width="{1}" height="{2}" fill="{4}"/>)"
                       R"(<rect x="{5}" y="24" width="{6}" height="{7}" rx="28" fill="none" stroke="{8}" )"
                       R"(stroke-width="10"/>)",
                       Gradient("sky", NIGHT_TOP, NIGHT_LOW), PAGE.x, PAGE.y, leftBody, PAPER, PAGE.x + 24, PAGE.x - 48,
                       PAGE.y - 48, PAPER_EDGE);
}

/// Rolling ground across the bottom of a picture `width` wide, its top at `top`.
std::string Hills(int width, int height, int top, std::string_view colour) {
    // Both ends of the curve are at `top`; one control point lies 70 above it and the other 60
    // below, so the ground swells on the left and dips on the right. For a width of 800 and a top
    // of 930 they are (266, 860) and (533, 990).
    return fmt::format(R"(<path d="M0 {1} C {2} {3} {4} {5} {0} {1} L {0} {6} L 0 {6} Z" fill="{7}"/>)", width, top,
                       width / 3, top - 70, 2 * width / 3, top + 60, height, colour);
}

/// Gives the pixels of `units` the alpha `number`, which names the button that they belong to.
void NumberButton(Picture& map, const Rect& units, int number) {
    // Writes alpha alone and leaves the colour. The map must be of the spread's size and the
    // rectangle must lie within it, as nothing is clipped here. A number has to be from 1 to 255:
    // it is stored in a byte, and 0 is what pixels outside the buttons hold.
    const Rect box = Pixels(units);
    Bitmap& pixels = map.Pixels();
    for (int y = 0; y < static_cast<int>(box.height); ++y) {
        for (int x = 0; x < static_cast<int>(box.width); ++x) {
            pixels.At(static_cast<int>(box.x) + x, SPREAD.y - 1 - static_cast<int>(box.y) - y).a =
                static_cast<uint8_t>(number);
        }
    }
}

}  // namespace

// The tabs start at 250, 400 and 550; each is 116 high, which leaves a gap of 34 between them.
Rect ChapterButton(int chapter) {
    return {568, 250 + 150.0f * static_cast<float>(chapter), 400, 116};
}

// The two tabs take the places of the second and third chapter tabs, at 400 and 550.
Rect EndingButton(int index) {
    return {568, 400 + 150.0f * static_cast<float>(index), 400, 116};
}

// The index wraps round, so TAB_COLOURS needs an entry for each of PopupStory::CHAPTERS.
const char* ChapterColour(int chapter) {
    return TAB_COLOURS[chapter % PopupStory::CHAPTERS];
}

Rect TextBox() {
    return TEXT_BOX;
}

// Below the text box, which ends at 70 + 540 = 610, so the icon pasted into the text layer never
// covers a word.
Rect ListenButton() {
    return {884, 640, 96, 96};
}

Picture CoverFront(const PopupStory& story) {
    constexpr IntVec2 SIZE{800, 1200};
    // Later elements cover earlier ones: sky, stars, hills, frame, then the words. The emoji are
    // pasted onto the rendered picture and so lie over all of these.
    Picture cover = Svg(SIZE, fmt::format(R"({}<rect width="800" height="1200" fill='url(#sky)'/>{}{})"
                                          R"(<rect x="36" y="36" width="728" height="1128" rx="36" fill="none" )"
                                          R"(stroke="#f3c969" stroke-width="10"/>{}{})",
                                          Gradient("sky", NIGHT_TOP, "#6a4f9e"), Stars(SIZE, 30, 0.7f, 0.38f),
                                          Hills(800, 1200, 930, "#3f7c45"), TitleLines(story, {400, 200}, 76),
                                          Heading(story.byline, {400, 400}, 40, "#f3c969")));
    Paste(cover, Emoji("fox", 420), {400, 820});
    Paste(cover, Emoji("cloud", 220), {590, 480});
    return cover;
}

Picture CoverBack() {
    constexpr IntVec2 SIZE{800, 1200};
    // With the default `highest` of 0 and a `lowest` of 1 the stars spread over the whole height.
    Picture back = Svg(SIZE, fmt::format(R"({}<rect width="800" height="1200" fill='url(#sky)'/>{})",
                                         Gradient("sky", "#6a4f9e", NIGHT_TOP), Stars(SIZE, 60, 1)));
    Paste(back, Emoji("crescent-moon", 300), {400, 600});
    return back;
}

Picture Endpaper() {
    constexpr IntVec2 SIZE{800, 1200};
    std::string dots;
    for (int y = 60; y < SIZE.y; y += 120) {
        // Every other row is shifted by half a step: at y = 60 the dots start at x = 60, at y =
        // 180 they start at 120.
        for (int x = 60 + (y / 120 % 2) * 60; x < SIZE.x; x += 120) {
            dots += fmt::format(R"(<circle cx="{}" cy="{}" r="10" fill="#f3c969" opacity="0.7"/>)", x, y);
        }
    }
    return Svg(SIZE, fmt::format(R"(<rect width="800" height="1200" fill="#3b3f8f"/>{})", dots));
}

Picture Binding() {
    return Svg({256, 1024}, R"(<rect width="256" height="1024" fill="#2c2f6e"/>)"
                            R"(<rect x="0" y="80" width="256" height="24" fill="#f3c969"/>)"
                            R"(<rect x="0" y="920" width="256" height="24" fill="#f3c969"/>)");
}

Picture PageEdges() {
    std::string lines;
    // The lines run from 4 to 252 in steps of 8, so copies of the picture stacked on each other
    // keep the same spacing across the seam.
    for (int y = 4; y < 256; y += 8) {
        lines += fmt::format(R"(<rect x="0" y="{}" width="256" height="2" fill="{}"/>)", y, PAPER_EDGE);
    }
    return Svg({256, 256}, fmt::format(R"(<rect width="256" height="256" fill="{}"/>{})", PAPER, lines));
}

Spread ContentsSpread(const PopupStory& story) {
    const std::string title =
        TitleLines(story, {PAGE.x / 2.0f, 170}, 68) + Heading(story.byline, {PAGE.x / 2.0f, 350}, 38, "#f3c969");
    const std::string left = Stars(PAGE, 24, 0.65f, 0.36f) + Hills(PAGE.x, PAGE.y, 900, "#3f7c45") + title;
    // The heading follows PaperRight so that it lies on the paper; PAGE.x * 1.5 is the middle of
    // the right page. The tabs aren't drawn here, they have a layer of their own in TabsLayer.
    Picture spread = Svg(SPREAD, PaperRight(left) + Heading(story.contents, {PAGE.x * 1.5f, 250}, 64, "#5b3f8c"));
    Paste(spread, Emoji("fox", 360), {PAGE.x / 2.0f, 820});
    return Cut(spread);
}

Picture TabsLayer(std::span<const Tab> tabs) {
    std::string drawn;
    for (const Tab& tab : tabs) {
        const Rect box = Pixels(tab.box);
        drawn += fmt::format(R"(<rect x="{:.0f}" y="{:.0f}" width="{:.0f}" height="{:.0f}" rx="40" fill="{}"/>)", box.x,
                             box.y, box.width, box.height, tab.colour);
        // The baseline is set 16 pixels below the tab's middle, so that the letters, which stand
        // on it, look centred.
        drawn += Heading(tab.label, {box.x + box.width / 2, box.y + box.height / 2 + 16}, 46, "#ffffff");
    }
    return Svg(SPREAD, drawn);
}

// Tabs are numbered from 1 in the order of the list. On the contents and ending pages this equals
// the id of the tab's button less the id of the page (201 - 200 = 1), so the list and those ids
// must keep the same order.
Picture ButtonMap(std::span<const Tab> tabs) {
    Picture map(SPREAD.x, SPREAD.y, {});
    for (size_t i = 0; i < tabs.size(); ++i) NumberButton(map, tabs[i].box, static_cast<int>(i) + 1);
    return map;
}

Spread EndingSpread(const PopupStory& story) {
    // The pond comes after the hills to lie on top of them, and sits in the left body, so the
    // paper would cover anything of it past the fold.
    const std::string left = Stars(PAGE, 30, 0.5f) + Hills(PAGE.x, PAGE.y, 860, "#3f7c45") +
                             R"(<ellipse cx="384" cy="1010" rx="300" ry="80" fill="#2b4d8f"/>)";
    Picture spread = Svg(SPREAD, PaperRight(left) + Heading(story.theEnd, {PAGE.x * 1.5f, 330}, 96, "#5b3f8c"));
    Paste(spread, Emoji("full-moon-face", 240), {250, 260});
    Paste(spread, Emoji("fox", 300), {470, 840});
    Paste(spread, Emoji("sparkles", 140), {PAGE.x * 1.5f, 470});
    return Cut(spread);
}

Picture NoWords() {
    return Picture(4, 4, {});
}

Picture HudButton(std::string_view icon, bool pressed) {
    // Built once, on the first call. The keys are views of string literals, so they stay valid.
    static const std::map<std::string_view, const char*> ICONS{
        {"next", R"(<path d="M104 72 L164 128 L104 184" fill="none" stroke="#fff" stroke-width="26" )"
                 R"(stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"previous", R"(<path d="M152 72 L92 128 L152 184" fill="none" stroke="#fff" stroke-width="26" )"
                     R"(stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"contents", R"(<g stroke="#fff" stroke-width="22" stroke-linecap="round"><path d="M80 88 H176"/>)"
                     R"(<path d="M80 128 H176"/><path d="M80 168 H176"/></g>)"},
        {"home", R"(<path d="M64 132 L128 72 L192 132 M88 116 V188 H168 V116" fill="none" stroke="#fff" )"
                 R"(stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>)"}};
    const auto found = ICONS.find(icon);
    // An unknown name stops the build here instead of giving a button without an icon.
    if (found == ICONS.end()) throw std::invalid_argument(fmt::format("no button icon \"{}\"", icon));
    // Pressed, the button sinks: darker and a little smaller, with no shadow under it.
    const std::string face = pressed ? R"(<circle cx="128" cy="132" r="104" fill="#c8641a"/>)"
                                     : R"(<circle cx="128" cy="140" r="112" fill="#7a3d12" opacity="0.45"/>)"
                                       R"(<circle cx="128" cy="128" r="112" fill="#f28c28"/>)";
    // The scaling applies before the shift, so the icon's middle at (128, 128) moves to about
    // (127.6, 131.6), close to the middle of the sunken face at (128, 132).
    return Svg({256, 256},
               face + (pressed ? fmt::format(R"(<g transform='translate(6 10) scale(0.95)'>{}</g>)", found->second)
                               : std::string(found->second)));
}

// `chapter` must be 0, 1 or 2, as it indexes the table unchecked. A figure's `side` is in pixels
// and `at` is its middle from the spread's top left.
Spread ChapterSpread(int chapter) {
    struct Placed {
        const char* emoji;
        int side;
        Vec2 at;
    };
    // The evening forest with no moon in its sky, the old oak with the owl in its branches, and the pond that holds
    // the moon while a cloud hides it above.
    static const std::vector<Placed> FIGURES[] = {
        {{"evergreen-tree", 300, {150, 660}},
         {"evergreen-tree", 220, {620, 700}},
         {"deciduous-tree", 240, {430, 690}},
         {"fox", 300, {380, 930}}},
        {{"deciduous-tree", 620, {360, 560}}, {"owl", 150, {420, 440}}, {"fox", 240, {600, 960}}},
        {{"cloud", 260, {540, 260}}, {"fox", 240, {170, 900}}, {"frog", 120, {640, 930}}}};
    std::string left = Stars(PAGE, 25, 0.45f) + Hills(PAGE.x, PAGE.y, 820, "#3f7c45");
    if (chapter == 2) {
        left += R"(<ellipse cx="430" cy="1010" rx="300" ry="90" fill="#2b4d8f"/>)"
                R"(<ellipse cx="430" cy="1000" rx="62" ry="24" fill="#fff3b0" opacity="0.9"/>)";
    }
    Picture spread = Svg(SPREAD, PaperRight(left));
    // Figures are pasted in the order of their list, so the later ones, such as the fox before the
    // trees, stand in front.
    for (const Placed& figure : FIGURES[chapter]) Paste(spread, Emoji(figure.emoji, figure.side), figure.at);
    return Cut(spread);
}

// Unlike the other spreads this is one scene across both pages, so the path, the pond and the
// title run over the fold and are divided only by the final Cut.
Spread GroundSpread(int chapter, const PopupStory& story) {
    static const char* const GRASS_TOP[] = {"#2f6b3a", "#3c7d3b", "#2f6b3a"};
    std::string body = fmt::format(R"({}<rect width="{}" height="{}" fill='url(#grass)'/>)",
                                   Gradient("grass", GRASS_TOP[chapter], "#6fae5a"), SPREAD.x, SPREAD.y);
    // A path runs through the forest, the oak stands in a clearing, and the pond fills the middle.
    if (chapter == 0)
        body += R"(<path d="M700 1152 C 760 800 640 500 820 0 L 900 0 C 740 500 860 800 840 1152 Z" fill="#b08a5a"/>)";
    if (chapter == 1) body += R"(<ellipse cx="520" cy="520" rx="380" ry="300" fill="#8fc76b"/>)";
    if (chapter == 2) {
        body += R"(<ellipse cx="820" cy="620" rx="520" ry="330" fill="#2b4d8f"/>)"
                R"(<ellipse cx="820" cy="600" rx="470" ry="285" fill="#3a67b0"/>)"
                R"(<ellipse cx="980" cy="560" rx="90" ry="40" fill="#fff3b0" opacity="0.85"/>)";
    }
    body += Heading(story.chapterTitles[chapter], {SPREAD.x / 2.0f, 1100}, 44, "#fff3c4");
    Picture spread = Svg(SPREAD, body);
    for (int i = 0; i < 6; ++i) {
        // Blossoms and herbs take turns, starting with a blossom, with their middles from 120 to
        // 1420 in steps of 260. At 90 pixels they end near 1025, above the title's baseline at
        // 1100.
        Paste(spread, Emoji(i % 2 ? "herb" : "blossom", 90), {120.0f + 260.0f * static_cast<float>(i), 980});
    }
    return Cut(spread);
}

ReadLayers ReadPageLayers(std::span<const Word> words, int listenNumber) {
    const Rect box = Pixels(TEXT_BOX);
    const KaraokeText set = SetKaraoke(words, {static_cast<int>(box.width), static_cast<int>(box.height)}, TEXT_PIXELS);
    // The text layer starts as clear ink and not clear black: only its alpha is written for the
    // words, so their soft edges have the ink's colour.
    ReadLayers layers{Picture(SPREAD.x, SPREAD.y, Color32(INK.r, INK.g, INK.b, 0)),
                      Picture(SPREAD.x, SPREAD.y, Color32(0, 0, 0, 0)), Picture(SPREAD.x, SPREAD.y, {}), set.timings};
    // The word map's rows count from the bottom, as the spread's do.
    const int left = static_cast<int>(box.x), bottom = SPREAD.y - static_cast<int>(box.y + box.height);
    const Bitmap& map = set.picture.Pixels();
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            const Color32 word = map.At(x, y);
            // The words layer keeps the map's pixels whole and the text layer takes just their
            // alpha, so the two match pixel for pixel and the lit word lies exactly on the printed
            // one.
            layers.words.Pixels().At(left + x, bottom + y) = word;
            layers.text.Pixels().At(left + x, bottom + y).a = word.a;
        }
    }
    const Rect listen = Pixels(ListenButton());
    Paste(layers.text, Emoji("speaker-high-volume", static_cast<int>(listen.width)), Middle(listen));
    // The icon and the touch area come from the same rectangle and must move together. The number
    // is the caller's, LISTEN for the read pages, which is also that button's id less the page's.
    NumberButton(layers.buttons, ListenButton(), listenNumber);
    return layers;
}

Picture Spark() {
    // The glow fades to nothing exactly at the circle's rim, so the spark shows no hard edge.
    return Svg({64, 64}, R"(<defs><radialGradient id="glow"><stop offset="0" stop-color="#fffbe0"/>)"
                         R"(<stop offset="0.35" stop-color="#ffe58a" stop-opacity="0.8"/>)"
                         R"(<stop offset="1" stop-color="#ffd34d" stop-opacity="0"/></radialGradient></defs>)"
                         R"(<circle cx="32" cy="32" r="32" fill='url(#glow)'/>)");
}

Picture Figure(const std::string& name, int side) {
    return Emoji(name, side);
}

}  // namespace BookBuilder::PopupArt
