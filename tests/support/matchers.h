/*
 * Lets test failures print vectors and rectangles readably, and compares vectors by distance.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/geometry.h"

namespace glm {

// Lives in glm's namespace, where GoogleTest finds it through the argument's type. A vector of 1
// and 2 prints as (1, 2).
template <length_t LENGTH, class T>
void PrintTo(const vec<LENGTH, T>& vector, std::ostream* out) {
    for (length_t i = 0; i < LENGTH; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

/// Matches a vector within `tolerance` of `expected`.
MATCHER_P2(Near, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

template <class Vector>
auto Near(Vector expected) {
    // A thousandth absorbs rounding errors.
    return Near(expected, 1e-3f);
}
