/*
 * Casts rays at shapes: a cheap sphere test first, then each triangle that the subclass offers to
 * a RayProbe, which keeps the nearest hit.
 */
#include "engine/collision/collider.h"

#include "engine/collision/colliders.h"
#include "engine/collision/ray_probe.h"
#include "engine/scene/scene_object.h"

namespace {

/// A quick refusal by the sphere around the bounds, with room for rounding.
bool PassesNear(const Ray& ray, const Bounds& bounds) {
    constexpr float MARGIN = 1.01f;
    // For a unit direction, the cross product's length is the distance from the centre to the
    // ray's whole line. Shapes behind the origin can pass, and the probe refuses them.
    return glm::length(glm::cross(bounds.center - ray.origin, ray.direction)) <= glm::length(bounds.Extents()) * MARGIN;
}

}  // namespace

Bounds Collider::WorldBounds() const {
    const Bounds local = LocalBounds();
    const Mat4& toWorld = Object().LocalToWorld();
    Vec3 size;
    // Each local axis adds its share whatever its sign: a unit cube turned 45° about z is 0.707 +
    // 0.707 = 1.414 wide along x.
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(toWorld[axis]) * local.size[axis]);
    return {MultiplyPoint(toWorld, local.center), size};
}

std::optional<RaycastHit> Collider::Cast(const Ray& ray, float maxDistance) {
    if (!PassesNear(ray, WorldBounds())) return std::nullopt;
    RayProbe probe(ray, maxDistance, Object().LocalToWorld());
    Trace(probe);
    if (!probe.found) return std::nullopt;
    return RaycastHit{this, ray.At(probe.distance), probe.normal, probe.distance};
}

void Collider::OnEnable() {
    Service<Colliders>().Add(*this);
}

void Collider::OnDisable() {
    Service<Colliders>().Remove(*this);
}
