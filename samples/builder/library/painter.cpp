/*
 * Turns shapes into smooth-edged pixels. A shape is a distance function with a bounding box, and
 * Grown and Cut wrap the functions of existing shapes in new ones. The painter samples the
 * distance at pixel centres in and just around the box, makes a coverage from it and leaves the
 * mixing to Blend. Calls paint over what earlier calls left, so their order is the order of the
 * layers.
 */
#include "builder/library/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace BookBuilder {
namespace {

float SegmentDistance(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 edge = b - a, offset = point - a;
    const float along = std::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    return glm::length(offset - edge * along);
}

Color Mix(Color a, Color b, float k) {
    return a * (1 - k) + b * k;
}

}  // namespace

Shape Circle(Vec2 centre, float radius) {
    return {[=](Vec2 point) { return glm::length(point - centre) - radius; }, centre - radius, centre + radius};
}

// Measures to an inner box that is smaller by `radius` on each side, then takes `radius` off. For
// a size of 10 by 6 and a radius of 1, `half` is (4, 2); a point 7 to the right of the centre
// gives q = (3, -2) and 3 + 0 - 1 = 2, as the edge lies at 5.
Shape RoundBox(Vec2 centre, Vec2 size, float radius) {
    const Vec2 half = size / 2.0f - radius;
    return {[=](Vec2 point) {
                const Vec2 q = glm::abs(point - centre) - half;
                return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            },
            centre - size / 2.0f, centre + size / 2.0f};
}

Shape Polygon(std::vector<Vec2> corners) {
    Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const Vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {
        [corners = std::move(corners)](Vec2 point) {
            float nearest = std::numeric_limits<float>::max();
            bool inside = false;
            // `j` trails `i` by one corner, starting at the last, so the closing edge is counted
            // too. Each edge crossed by a ray to the right flips `inside`; the test that the ends
            // lie on different sides of point.y also keeps level edges out of the division.
            for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const Vec2 a = corners[i], b = corners[j];
                nearest = std::min(nearest, SegmentDistance(point, a, b));
                if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
                    inside = !inside;
                }
            }
            return inside ? -nearest : nearest;
        },
        low, high};
}

Shape Grown(Shape shape, float width) {
    return {[inner = std::move(shape.distance), width](Vec2 point) { return inner(point) - width; }, shape.low - width,
            shape.high + width};
}

// The box of `a` is enough, since taking `b` away can't reach beyond it.
Shape Cut(Shape a, Shape b) {
    return {[first = std::move(a.distance), second = std::move(b.distance)](Vec2 point) {
                return std::max(first(point), -second(point));
            },
            a.low, a.high};
}

Painter& Painter::Fill(const Shape& shape, Color32 color) {
    // Coverage reaches half a pixel past the edge, so the box is widened by a pixel before it is
    // clipped to the bitmap.
    const int left = std::max(0, static_cast<int>(std::floor(shape.low.x)) - 1);
    const int bottom = std::max(0, static_cast<int>(std::floor(shape.low.y)) - 1);
    const int right = std::min(bitmap.Width() - 1, static_cast<int>(std::ceil(shape.high.x)) + 1);
    const int top = std::min(bitmap.Height() - 1, static_cast<int>(std::ceil(shape.high.y)) + 1);
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            // A pixel is covered as far as the edge passes through it.
            const float coverage = std::clamp(0.5f - shape.distance({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
            if (coverage > 0) Blend(x, y, color, coverage);
        }
    }
    return *this;
}

// The grown shape goes down first and the shape itself covers its middle, so the rim lies wholly
// outside the shape.
Painter& Painter::Outlined(const Shape& shape, Color32 color, Color32 ink, float rim) {
    return Fill(Grown(shape, rim), ink).Fill(shape, color);
}

Painter& Painter::Gradient(const Shape& shape, Color32 bottom, Color32 top) {
    // At least 1, so that a picture of a single row doesn't divide by zero.
    const float height = static_cast<float>(std::max(1, bitmap.Height() - 1));
    for (int y = 0; y < bitmap.Height(); ++y) {
        const Color32 row = Mix(Color(bottom), Color(top), static_cast<float>(y) / height);
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (y < shape.low.y - 1 || y > shape.high.y + 1 || x < shape.low.x - 1 || x > shape.high.x + 1) continue;
            const float coverage = std::clamp(0.5f - shape.distance({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
            if (coverage > 0) Blend(x, y, row, coverage);
        }
    }
    return *this;
}

void Painter::Blend(int x, int y, Color32 color, float coverage) {
    Color32& pixel = bitmap.At(x, y);
    const Color source(color), below(pixel);
    const float alpha = source.a * coverage, left = below.a * (1 - alpha), total = alpha + left;
    if (total <= 0) return;
    // Dividing by `total` returns the colours to straight alpha: red at alpha 0.5 over a clear
    // pixel gives 1 * 0.5 / 0.5, still full red, with alpha 0.5.
    const Color mixed{(source.r * alpha + below.r * left) / total, (source.g * alpha + below.g * left) / total,
                      (source.b * alpha + below.b * left) / total, total};
    pixel = mixed;
}

Picture Sky(IntVec2 size, Color32 bottom, Color32 top) {
    Picture picture(size.x, size.y, bottom);
    // The box reaches 2 pixels past the picture on each side, so the border pixels are fully
    // covered too.
    Painter(picture).Gradient(RoundBox(Vec2(size) / 2.0f, Vec2(size) + 4.0f, 0), bottom, top);
    return picture;
}

}  // namespace BookBuilder
