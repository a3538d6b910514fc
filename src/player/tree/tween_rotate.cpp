/*
 * Ties the general rotation tween to BaseBehaviour's LocalRotation, which Read and Write reach
 * through the component on the tweened object. Without that component, Read gives a default Vec3
 * and Write does nothing.
 */
#include "player/tree/tween_rotate.h"

#include "player/tree/base_behaviour.h"
#include "tween/tween.h"

namespace BookPlayer {
namespace {

BaseBehaviour* ElementOf(const SceneObject& object) {
    return object.GetComponent<BaseBehaviour>();
}

}  // namespace

TweenRotate& TweenRotate::Rotate(BaseBehaviour& target, float time, float delay) {
    return Tween::Make<TweenRotate>(&target, time, delay);
}

Vec3 TweenRotate::Read(const SceneObject& object) const {
    const BaseBehaviour* element = ElementOf(object);
    return element ? element->LocalRotation() : Vec3();
}

void TweenRotate::Write(SceneObject& object, Vec3 value) const {
    if (BaseBehaviour* element = ElementOf(object)) element->SetLocalRotation(value);
}

}  // namespace BookPlayer
