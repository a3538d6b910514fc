#include "player/actions/touch/drag_and_drop.h"

#include <algorithm>

#include "player/actions/touch/drag_action.h"
#include "player/components/mesh_component.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace BookPlayer {

void DragAndDrop::Arm() {
    dragging = false;
    if (!area) return;
    const SceneObject& zone = area->Object();
    const Vec2 size = Vec2(zone.WorldScale()) * AREA_SCALE;
    dragArea = {zone.Position().x - size.x / 2, zone.Position().y - size.y / 2, size.x, size.y};
}

bool DragAndDrop::Paused() const {
    return !node || (node->scene && node->scene->IsPaused());
}

void DragAndDrop::OnPointerDown(const Ui::PointerEvent& event) {
    if (Paused()) return;
    cameraMoveFrozen.Hold();
    deltaPosition = event.pressHit.worldPosition - node->Object().Position();
}

void DragAndDrop::OnPointerUp(const Ui::PointerEvent&) {
    cameraMoveFrozen.Release();
}

void DragAndDrop::OnBeginDrag(const Ui::PointerEvent&) {
    // A press on a page under a popup does nothing, and so neither does the drag that follows it.
    if (Paused() || !dragAction || AnotherIsDragging()) return;
    dragging = true;
    dragAction->DragStart(*this, *node);
}

bool DragAndDrop::AnotherIsDragging() const {
    for (int i = 0; i < Object().ComponentCount(); ++i) {
        const auto* other = dynamic_cast<const DragAndDrop*>(&Object().ComponentAt(i));
        if (other && other != this && other->dragging) return true;
    }
    return false;
}

void DragAndDrop::OnDrag(const Ui::PointerEvent& event) {
    if (!dragging || !node || !event.PressCamera()) return;
    Vec3 position = CarriedPosition(event);
    if (area && OutsideArea(position)) {
        position.x = std::clamp(position.x, dragArea.x, dragArea.x + dragArea.width);
        position.y = std::clamp(position.y, dragArea.y, dragArea.y + dragArea.height);
        // The drop is judged where the last move left the node; only then does it go to the edge.
        CompleteDragging();
    } else if (dragAction) {
        dragAction->InvokeRelations("OnDrag");
    }
    // A drop that glides the node into place or back leaves the node to its glide.
    if (node && !Tween::IsRunning(node->Object(), Actions::DragAction::TAG)) node->Object().SetPosition(position);
}

Vec3 DragAndDrop::CarriedPosition(const Ui::PointerEvent& event) const {
    const Camera& camera = *event.PressCamera();
    const Ray finger = camera.ScreenPointToRay(event.position);
    const Vec3 armed = startPosition + deltaPosition, target = endPosition + deltaPosition;
    if (camera.orthographic) return finger.At(OrthographicDepth(finger, armed, target)) - deltaPosition;
    const Vec3 eye = camera.Object().Position();
    const Vec3 onFinger = finger.At(1);
    const Vec3 towardArmed = eye + Normalized(armed - eye), towardTarget = eye + Normalized(target - eye);
    // How far the finger points from the armed direction, in shares of the way to the target's direction.
    const float toTarget = glm::distance(towardTarget, onFinger);
    const float share = toTarget > 0 ? std::clamp(glm::distance(towardArmed, onFinger) / toTarget, 0.0f, 1.0f) : 1.0f;
    const float depth = glm::mix(glm::distance(eye, armed), glm::distance(eye, target), share);
    return finger.At(depth) - deltaPosition;
}

/// Every ray of an orthographic view runs the same way, so depth is measured along the view and the shares across
/// it; the distance from the eye would lift a node off its page by as much as it lies off the view's middle.
float DragAndDrop::OrthographicDepth(const Ray& finger, Vec3 armed, Vec3 target) {
    const auto depthOf = [&finger](Vec3 point) { return glm::dot(point - finger.origin, finger.direction); };
    const auto across = [&](Vec3 point) {
        return glm::distance(point - finger.direction * depthOf(point), finger.origin);
    };
    const float toTarget = across(target);
    const float share = toTarget > 0 ? std::clamp(across(armed) / toTarget, 0.0f, 1.0f) : 1.0f;
    return glm::mix(depthOf(armed), depthOf(target), share);
}

bool DragAndDrop::OutsideArea(Vec3 position) const {
    return position.x < dragArea.x || position.x > dragArea.x + dragArea.width || position.y < dragArea.y ||
           position.y > dragArea.y + dragArea.height;
}

void DragAndDrop::OnEndDrag(const Ui::PointerEvent&) {
    if (dragging) CompleteDragging();
}

void DragAndDrop::CompleteDragging() {
    if (!dragging || !node) return;
    dragging = false;
    cameraMoveFrozen.Release();
    const Vec3 dropped = node->Object().Position();
    std::vector<Ref<DragAndDrop>> behaviours;
    for (int i = 0; i < Object().ComponentCount(); ++i) {
        if (auto* behaviour = dynamic_cast<DragAndDrop*>(&Object().ComponentAt(i))) behaviours.emplace_back(behaviour);
    }
    for (const Ref<DragAndDrop>& behaviour : behaviours) {
        if (!behaviour || !behaviour->dragAction || !behaviour->dragAction->IsValidDropPosition(dropped)) continue;
        return behaviour->dragAction->DragComplete(*behaviour, *node, startPosition, dropped);
    }
    if (dragAction) dragAction->DragComplete(*this, *node, startPosition, dropped);
}

}  // namespace BookPlayer
