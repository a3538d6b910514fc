/*
 * Conversions, wrapping and rotations that settle their degenerate inputs (NaN, equal ends, zero
 * vectors) before a cast or division can go wrong.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

int ToInt(double value) {
    // `std::clamp` would let NaN through to the cast.
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

// The ends may fall: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to `length` itself, which is outside the range and
    // becomes 0. So does the NaN of a zero length.
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

// From 350 to 10, -340 wraps to 20; from 10 to 350, 340 exceeds 180 and becomes -20.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The zero test matters when `maxStep` is negative: it prevents a division by zero.
    return distance <= maxStep || distance == 0.0f ? target : current + (target - current) / distance * maxStep;
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

// Reads the angles back from the matrix that `FromEuler`'s order yields, indexed by column, then
// row. `cosX` is never negative, so x comes out within 90 degrees of level before wrapping.
Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosX = std::hypot(m[0][1], m[1][1]);
    glm::dvec3 angles(std::atan2(-m[2][1], cosX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    if (cosX < 1e-5) {  // Looking straight up or down, y and z turn about one axis: y takes it all.
        angles.y = std::atan2(-m[0][2], m[0][0]);
        angles.z = 0.0;
    }
    const Vec3 degrees(glm::degrees(angles));
    return {Repeat(degrees.x, 360.0f), Repeat(degrees.y, 360.0f), Repeat(degrees.z, 360.0f)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3()) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or parallel to `forward`, so the cross product gave no direction. An axis that
    // `forward` does not mainly follow stands in.
    if (right == Vec3()) right = std::abs(forward.x) < 0.5f ? Vec3(1, 0, 0) : Vec3(0, 0, -1);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the rotation's columns applies scale first, then rotation, then position, without
    // multiplying matrices.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
