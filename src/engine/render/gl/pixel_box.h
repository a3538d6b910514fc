#pragma once

#include "engine/core/maths.h"

/// A rectangle of whole pixels in a framebuffer.
struct PixelBox {
    IntVec2 corner, size;

    bool Empty() const { return size.x <= 0 || size.y <= 0; }
    bool operator==(const PixelBox&) const = default;
};
