/*
 * Answers questions about colours on the screen by capturing the frame and comparing its pixels.
 * Counting and measuring share PixelsOf, which scans the whole frame on each call.
 */
#include "support/pixels.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/io/files.h"
#include "engine/platform/screen.h"
#include "engine/render/image/image_codec.h"
#include "engine/render/screen_capture.h"

namespace {

bool IsNear(Color32 a, Color32 b, int tolerance) {
    // The channel that differs most decides, alpha included: with a tolerance of 3, 252 passes for
    // 255 and 251 does not.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= tolerance;
}

MATCHER_P2(IsNearColor, expected, tolerance, "") {
    return IsNear(arg, expected, tolerance);
}

std::vector<Vec2> PixelsOf(Color32 color, int tolerance) {
    const Bitmap frame = FramePixels();
    std::vector<Vec2> found;
    const Color32* pixel = frame.Pixels().data();
    for (int y = 0, width = frame.Width(); y < frame.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            // The pointer has to advance for every pixel, matching or not, to stay in step with x
            // and y.
            if (IsNear(*pixel++, color, tolerance)) found.emplace_back(x, y);
        }
    }
    return found;
}

}  // namespace

Bitmap FramePixels() {
    return CaptureScreenBitmap();
}

Color32 PixelAt(Vec2 point) {
    // Fails the test and returns a zero colour instead of reading outside the bitmap.
    if (!Rect::Between({}, Screen::Size()).Contains(point)) {
        ADD_FAILURE() << "The point " << point.x << ", " << point.y << " is off the screen";
        return {};
    }
    return FramePixels().At(ToInt(point.x), ToInt(point.y));
}

Color32 PixelAtFraction(float x, float y) {
    const Vec2 size = Screen::Size();
    // A fraction of 1 would lie one past the last pixel: at a width of 320 it is brought back to
    // 319.
    return PixelAt(glm::min(Vec2(x, y) * size, size - 1.0f));
}

void SaveFrame(const std::string& pngPath) {
    Files::Write(pngPath, EncodePng(FramePixels()));
}

testing::Matcher<Color32> IsColor(Color expected, int tolerance) {
    return IsNearColor(Color32(expected), tolerance);
}

int CountPixels(Color color, int tolerance) {
    return static_cast<int>(PixelsOf(color, tolerance).size());
}

Rect AreaOf(Color color, int tolerance) {
    const std::vector<Vec2> pixels = PixelsOf(color, tolerance);
    // With no pixels there is no first one to start from.
    if (pixels.empty()) return {};
    Vec2 min = pixels.front(), max = min;
    for (Vec2 pixel : pixels) {
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    // A pixel's position is its lower corner, so one more reaches its far edge: a single pixel at
    // (5, 7) gives a 1 x 1 rectangle.
    return Rect::Between(min, max + 1.0f);
}

void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}
