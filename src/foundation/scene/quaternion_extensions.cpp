#include "foundation/scene/quaternion_extensions.h"

namespace QuaternionExtensions {
namespace {

Quat Compose(Vec3 euler, RotSeq order) {
    const Quat x = AngleAxis(euler.x, {1, 0, 0}), y = AngleAxis(euler.y, {0, 1, 0}), z = AngleAxis(euler.z, {0, 0, 1});
    switch (order) {
        case RotSeq::xyz: return x * y * z;
        case RotSeq::yxz: return y * x * z;
        case RotSeq::zxy: return z * x * y;
        case RotSeq::zyx: return z * y * x;
        case RotSeq::yzx: return y * z * x;
        case RotSeq::xzy: return x * z * y;
        default: return {};
    }
}

}  // namespace

Vec3 ThreeJs2VexelEuler(Vec3 euler, RotSeq order) {
    return ToEuler(Compose(euler, order)) * Vec3(-1, -1, 1);
}

}  // namespace QuaternionExtensions
