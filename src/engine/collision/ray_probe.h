#pragma once

#include "engine/core/geometry.h"

/// Finds the nearest of the front faces that it is offered. It works in world space, because book data scales
/// objects flat, and such a transform cannot be undone for the ray.
class RayProbe {
public:
    RayProbe(const Ray& ray, float maxDistance, const Mat4& localToWorld);

    /// The corners are in local space, and clockwise seen from the front.
    void Offer(Vec3 a, Vec3 b, Vec3 c);

    bool found = false;
    float distance;
    Vec3 normal;

private:
    const Ray& ray;
    const Mat4& localToWorld;
    bool mirrored;
};
