#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class Collider;
class RayProbe;

struct RaycastHit {
    /// Follow it with care once handlers have run: they may have destroyed it.
    Ref<Collider> collider;
    Vec3 point, normal;
    float distance = 0;
};

/// A shape on a scene object that rays can hit while it is active and enabled.
class Collider : public Component {
public:
    /// The box along the world's axes that holds the shape.
    Bounds WorldBounds() const;
    /// Where a ray with a unit direction first meets a front face of the shape.
    std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual Bounds LocalBounds() const = 0;
    /// Offers each triangle of the shape to `probe`.
    virtual void Trace(RayProbe& probe) const = 0;

private:
    friend class Colliders;

    size_t slot = 0;
};
