#pragma once

#include "engine/render/gl/pixel_box.h"

/// A framebuffer to draw into.
struct Target {
    unsigned framebuffer;
    IntVec2 size;
    /// The part of it that is the screen, or the texture.
    PixelBox area;
};
