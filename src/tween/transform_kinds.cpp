/*
 * Reads and writes positions and rotations for the move and rotate tweens, in local or world space
 * by `isLocal`. The stepping stays with TweenVector3, except that a turn about a point has its own
 * Apply. Rotations settle which way to turn in Init, after the limits are resolved.
 */
#include "tween/kinds.h"

namespace Tween {
namespace {

constexpr float FULL_TURN = 360.0f;

/// Takes a full turn off whichever end makes the way shorter. Ties change nothing.
void TakeShorterWay(float& from, float& to) {
    // From 350 to 10 the direct way is 340, but from -10 it is 20, so `from` changes; for 10 to
    // 350 `to` becomes -10 instead. At most one turn comes off: 0 to 720 still turns by 360.
    const float direct = std::abs(from - to);
    if (std::abs(from - FULL_TURN - to) < direct) {
        from -= FULL_TURN;
    } else if (std::abs(from - (to - FULL_TURN)) < direct) {
        to -= FULL_TURN;
    }
}

}  // namespace

TweenMove& TweenMove::SetSnap(bool value) {
    snap = value;
    return *this;
}

Vec3 TweenMove::Read(const SceneObject& object) const {
    return isLocal ? object.LocalPosition() : object.Position();
}

void TweenMove::Write(SceneObject& object, Vec3 value) const {
    // Halves go to the even number, 2.5 to 2 and 3.5 to 4. Axes that are not animated are rounded
    // too.
    if (snap) value = glm::roundEven(value);
    isLocal ? object.SetLocalPosition(value) : object.SetPosition(value);
}

TweenRotate& TweenRotate::DisableAngleFixing() {
    disableFixing = true;
    return *this;
}

TweenRotate& TweenRotate::Around(Vec3 point, Vec3 axis, float degrees) {
    aroundPoint = point;
    aroundAxis = axis;
    aroundAngle = degrees;
    rotateRound = true;
    return *this;
}

void TweenRotate::Reset() {
    TweenVector3::Reset();
    rotateRound = disableFixing = false;
}

Vec3 TweenRotate::Read(const SceneObject& object) const {
    return isLocal ? object.LocalEuler() : object.Euler();
}

void TweenRotate::Write(SceneObject& object, Vec3 value) const {
    isLocal ? object.SetLocalEuler(value) : object.SetEuler(value);
}

void TweenRotate::Init() {
    TweenVector3::Init();
    if (disableFixing) return;
    for (int axis = 0; axis < 3; ++axis) TakeShorterWay(start.value[axis], end.value[axis]);
}

void TweenRotate::Apply() {
    SceneObject* object = target.object;
    if (!rotateRound || !object) return TweenVector3::Apply();
    // Turns on from where the last step left the object: with an angle of 10 and an `easevalue` of
    // 0.5, this step adds 5.
    const Quat turn = AngleAxis(easevalue * aroundAngle, aroundAxis);
    object->SetPosition(aroundPoint + turn * (object->Position() - aroundPoint));
    object->SetRotation(turn * object->Rotation());
}

}  // namespace Tween
