/*
 * Converts finger movement into a node's z angle and, once released, into a decaying spin. A press
 * zeroes the speed, the drag steps build it up again, and `Coast` spends it frame by frame while
 * nothing holds the node. `OnUpdate` reports the resulting angle as progress whether the wheel is
 * held or free.
 */
#include "player/actions/touch/influence_rotator.h"

#include <cmath>

#include "engine/core/frame.h"
#include "player/actions/touch/influence_action.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"

namespace BookPlayer {
namespace {

constexpr float FULL_TURN = 360, HALF_TURN = 180;

/// The low bound, then the high one: unlike `std::clamp`, bounds that book data gives the wrong way round are safe.
float ClampSpin(float value, float low, float high) {
    if (value < low) return low;
    return value > high ? high : value;
}

}  // namespace

std::optional<Vec3> InfluenceRotator::PointOnPlane(const Ui::PointerEvent& event, const SceneObject& object) {
    const Camera* camera = event.PressCamera();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(event.position);
    const Vec3 normal = -object.Forward();
    const float along = glm::dot(ray.direction, normal);
    if (std::abs(along) < 1e-6f) return std::nullopt;
    // Both products change sign with the normal, so the side faced doesn't matter: a plane 10
    // units ahead, met head-on, gives -10 / -1 = 10.
    const float distance = glm::dot(object.Position() - ray.origin, normal) / along;
    if (distance < 0) return std::nullopt;
    return ray.At(distance);
}

void InfluenceRotator::Arm() {
    // A speed equal to `sleepVelocity` is exempt from friction in `Coast`, so an untouched wheel
    // keeps its idle spin.
    angularVelocity = sleepVelocity;
    dragging = false;
    dragged = false;
}

bool InfluenceRotator::Paused() const {
    return !node || (node->scene && node->scene->IsPaused());
}

void InfluenceRotator::OnPointerDown(const Ui::PointerEvent&) {
    if (Paused()) return;
    cameraMoveFrozen.Hold();
    angularVelocity = 0;
    previousAngle = NO_ANGLE;
    if (action) action->InvokeRelations("Start");
    dragging = true;
}

void InfluenceRotator::OnPointerUp(const Ui::PointerEvent&) {
    cameraMoveFrozen.Release();
    dragging = false;
}

float InfluenceRotator::FingerAngle(const Ui::PointerEvent& event) const {
    const std::optional<Vec3> hit = PointOnPlane(event, node->Object());
    if (!hit) return 0;
    const Vec4 local = worldMatrix * Vec4(*hit, 1);
    return std::atan2(local.y / local.w, local.x / local.w) * DEGREES_PER_RADIAN;
}

void InfluenceRotator::OnBeginDrag(const Ui::PointerEvent& event) {
    if (!node) return;
    // The matrix stays frozen for the drag; a live one would turn with the node and cancel the
    // finger's movement.
    worldMatrix = node->Object().WorldToLocal();
    const float finger = FingerAngle(event);
    // With the node at 30 and the finger at 10, the offset is 20, so a finger at 25 puts the node
    // at 45.
    startAngle = LocalAngle() - (std::isnan(finger) ? 0 : finger);
    angularVelocity = 0;
}

void InfluenceRotator::OnDrag(const Ui::PointerEvent& event) {
    if (!node) return;
    const float angle = FingerAngle(event);
    if (std::isnan(angle)) return;
    SetLocalAngle(angle + startAngle);
    float step = previousAngle - angle;
    // The two corrections bring the step within half a turn either side of zero: from 170 to -170
    // it is 340, then -20.
    if (step < HALF_TURN) step += FULL_TURN;
    if (step > HALF_TURN) step -= FULL_TURN;
    const float frameTime = Time::Delta();
    if (previousAngle != NO_ANGLE && frameTime > 0) {
        angularVelocity = SPIN_MEMORY * angularVelocity + (step * SPIN_GAIN / DEGREES_PER_RADIAN) / (frameTime * 1000);
    }
    previousAngle = angle;
}

void InfluenceRotator::OnEndDrag(const Ui::PointerEvent&) {
    dragging = false;
    dragged = true;
}

void InfluenceRotator::OnUpdate() {
    if (Paused()) return;
    if (!dragging) Coast();
    const float angle = std::fmod(LocalAngle(), FULL_TURN);
    // Progress rises over the first half turn and falls over the second: 90 and 270 degrees both
    // give 0.5.
    if (action) action->UpdateSpinProgress((angle > HALF_TURN ? FULL_TURN - angle : angle) / HALF_TURN);
}

void InfluenceRotator::Coast() {
    SetLocalAngle(LocalAngle() + angularVelocity * DEGREES_PER_RADIAN);
    if (angularVelocity != sleepVelocity && angularVelocity != 0) angularVelocity *= friction;
    if (angularVelocity > 0) angularVelocity = ClampSpin(angularVelocity, minVelocity, maxVelocity);
    if (angularVelocity < 0) angularVelocity = ClampSpin(angularVelocity, -maxVelocity, -minVelocity);
    // The clamp above has already lifted a slow spin to `minVelocity`, so a turning wheel reaches
    // rest only if that lies below `minForStop`.
    if (dragged && std::abs(angularVelocity) < minForStop) {
        dragged = false;
        angularVelocity = 0;
        if (action) action->InvokeRelations("Stop");
    }
}

float InfluenceRotator::LocalAngle() const {
    return node->Object().LocalEuler().z;
}

void InfluenceRotator::SetLocalAngle(float degrees) {
    const Vec3 euler = node->Object().LocalEuler();
    node->Object().SetLocalEuler({euler.x, euler.y, degrees});
}

}  // namespace BookPlayer
