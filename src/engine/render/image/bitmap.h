#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"

/// A picture in main memory, with straight alpha. As with textures and the screen, row 0 is the bottom one.
/// Any thread may work on a bitmap of its own.
class Bitmap {
public:
    Bitmap() = default;
    /// A negative side of `wanted` counts as 0.
    explicit Bitmap(IntVec2 wanted, Color32 fill = {});

    IntVec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    bool Empty() const { return pixels.empty(); }

    Color32& At(int x, int y) { return pixels[Index(x, y)]; }
    const Color32& At(int x, int y) const { return pixels[Index(x, y)]; }
    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }

    /// Gives each fully transparent pixel that touches visible ones their colour. Filtering mixes such a pixel into
    /// the edge of a shape, and the black that painting programs leave there would show as a dark fringe.
    void BleedColors();

    /// The next smaller mipmap level.
    Bitmap Halved() const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * size.x + x; }

    IntVec2 size;
    std::vector<Color32> pixels;
};
