#pragma once

#include <vector>

#include "engine/core/color.h"

/// A colour that changes from time 0 to time 1: colour keys and alpha keys, each blended linearly between the two
/// keys around a time and held beyond the first and the last. With no keys of a kind it is white and opaque.
struct Gradient {
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    /// Each list in ascending time.
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    Color Evaluate(float time) const;
};
