#pragma once

#include <array>

#include "engine/core/geometry.h"

/// A box in world space, turned and perhaps sheared or flat.
struct OrientedBox {
    /// A gap this small is rounding.
    static constexpr float TOUCH = 1e-4f;

    OrientedBox(const Bounds& local, const Mat4& localToWorld);

    /// Half its width along a direction, times the length of that direction.
    float Reach(Vec3 direction) const;
    /// Touching counts, so that two flat boxes in one plane can overlap.
    bool Overlaps(const OrientedBox& other) const;

    Vec3 center;
    /// From the centre to the middle of three faces.
    std::array<Vec3, 3> arms;
    /// The unit directions of the arms, known even for an arm of no length.
    std::array<Vec3, 3> axes;
};
