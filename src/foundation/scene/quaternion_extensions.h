#pragma once

#include "engine/core/maths.h"

namespace QuaternionExtensions {

/// The authoring tool's rotation orders. Those that name an axis twice are not converted, and give no rotation.
enum class RotSeq { zyx, zyz, zxy, zxz, yxz, yxy, yzx, yzy, xyz, xyx, xzy, xzx };

/// Turns the authoring tool's Euler angles into the engine's, whose z axis points the other way. Both are degrees.
Vec3 ThreeJs2VexelEuler(Vec3 euler, RotSeq order = RotSeq::xyz);

}  // namespace QuaternionExtensions
