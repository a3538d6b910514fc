#pragma once

#include <span>

#include "engine/collision/collider.h"

/// Casts a ray against the enabled colliders on the layers in `layerMask` (bit n is layer n), sensors included, and
/// allocates nothing. Returns the filled start of `buffer`: one hit a collider, nearest first. When there are more
/// hits than fit, the farthest are lost.
std::span<RaycastHit> Raycast(const Ray& ray, std::span<RaycastHit> buffer, float maxDistance,
                              uint32_t layerMask = ~0u);
