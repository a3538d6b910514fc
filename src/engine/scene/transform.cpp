/*
 * Setters turn world values into local ones through the parent `space`, and a change marks the
 * transform and those below it as moved. The world matrix is rebuilt only when it is next read.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace {

Vec3 Reciprocal(Vec3 scale) {
    const auto of = [](float value) { return std::abs(value) > 1e-12f ? 1.0f / value : 0.0f; };
    return {of(scale.x), of(scale.y), of(scale.z)};
}

}  // namespace

void Transform::SetPosition(Vec3 value) {
    SetLocalPosition(space ? space->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quat value) {
    SetLocalRotation(space ? glm::conjugate(space->Rotation()) * value : value);
}

void Transform::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    // Under a parent of world scale 2, a wanted scale of 6 is stored as 3.
    SetLocalScale(space ? pose.scale * Reciprocal(space->WorldScale()) : pose.scale);
}

// Inverts translation, rotation and scale in reverse order. The fourth column must be set while
// the matrix is still a pure rotation, and `shrink` then scales the rows.
Mat4 Transform::WorldToLocal() const {
    Mat4 inverse = glm::mat4_cast(glm::conjugate(local.rotation));
    inverse[3] = inverse * Vec4(-local.position, 1.0f);
    const Vec4 shrink(Reciprocal(local.scale), 1.0f);
    for (int column = 0; column < 4; ++column) inverse[column] *= shrink;
    return space ? inverse * space->WorldToLocal() : inverse;
}

void Transform::SetSpace(const Transform* parent) {
    space = parent;
    MarkMoved();
}

// Everything under a moved transform is marked too, so the marking can stop at one that is marked already.
void Transform::MarkMoved() {
    if (moved) return;
    moved = true;
    MarkChildrenMoved();
}

void Transform::Recompute() const {
    localToWorld = ComposeMatrix(local.position, local.rotation, local.scale);
    // Reading the parent's matrix brings that up to date first.
    if (space) localToWorld = space->LocalToWorld() * localToWorld;
    moved = false;
}
