#pragma once

#include <functional>
#include <vector>

#include "builder/media.h"

namespace BookBuilder {

/// A shape: the signed distance in pixels from a point to its edge (negative inside), and the box that holds it.
struct Shape {
    std::function<float(Vec2)> distance;
    Vec2 low, high;
};

Shape Circle(Vec2 centre, float radius);
/// A box of `size` around `centre` whose corners are rounded by `radius`.
Shape RoundBox(Vec2 centre, Vec2 size, float radius);
/// A closed polygon, its corners in either order.
Shape Polygon(std::vector<Vec2> corners);
/// The shape grown outward by `width`, or shrunk for a negative width.
Shape Grown(Shape shape, float width);
/// What is in `a` and not in `b`.
Shape Cut(Shape a, Shape b);

/// Paints smooth shapes onto a picture. Edges are blended over what is there in straight alpha, so a shape on a
/// clear picture keeps its own colour to its very edge and shows no dark fringe when scaled.
class Painter {
public:
    explicit Painter(Picture& picture) : bitmap(picture.Pixels()) {}

    Painter& Fill(const Shape& shape, Color32 color);
    /// The shape in `color` with a rim of `ink` as wide as `rim`.
    Painter& Outlined(const Shape& shape, Color32 color, Color32 ink, float rim);
    /// A shape whose colour runs from `bottom` to `top` over the picture's height.
    Painter& Gradient(const Shape& shape, Color32 bottom, Color32 top);

private:
    void Blend(int x, int y, Color32 color, float coverage);

    Bitmap& bitmap;
};

/// A whole picture of one colour fading into another from bottom to top.
Picture Sky(IntVec2 size, Color32 bottom, Color32 top);

}  // namespace BookBuilder
