/*
 * Draws the pictures of the games book in code: rooms, jigsaw scenes, game boards, cards,
 * colouring parts, menu tiles, buttons and sample screenshots. Small helpers build a Shape, a
 * distance function with the low and high corners of its bounds, and a Painter fills or outlines
 * shapes on the Picture it was made with. Later calls cover earlier ones, so the order of calls
 * within a picture is its order from back to front. Coordinates are pixels with y growing upwards,
 * and Draw places a picture by its lower left corner. The only state kept here between calls is
 * the constant table in ColouringPart.
 */
#include "builder/library/games_book_art.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "builder/art/emoji.h"
#include "builder/art/svg.h"
#include "builder/library/games_book.h"
#include "builder/library/painter.h"
#include "builder/site/site_art.h"

namespace BookBuilder::GamesArt {
namespace {

constexpr Color32 CLEAR{0, 0, 0, 0}, INK{60, 48, 56, 255}, WHITE{255, 255, 255, 255}, CREAM{255, 248, 232, 255};
constexpr Color32 SKY_LOW{200, 232, 250, 255}, SKY_HIGH{120, 190, 240, 255}, SUN{255, 214, 80, 255};
constexpr Color32 GRASS{132, 200, 110, 255}, HILL{100, 178, 96, 255}, WOOD{200, 150, 100, 255};
constexpr Color32 WOOD_DARK{170, 120, 80, 255}, RED{236, 98, 92, 255}, BLUE{100, 160, 230, 255};
constexpr Color32 YELLOW{255, 206, 84, 255}, PINK{246, 150, 180, 255};
constexpr Color32 PURPLE{170, 130, 220, 255}, WATER{110, 190, 240, 255}, PIPE{150, 160, 176, 255};
constexpr Color32 HEDGE{86, 160, 90, 255}, PATH{240, 222, 180, 255};
constexpr Color32 BUTTON_FACE{255, 250, 240, 255}, BUTTON_PRESSED{236, 220, 190, 255};

// The drawing functions place most things at fixed pixels that suit these sizes, such as the
// button symbols around (64, 66), so changing a size here means moving those too.
constexpr IntVec2 PAGE{1040, 462}, BOARD{1024, 768}, CARD{256, 256}, BUTTON{128, 128};

/// A star of `points` points around `centre`.
Shape Star(Vec2 centre, float outer, float inner, int points) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // The corners go round in steps of half a point, outer and inner by turns, from straight
        // up. With 5 points there are 10 corners, 36 degrees apart: 90 degrees at the outer
        // radius, 126 at the inner, and so on.
        const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / points);
        const float radius = i % 2 ? inner : outer;
        corners.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return Polygon(std::move(corners));
}

// Two circles make the lobes and a triangle pointing down makes the rest. With size 90 the lobes
// have radius 27 and the tip is 49.5 below the centre.
Shape Heart(Vec2 centre, float size) {
    const float r = size * 0.3f;
    const Shape left = Circle(centre + Vec2(-r * 0.95f, r * 0.6f), r),
                right = Circle(centre + Vec2(r * 0.95f, r * 0.6f), r);
    const Shape tip = Polygon(
        {centre + Vec2(-r * 1.88f, r * 0.3f), centre + Vec2(r * 1.88f, r * 0.3f), centre + Vec2(0, -size * 0.55f)});
    // The parts are captured by value because the returned shape outlives this function. The
    // bounds are wider than the heart, which reaches only about 0.59 of the size to each side.
    return {[=](Vec2 point) { return std::min({left.distance(point), right.distance(point), tip.distance(point)}); },
            centre - size, centre + size};
}

// Joins shapes into one, so that an outline runs around the whole and not around each part. The
// list must hold at least one shape, since the bounds and the distance both start from the first.
Shape Union(std::vector<Shape> shapes) {
    Vec2 low = shapes.front().low, high = shapes.front().high;
    for (const Shape& shape : shapes) {
        low = glm::min(low, shape.low);
        high = glm::max(high, shape.high);
    }
    // The bounds are worked out before this point because the list is moved into the function
    // here. The distance to the whole is the distance to its nearest part.
    return {[shapes = std::move(shapes)](Vec2 point) {
                float nearest = shapes.front().distance(point);
                for (const Shape& shape : shapes) nearest = std::min(nearest, shape.distance(point));
                return nearest;
            },
            low, high};
}

Shape Cloud(Vec2 centre, float size) {
    return Union({Circle(centre + Vec2(-size * 0.5f, 0), size * 0.35f),
                  Circle(centre + Vec2(0, size * 0.15f), size * 0.45f),
                  Circle(centre + Vec2(size * 0.5f, 0), size * 0.32f),
                  RoundBox(centre + Vec2(0, -size * 0.15f), Vec2(size * 1.4f, size * 0.4f), size * 0.2f)});
}

// The petals' centres are half the size out and their radius is 0.36 of it, so neighbours overlap
// but a gap stays in the middle. Blossom covers that gap, which reaches about 0.2 of the size,
// with a disc of 0.28.
Shape Flower(Vec2 centre, float size) {
    std::vector<Shape> petals;
    for (int i = 0; i < 5; ++i) {
        const float angle = std::numbers::pi_v<float> * 2 * i / 5;
        petals.push_back(Circle(centre + size * 0.5f * Vec2(std::cos(angle), std::sin(angle)), size * 0.36f));
    }
    return Union(std::move(petals));
}

// The inner radius of the star is more than the disc's, so a pale ring shows between the disc and
// the rays.
void Sun(Painter& painter, Vec2 centre, float radius) {
    painter.Fill(Star(centre, radius * 1.5f, radius * 1.1f, 12), {255, 230, 140, 255})
        .Fill(Circle(centre, radius), SUN);
}

// Each hill is the top of a huge circle whose centre is below the picture. With height 300 the
// tops are at 360 and 375, and the flat grass, painted last, covers everything up to 300. The
// grass is 4 wider than the picture so that its side edges fall outside.
void Hills(Painter& painter, IntVec2 size, float height) {
    const float w = static_cast<float>(size.x);
    painter.Fill(Circle({w * 0.2f, -w * 0.6f + height * 1.2f}, w * 0.6f), HILL)
        .Fill(Circle({w * 0.85f, -w * 0.7f + height * 1.25f}, w * 0.7f), HILL)
        .Fill(RoundBox({w / 2, height / 2}, {w + 4, height}, 0), GRASS);
}

// The point given is the middle of the flower, and the stem hangs two sizes below it. The stem is
// painted first so that the petals cover its upper end.
void Blossom(Painter& painter, Vec2 at, float size, Color32 petals) {
    painter.Fill(RoundBox(at - Vec2(0, size), {size * 0.15f, size * 2}, size * 0.07f), HILL)
        .Fill(Flower(at, size), petals)
        .Fill(Circle(at, size * 0.28f), YELLOW);
}

// Paints the shadow and the round face, then lets the caller's function add its symbol on top. The
// face is centred at (64, 66), a little above the shadow, so symbols belong around that point and
// not around the picture's middle.
Picture Button(Color32 face, const std::function<void(Painter&)>& symbol) {
    Picture picture(BUTTON.x, BUTTON.y, CLEAR);
    Painter painter(picture);
    painter.Fill(Circle({64, 60}, 58), {0, 0, 0, 40}).Outlined(Circle({64, 66}, 54), face, INK, 4);
    symbol(painter);
    return picture;
}

Color32 Face(bool pressed) {
    return pressed ? BUTTON_PRESSED : BUTTON_FACE;
}

}  // namespace

// Paints the wall, the floor over the lowest 30% and two windows. MenuRoom and Screenshot build on
// the result, so a change here shows in them as well.
Picture Room(Color32 wall) {
    Picture picture(PAGE.x, PAGE.y, wall);
    Painter painter(picture);
    const float floor = PAGE.y * 0.3f;
    painter.Fill(RoundBox({PAGE.x / 2.0f, floor / 2}, {PAGE.x + 4.0f, floor}, 0), WOOD);
    for (int plank = 1; plank < 12; ++plank) {
        painter.Fill(RoundBox({PAGE.x * plank / 12.0f, floor / 2}, {3, floor}, 1), WOOD_DARK);
    }
    // The skirting goes on after the planks because it hides the upper ends of the lines between
    // them.
    painter.Fill(RoundBox({PAGE.x / 2.0f, floor}, {PAGE.x + 4.0f, 10}, 0), CREAM);
    // A window at each side, so that the middle stays free for what the page is about.
    for (const float x : {PAGE.x * 0.09f, PAGE.x * 0.91f}) {
        const Vec2 centre{x, PAGE.y * 0.66f};
        // The bars come after the cloud, so that the cloud seems to be outside the window.
        painter.Outlined(RoundBox(centre, {120, 150}, 10), SKY_LOW, CREAM, 10)
            .Fill(Cloud(centre + Vec2(-10, 25), 50), WHITE)
            .Fill(RoundBox(centre, {6, 150}, 2), CREAM)
            .Fill(RoundBox(centre, {120, 6}, 2), CREAM);
    }
    return picture;
}

Picture MenuRoom() {
    Picture picture = Room({255, 226, 200, 255});
    Painter painter(picture);
    painter.Fill(RoundBox({PAGE.x / 2.0f, PAGE.y * 0.8f}, {PAGE.x * 0.4f, 12}, 6), WOOD_DARK);
    const char* const toys[] = {"teddy-bear", "kite", "balloon", "rainbow"};
    for (int i = 0; i < 4; ++i) {
        // The 42 is half of an emoji's 84, which centres it on its place along the shelf. The toys
        // start at 373, just under the shelf's upper edge at 375.6, so they stand on it with no
        // gap, and end at 457, inside the page's 462.
        picture.Draw(Emoji(toys[i], 84),
                     {static_cast<int>(PAGE.x * (0.34f + 0.1f * i)) - 42, static_cast<int>(PAGE.y * 0.8f) + 4});
    }
    return picture;
}

Picture Title(const std::string& name) {
    // A letter of Comfortaa, a Cyrillic one above all, is up to 0.7 of the size wide: a longer name gets smaller
    // letters, so that the picture's edges do not cut it.
    const auto letters = std::ranges::count_if(name, [](char c) { return (c & 0xC0) != 0x80; });
    // The count skips UTF-8 continuation bytes, so a Cyrillic letter of two bytes counts once.
    // Nine letters would allow 142 and get the limit of 130; ten get 128 and twenty get 64.
    // Counting at least one letter keeps an empty name from dividing by zero.
    const int size =
        std::min(130, static_cast<int>(900 / (0.7 * static_cast<double>(std::max<ptrdiff_t>(letters, 1)))));
    // The picture is as big as the view box, so one unit is one pixel. The white stroke is painted
    // under the fill, otherwise its 22 units would eat into the letters.
    return RenderSvg(fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 200">)~"
                                 R"~(<text x="500" y="150" font-family="Comfortaa" font-weight="bold" font-size="{}" )~"
                                 R"~(text-anchor="middle" fill="#f06a60" stroke="#ffffff" stroke-width="22" )~"
                                 R"~(stroke-linejoin="round" paint-order="stroke">{}</text></svg>)~",
                                 size, SvgText(name)),
                     {1000, 200});
}

// Shrinks or stretches the picture to 384 wide, keeps its proportions and sets it in a wooden
// border. A board of 1024 by 768 becomes 384 by 288 and the whole frame 432 by 336. The source
// must not be empty, as its width is a divisor.
Picture Frame(const Picture& inside) {
    const Bitmap& source = inside.Pixels();
    constexpr int BORDER = 24;
    const int width = 384, height = width * source.Height() / source.Width();
    Picture picture(width + 2 * BORDER, height + 2 * BORDER, CLEAR);
    Painter(picture).Outlined(RoundBox(Vec2(picture.Pixels().Size()) / 2.0f, Vec2(picture.Pixels().Size()) - 8.0f, 12),
                              WOOD, INK, 4);
    Bitmap& target = picture.Pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Takes the nearest source pixel with no smoothing. Multiplying before dividing keeps
            // the integer arithmetic exact enough and the index inside the source: x 383 of 384
            // reads column 1021 of 1024. The pixel replaces the wood and is not blended with it.
            target.At(x + BORDER, y + BORDER) = source.At(x * source.Width() / width, y * source.Height() / height);
        }
    }
    return picture;
}

Picture Meadow() {
    Picture picture = Sky(BOARD, SKY_LOW, SKY_HIGH);
    Painter painter(picture);
    Sun(painter, {830, 620}, 70);
    painter.Fill(Cloud({240, 640}, 150), WHITE).Fill(Cloud({560, 560}, 110), WHITE);
    Hills(painter, BOARD, 300);
    painter.Outlined(RoundBox({330, 330}, {260, 200}, 6), {250, 200, 150, 255}, INK, 5)
        .Outlined(Polygon({{180, 420}, {480, 420}, {330, 560}}), RED, INK, 5)
        .Outlined(RoundBox({330, 290}, {70, 120}, 8), BLUE, INK, 4)
        .Outlined(RoundBox({250, 360}, {60, 60}, 6), SKY_LOW, INK, 4)
        .Outlined(RoundBox({410, 360}, {60, 60}, 6), SKY_LOW, INK, 4);
    painter.Fill(RoundBox({760, 320}, {40, 180}, 12), WOOD_DARK).Fill(Circle({760, 440}, 110), HILL);
    const Color32 petals[] = {PINK, YELLOW, PURPLE, RED, WHITE};
    // The blossoms stand 100 apart at heights of 90, 130 and 170 by turns. The colours repeat
    // after five, so the second half of the row matches the first.
    for (int i = 0; i < 10; ++i) Blossom(painter, {60.0f + i * 100.0f, 90.0f + (i % 3) * 40.0f}, 26, petals[i % 5]);
    return picture.Draw(Emoji("butterfly", 110), {560, 200}).Draw(Emoji("snail", 90), {880, 60});
}

Picture Pond() {
    Picture picture = Sky(BOARD, SKY_LOW, SKY_HIGH);
    Painter painter(picture);
    Sun(painter, {170, 640}, 60);
    Hills(painter, BOARD, 420);
    painter.Outlined(Circle({512, 250}, 300), WATER, {90, 160, 210, 255}, 12);
    // The water circle reaches below the picture, from -50 to 550, and this band of grass cuts it
    // off at 180 to make the near bank. It has to follow the water and precede the reeds that grow
    // on it.
    painter.Fill(RoundBox({512, 90}, {1100, 180}, 0), GRASS);
    for (int i = 0; i < 6; ++i) {
        painter.Fill(RoundBox({130.0f + i * 150.0f, 150.0f}, {10, 120}, 5), HILL)
            .Fill(RoundBox({130.0f + i * 150.0f, 215.0f}, {22, 50}, 11), WOOD_DARK);
    }
    return picture.Draw(Emoji("duck", 280), {380, 170}).Draw(Emoji("frog", 150), {120, 300});
}

Picture CardBack() {
    Picture picture(CARD.x, CARD.y, CLEAR);
    Painter painter(picture);
    painter.Outlined(RoundBox({128, 128}, {236, 236}, 28), PURPLE, WHITE, 8);
    for (int x = 0; x < 4; ++x) {
        // The stars' centres run from 50 to 206 in steps of 52, which is even around the card's
        // middle at 128.
        for (int y = 0; y < 4; ++y)
            painter.Fill(Star({50.0f + x * 52, 50.0f + y * 52}, 14, 6, 5), {200, 170, 240, 255});
    }
    return picture;
}

Picture CardFace(const std::string& face) {
    Picture picture(CARD.x, CARD.y, CLEAR);
    Painter(picture).Outlined(RoundBox({128, 128}, {236, 236}, 28), CREAM, PURPLE, 8);
    // An emoji of 176 with 40 on each side fills the card's 256 exactly, so a new size needs a new
    // offset.
    return picture.Draw(Emoji(face, 176), {40, 40});
}

Picture CardFan() {
    Picture picture(384, 300, CLEAR);
    Painter painter(picture);
    const Color32 faces[] = {PURPLE, CREAM, PURPLE};
    for (int i = 0; i < 3; ++i) {
        const float angle = (i - 1) * 0.35f;
        const Vec2 centre{192 + (i - 1) * 90.0f, 150 - std::abs(i - 1) * 15.0f};
        // These are half the card's width and half its height, turned by the same angle, so adding
        // and subtracting them gives the four corners of a card of 140 by 200.
        const Vec2 across = Vec2(std::cos(angle), std::sin(angle)) * 70.0f,
                   up = Vec2(-std::sin(angle), std::cos(angle)) * 100.0f;
        painter.Outlined(
            Polygon({centre - across - up, centre + across - up, centre + across + up, centre - across + up}), faces[i],
            INK, 4);
    }
    // The heart waits until the loop is done because the right card covers part of the middle one,
    // where the heart lies.
    painter.Fill(Heart({192, 150}, 90), RED);
    return picture;
}

// The picture starts as all hedge and each cell that is not "#" is cleared to path, so letters
// such as "K" or "D" leave no mark here. There must be at least one row, and no row may be shorter
// than the first, which sets the number of columns.
Picture Maze(const std::vector<std::string>& rows) {
    Picture picture(BOARD.x, BOARD.y, HEDGE);
    Painter painter(picture);
    const int count = static_cast<int>(rows.size()), columns = static_cast<int>(rows.front().size());
    const Vec2 cell{static_cast<float>(BOARD.x) / columns, static_cast<float>(BOARD.y) / count};
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Rows count from the top but y grows upwards, so the row is turned over. With 12 rows
            // a cell is 64 high, row 0 has its centre at 736 and row 11 at 32.
            const Vec2 centre{(column + 0.5f) * cell.x, (count - row - 0.5f) * cell.y};
            if (rows[row][column] == '#') {
                painter.Fill(Circle(centre + Vec2(-cell.x * 0.2f, cell.y * 0.1f), cell.y * 0.28f), {110, 185, 110, 255})
                    .Fill(Circle(centre + Vec2(cell.x * 0.2f, -cell.y * 0.1f), cell.y * 0.24f), {110, 185, 110, 255});
            } else {
                // The 2 extra pixels make neighbouring path cells overlap, so no thin line of
                // hedge shows between them.
                painter.Fill(RoundBox(centre, cell + 2.0f, 0), PATH);
            }
        }
    }
    return picture;
}

Picture Mouse() {
    return Emoji("mouse", 128);
}

Picture Cheese() {
    return Emoji("cheese-wedge", 128);
}

Picture Pipes(int columns, int rows, const std::vector<IntVec2>& path) {
    // One flat colour under the pipes, so that a tile turned the wrong way shows only by its pipe.
    Picture picture(BOARD.x, BOARD.y, GRASS);
    Painter painter(picture);
    const Vec2 cell{static_cast<float>(BOARD.x) / columns, static_cast<float>(BOARD.y) / rows};
    // Row 0 of the path is at the bottom of the picture, unlike the rows of Maze, which start at
    // the top.
    const auto centre = [&](IntVec2 at) { return (Vec2(at) + 0.5f) * cell; };
    // Each step becomes a rounded bar that reaches 35 past both centres, so bars overlap at a bend
    // and join there. On a grid of 4 by 3, the step from (0, 0) to (1, 0) gives a bar of 326 by 70
    // around (256, 128). Steps must go straight across or up and down, as a slanting one would
    // fill a whole block.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 a = centre(path[i]), b = centre(path[i + 1]);
        const Vec2 middle = (a + b) / 2.0f, size = glm::abs(b - a) + 70.0f;
        painter.Outlined(RoundBox(middle, size, 35), PIPE, INK, 5);
    }
    // The water needs its own pass after all the pipes. In a single loop the next pipe's body and
    // outline would cover the water at each joint.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 a = centre(path[i]), b = centre(path[i + 1]);
        painter.Fill(RoundBox((a + b) / 2.0f, glm::abs(b - a) + 30.0f, 15), WATER);
    }
    // The tap at the start and the flower that the water reaches.
    painter.Outlined(RoundBox(centre(path.front()), {110, 110}, 20), RED, INK, 5);
    // The flower is centred across its cell but sits 20 pixels above the middle. The path needs at
    // least one cell, for the tap and the flower take its ends even when there is no step to draw.
    const IntVec2 flower = IntVec2(centre(path.back())) - IntVec2(80, 60);
    return picture.Draw(Emoji("sunflower", 160), flower);
}

Picture WateringCan() {
    // The handle goes behind the body, and its top stays inside the picture.
    Picture picture(256, 200, CLEAR);
    // The body comes last because it hides the lower half of the handle's ring and the root of the
    // spout.
    Painter(picture)
        .Outlined(Polygon({{170, 102}, {240, 162}, {250, 152}, {190, 82}}), BLUE, INK, 4)
        .Outlined(Cut(Circle({110, 138}, 50), Circle({110, 138}, 36)), BLUE, INK, 3)
        .Outlined(RoundBox({110, 72}, {150, 120}, 24), BLUE, INK, 4);
    return picture;
}

Picture ColouringPart(const std::string& shape) {
    // Each part has its picture's size and a function that builds its shape around a given point,
    // so the shape can be measured first and placed afterwards. The table is built once, on the
    // first call.
    static const std::map<std::string, std::pair<IntVec2, std::function<Shape(Vec2)>>> PARTS = {
        {"wall", {{320, 240}, [](Vec2 c) { return RoundBox(c, {300, 220}, 8); }}},
        {"roof",
         {{384, 200}, [](Vec2 c) { return Polygon({c + Vec2(-180, -88), c + Vec2(180, -88), c + Vec2(0, 88)}); }}},
        {"door", {{96, 160}, [](Vec2 c) { return RoundBox(c, {76, 140}, 30); }}},
        {"window", {{96, 96}, [](Vec2 c) { return RoundBox(c, {76, 76}, 10); }}},
        {"sun", {{200, 200}, [](Vec2 c) { return Star(c, 92, 66, 12); }}},
        {"crown", {{256, 224}, [](Vec2 c) { return Cloud(c, 140); }}},
        {"trunk", {{80, 200}, [](Vec2 c) { return RoundBox(c, {52, 184}, 12); }}},
        {"cloud", {{256, 160}, [](Vec2 c) { return Cloud(c, 140); }}},
    };
    constexpr float RIM = 6;
    const auto found = PARTS.find(shape);
    if (found == PARTS.end()) throw std::invalid_argument("the colouring page has no " + shape);
    const auto& [size, make] = found->second;
    // A part is centred by its outline, not by the point it is built around, and must fit its picture whole: a
    // picture's edge would cut it flat.
    const Shape around = make(Vec2(0));
    // The rim is allowed for on both sides with one spare pixel each. The roof is 360 by 176 and
    // needs 374 by 190, which fits its 384 by 200. A failure here means that an entry of the table
    // is wrong, not the caller's name.
    if (glm::any(glm::greaterThan(around.high - around.low + 2 * (RIM + 1), Vec2(size))))
        throw std::logic_error("the colouring page's " + shape + " is bigger than its picture");
    Picture picture(size.x, size.y, CLEAR);
    // Subtracting the middle of the bounds puts the outline in the centre. The cloud of 140
    // reaches 84 up and 49 down, so it is built 17.5 below the picture's middle.
    Painter(picture).Outlined(make(Vec2(size) / 2.0f - (around.low + around.high) / 2.0f), WHITE, INK, RIM);
    return picture;
}

Picture Paper() {
    Picture picture(680, 400, CLEAR);
    Painter(picture)
        .Fill(RoundBox({344, 194}, {660, 380}, 12), {0, 0, 0, 40})
        .Outlined(RoundBox({340, 200}, {660, 380}, 12), CREAM, {220, 200, 170, 255}, 4)
        .Outlined(Circle({340, 370}, 12), RED, INK, 3);
    return picture;
}

Picture PaintPot(Color32 paint) {
    Picture picture(128, 128, CLEAR);
    // The paint's disc goes over the pot's upper edge to look like an open top, and the highlight
    // is half transparent so that the paint's colour shows through.
    Painter(picture)
        .Outlined(RoundBox({64, 50}, {96, 80}, 16), CREAM, INK, 4)
        .Outlined(Circle({64, 88}, 40), paint, INK, 4)
        .Fill(Circle({52, 98}, 10), {255, 255, 255, 120});
    return picture;
}

Picture MenuTile(const std::string& game) {
    Picture picture(CARD.x, CARD.y, CLEAR);
    Painter painter(picture);
    const std::map<std::string, Color32> colours = {{"puzzle", {255, 190, 120, 255}},
                                                    {"pairs", {200, 170, 240, 255}},
                                                    {"maze", {160, 215, 140, 255}},
                                                    {"pipes", {150, 205, 245, 255}},
                                                    {"colouring", {250, 170, 190, 255}}};
    const auto colour = colours.find(game);
    // An unknown game stops here, before the symbols are chosen. That is why the last branch below
    // can take "colouring" without a test.
    if (colour == colours.end()) throw std::invalid_argument("the menu has no tile for " + game);
    painter.Fill(RoundBox({128, 120}, {230, 230}, 40), {0, 0, 0, 40})
        .Outlined(RoundBox({128, 132}, {226, 226}, 40), colour->second, WHITE, 8);
    const Vec2 middle{128, 132};
    if (game == "puzzle") {
        // The box and its two knobs are joined first, so that the outline follows the jigsaw piece
        // and does not cross it where the parts meet.
        painter.Outlined(Union({RoundBox(middle, {110, 110}, 10), Circle(middle + Vec2(55, 0), 24),
                                Circle(middle + Vec2(0, 55), 24)}),
                         RED, INK, 5);
    } else if (game == "pairs") {
        painter.Outlined(RoundBox(middle + Vec2(-30, 0), {80, 110}, 12), PURPLE, INK, 4)
            .Outlined(RoundBox(middle + Vec2(30, 0), {80, 110}, 12), CREAM, INK, 4)
            .Fill(Heart(middle + Vec2(30, 0), 60), RED);
    } else if (game == "maze") {
        painter.Outlined(Cut(RoundBox(middle, {140, 140}, 16), RoundBox(middle, {100, 100}, 8)), HEDGE, INK, 4)
            .Fill(Circle(middle, 22), YELLOW);
    } else if (game == "pipes") {
        painter
            .Outlined(
                Union({RoundBox(middle + Vec2(0, 30), {140, 40}, 20), RoundBox(middle + Vec2(50, -10), {40, 120}, 20)}),
                PIPE, INK, 4)
            .Fill(Circle(middle + Vec2(50, -70), 14), WATER);
    } else {
        painter.Outlined(Circle(middle + Vec2(-35, 20), 30), RED, INK, 4)
            .Outlined(Circle(middle + Vec2(35, 20), 30), YELLOW, INK, 4)
            .Outlined(Circle(middle + Vec2(0, -35), 30), BLUE, INK, 4);
    }
    return picture;
}

Picture Screenshot(int n, IntVec2 size) {
    using SiteArt::Scaled;
    // The height is three quarters of the screenshot's and the width keeps the board's 4 to 3. For
    // 1600 by 900 that is 900 by 675.
    const int high = size.y * 3 / 4, wide = high * 4 / 3;
    const IntVec2 middle = size / 2;
    // 0 shows the framed jigsaws, 1 the maze, and any other number the memory cards.
    if (n == 0) {
        Picture shot = Scaled(Room({250, 214, 170, 255}), size);
        const Picture meadow = Frame(Meadow()), pond = Frame(Pond());
        // The divisions are integer ones, so each percentage multiplies before it divides; 45 /
        // 100 alone would be 0. At 1600 wide the big frame is 720 wide and, from the frame's 432
        // by 336, 560 high.
        const IntVec2 big(size.x * 45 / 100, size.x * 45 / 100 * meadow.Pixels().Height() / meadow.Pixels().Width());
        const IntVec2 small(size.x * 30 / 100, size.x * 30 / 100 * pond.Pixels().Height() / pond.Pixels().Width());
        return shot.Draw(Scaled(meadow, big), {size.x * 4 / 100, middle.y - big.y / 2})
            .Draw(Scaled(pond, small), {size.x * 62 / 100, middle.y - small.y / 2});
    }
    if (n == 1) {
        Picture shot = Scaled(Room({200, 232, 190, 255}), size);
        Picture board = Maze(GamesBookMaze());
        // The mouse and the cheese are drawn on the full board, so they shrink along with it
        // below. Their places are fixed pixels and not looked up in the rows, so they must be
        // moved by hand if the maze changes.
        board.Draw(Emoji("mouse", 110), {10, 650}).Draw(Emoji("cheese-wedge", 100), {392, 140});
        return shot.Draw(Scaled(board, {wide, high}), middle - IntVec2(wide, high) / 2);
    }
    Picture shot = Scaled(Room({214, 200, 245, 255}), size);
    const int side = high / 2 - high / 20;
    for (int i = 0; i < 6; ++i) {
        const Picture card = i % 2 ? CardBack() : CardFace(CARD_FACES[i]);
        // Three columns and two rows, the first row at the bottom, with a step of 1.1 sides. With
        // high 675 a side is 304 and a step 334, so the lower cards end at the middle and the
        // upper ones start 30 above it.
        const IntVec2 at = middle + IntVec2((i % 3 - 1) * side * 11 / 10 - side / 2, (i / 3) * side * 11 / 10 - side);
        shot.Draw(Scaled(card, {side, side}), at);
    }
    return shot;
}

Picture ArrowButton(bool right, bool pressed) {
    return Button(Face(pressed), [right](Painter& painter) {
        // The sign mirrors the arrow around x 64: the right one runs from 46 to its tip at 88, the
        // left one from 82 to 40.
        const float s = right ? 1 : -1;
        painter.Fill(Polygon({{64 - 18 * s, 36}, {64 - 18 * s, 96}, {64 + 24 * s, 66}}), INK);
    });
}

Picture HomeButton(bool pressed) {
    return Button(Face(pressed), [](Painter& painter) {
        painter.Fill(Polygon({{30, 68}, {98, 68}, {64, 100}}), INK).Fill(RoundBox({64, 54}, {50, 36}, 4), INK);
    });
}

Picture CloseButton(bool pressed) {
    // Only the unpressed face differs from the other buttons, by being red; pressed, it takes
    // their colour.
    return Button(pressed ? BUTTON_PRESSED : Color32{250, 120, 110, 255}, [](Painter& painter) {
        painter.Fill(Polygon({{42, 40}, {50, 32}, {88, 84}, {80, 92}}), WHITE)
            .Fill(Polygon({{80, 32}, {88, 40}, {50, 92}, {42, 84}}), WHITE);
    });
}

Picture ExitButton(bool pressed) {
    return Button(Face(pressed), [](Painter& painter) {
        painter.Fill(Polygon({{40, 66}, {66, 92}, {66, 40}}), INK).Fill(RoundBox({76, 66}, {36, 20}, 4), INK);
    });
}

}  // namespace BookBuilder::GamesArt
