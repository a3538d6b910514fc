/*
 * Places a box in the world and tests two such boxes for overlap by looking for a direction that
 * separates them.
 */
#include "engine/collision/oriented_box.h"

OrientedBox::OrientedBox(const Bounds& local, const Mat4& localToWorld)
    : center(MultiplyPoint(localToWorld, local.center)) {
    for (int i = 0; i < 3; ++i) {
        arms[i] = Vec3(localToWorld[i]) * local.Extents()[i];
        axes[i] = Normalized(Vec3(localToWorld[i]));
    }
    for (int i = 0; i < 3; ++i) {
        // An axis scaled to nothing has no direction of its own, so it takes the one at right
        // angles to the other two.
        if (axes[i] == Vec3()) axes[i] = glm::cross(axes[(i + 1) % 3], axes[(i + 2) % 3]);
    }
}

float OrientedBox::Reach(Vec3 direction) const {
    float reach = 0;
    for (const Vec3& arm : arms) reach += std::abs(glm::dot(arm, direction));
    return reach;
}

// Two boxes are apart exactly when a direction at right angles to two of their edges separates them.
bool OrientedBox::Overlaps(const OrientedBox& other) const {
    const std::array edges{axes[0], axes[1], axes[2], other.axes[0], other.axes[1], other.axes[2]};
    for (size_t i = 0; i < edges.size(); ++i) {
        // Two edges of one box give its face directions, one from each the edge-to-edge ones: 3 +
        // 3 + 9 = 15 pairs.
        for (size_t j = 0; j < i; ++j) {
            const Vec3 across = glm::cross(edges[i], edges[j]);
            const float gap = std::abs(glm::dot(other.center - center, across)) - Reach(across) - other.Reach(across);
            // Parallel edges give a zero `across` and a gap of 0, which separates nothing. Written
            // so that NaN counts as apart.
            if (!(gap <= TOUCH)) return false;
        }
    }
    return true;
}
