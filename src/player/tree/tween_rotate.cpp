#include "player/tree/tween_rotate.h"

#include "player/tree/base_behaviour.h"
#include "tween/tween.h"

namespace BookPlayer {
namespace {

constexpr float FULL_TURN = 360.0f;

/// Takes a full turn off whichever end makes the way shorter. Ties change nothing, so exactly half a turn stays.
void TakeShorterWay(float& from, float& to) {
    const float down = std::abs(from - FULL_TURN - to), direct = std::abs(from - to);
    const float up = std::abs(from - (to - FULL_TURN));
    if (down < direct && down < up) {
        from -= FULL_TURN;
    } else if (down > up && up < direct) {
        to -= FULL_TURN;
    }
}

BaseBehaviour* ElementOf(const SceneObject& object) {
    return object.GetComponent<BaseBehaviour>();
}

}  // namespace

TweenRotate& TweenRotate::Rotate(BaseBehaviour& target, float time, float delay) {
    return Tween::Make<TweenRotate>(&target, time, delay);
}

TweenRotate& TweenRotate::DisableAngleFixing() {
    disableFixing = true;
    return *this;
}

void TweenRotate::Reset() {
    TweenVector3::Reset();
    disableFixing = false;
}

Vec3 TweenRotate::Read(const SceneObject& object) const {
    const BaseBehaviour* element = ElementOf(object);
    return element ? element->LocalRotation() : Vec3();
}

void TweenRotate::Write(SceneObject& object, Vec3 value) const {
    if (BaseBehaviour* element = ElementOf(object)) element->SetLocalRotation(value);
}

void TweenRotate::Init() {
    TweenVector3::Init();
    if (disableFixing) return;
    for (int axis = 0; axis < 3; ++axis) TakeShorterWay(start.value[axis], end.value[axis]);
}

}  // namespace BookPlayer
