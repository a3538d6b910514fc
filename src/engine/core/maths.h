#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, and a camera looks along +z. Vectors start as zero, and rotations and
// matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IntVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;

/// Truncates toward zero, saturates, and takes NaN to 0. A plain cast is undefined for what book data can hold.
int ToInt(double value);
/// Rounds to the nearest whole number (halves to the even one), then converts as `ToInt` does.
int RoundToInt(double value);

/// NaN gives `low`. Unlike `std::clamp`, crossed bounds are harmless.
constexpr float Clamp(float value, float low, float high) {
    return value >= low ? (value > high ? high : value) : low;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float factor) {
    return from + (to - from) * factor;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float factor) {
    return LerpUnclamped(from, to, Clamp01(factor));
}

/// Where `value` lies between the two ends, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps `value` into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in degrees from -180 to 180.
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector();
}

/// Euler angles are degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle lies in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to `forward`; the identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1.0f));
}

inline Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0.0f));
}
