#include "engine/collision/ray_probe.h"

#include <glm/matrix.hpp>
#include <utility>

namespace {
/// Each triangle counts as a hair larger, so that no ray slips between two neighbours.
constexpr float SEAM = 1e-5f;
}  // namespace

RayProbe::RayProbe(const Ray& ray, float maxDistance, const Mat4& localToWorld)
    : distance(maxDistance),
      ray(ray),
      localToWorld(localToWorld),
      mirrored(glm::determinant(glm::mat3(localToWorld)) < 0) {}

// The Möller-Trumbore test, with every comparison put so that NaN misses.
void RayProbe::Offer(Vec3 a, Vec3 b, Vec3 c) {
    if (mirrored) std::swap(b, c);
    const Vec3 ab = MultiplyVector(localToWorld, b - a), ac = MultiplyVector(localToWorld, c - a);
    const Vec3 facing = glm::cross(ab, ac);
    const float approach = -glm::dot(ray.direction, facing);
    if (!(approach > 0)) return;

    const Vec3 fromCorner = ray.origin - MultiplyPoint(localToWorld, a);
    const Vec3 sideways = glm::cross(fromCorner, ray.direction);
    const float u = glm::dot(ac, sideways) / approach, v = -glm::dot(ab, sideways) / approach;
    const float along = glm::dot(fromCorner, facing) / approach;
    if (!(u >= -SEAM && v >= -SEAM && u + v <= 1 + SEAM && along >= 0 && along <= distance)) return;
    found = true;
    distance = along;
    normal = glm::normalize(facing);
}
