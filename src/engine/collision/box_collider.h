#pragma once

#include "engine/collision/collider.h"
#include "engine/core/event.h"

/// A box in its object's space, which may be flat. A ray that starts inside does not hit it.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1.0f), Vec3 center = {}) : box{center, size} {}

    Vec3 Center() const { return box.center; }
    void SetCenter(Vec3 value) { box.center = value; }
    Vec3 Size() const { return box.size; }
    void SetSize(Vec3 value) { box.size = value; }

    /// After each fixed step, a sensor reports the boxes on its own layer that it overlaps or touches, whether or not
    /// those are sensors. When either box is disabled or destroyed, or this stops being a sensor, their overlap is
    /// forgotten without an end, and may begin again later.
    bool IsSensor() const { return sensor; }
    void SetSensor(bool value);

    /// Each is given the other box. An overlap stays at every step after the one at which it began.
    Event<BoxCollider&> onOverlapBegin, onOverlapStay, onOverlapEnd;

private:
    friend class Overlaps;

    void OnEnable() override;
    Bounds LocalBounds() const override { return box; }
    void Trace(RayProbe& probe) const override;

    Bounds box;
    bool sensor = false;
    /// Names one unbroken stretch of being enabled. A box enabled later has a greater number.
    uint64_t serial = 0;
};
