/*
 * Fills the caller's buffer by insertion: each collider's hit goes to its sorted place, so no sort
 * follows.
 */
#include "engine/collision/raycast.h"

#include <algorithm>

#include "engine/collision/colliders.h"
#include "engine/scene/scene_object.h"

namespace {

// Shifting a 32-bit mask by 32 or more is undefined, so such layers match no mask.
bool InMask(unsigned layer, uint32_t mask) {
    constexpr unsigned LAYER_COUNT = 32;
    return layer < LAYER_COUNT && (mask >> layer & 1) != 0;
}

}  // namespace

std::span<RaycastHit> Raycast(const Ray& ray, std::span<RaycastHit> buffer, float maxDistance, uint32_t layerMask) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    size_t count = 0;
    for (Collider* collider : Service<Colliders>().All()) {
        if (!InMask(collider->Object().Layer(), layerMask)) continue;
        const std::optional<RaycastHit> hit = collider->Cast(unit, maxDistance);
        if (!hit) continue;
        // Equal distances keep collider order, as the new hit goes after them.
        const auto place = std::ranges::upper_bound(buffer.first(count), hit->distance, {}, &RaycastHit::distance);
        if (place == buffer.end()) continue;
        count = std::min(count + 1, buffer.size());
        // In a full buffer this drops the farthest: [3, 5] offered 4 becomes [3, 4].
        std::shift_right(place, buffer.begin() + count, 1);
        *place = *hit;
    }
    return buffer.first(count);
}
