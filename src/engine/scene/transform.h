#pragma once

#include "engine/core/maths.h"

struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1.0f};
};

/// Where a scene object is. "Local" values are in the space of its parent; the others are in world space.
class Transform {
public:
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEuler() const { return ToEuler(local.rotation); }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 value) { Change(local.position, value); }
    void SetLocalRotation(Quat value) { Change(local.rotation, value); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value) { Change(local.scale, value); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const { return space ? space->Rotation() * local.rotation : local.rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales above; exact unless a rotated object lies under an unevenly scaled one.
    Vec3 WorldScale() const { return space ? space->WorldScale() * local.scale : local.scale; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Pose WorldPose() const { return {Position(), Rotation(), WorldScale()}; }
    void SetWorldPose(const Pose& pose);

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    const Mat4& LocalToWorld() const {
        if (moved) Recompute();
        return localToWorld;
    }
    /// An axis scaled to nothing maps to zero, so the result is always finite.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 point) const { return MultiplyPoint(LocalToWorld(), point); }
    Vec3 InverseTransformPoint(Vec3 point) const { return MultiplyPoint(WorldToLocal(), point); }

protected:
    ~Transform() = default;

    void SetSpace(const Transform* parent);
    void MarkMoved();
    virtual void MarkChildrenMoved() = 0;

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkMoved();
    }
    void Recompute() const;

    const Transform* space = nullptr;
    Pose local;
    mutable Mat4 localToWorld;
    mutable bool moved = true;
};
