#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "player/camera_rig.h"

namespace BookPlayer {

class Node;
namespace Actions {
class InfluenceAction;
}

/// Lets the child turn a node about its own axis like a wheel: the node follows the finger round, keeps turning
/// after release until friction stops it, and its angle drives the influence action's linked animations back and
/// forth. While pressed it holds the 3D book's view still.
class InfluenceRotator final : public Component,
                               public Ui::PointerDownHandler,
                               public Ui::PointerUpHandler,
                               public Ui::BeginDragHandler,
                               public Ui::DragHandler,
                               public Ui::EndDragHandler {
public:
    /// `previousAngle` before the first step of a drag.
    static constexpr float NO_ANGLE = -999;
    static constexpr float DEGREES_PER_RADIAN = 57.29578f;
    /// The share of the spin that a drag step keeps, and the weight of the step's own turn.
    static constexpr float SPIN_MEMORY = 0.8f, SPIN_GAIN = -5;

    /// Where the pointer of `event` meets the plane through `object` that faces the way the object looks, seen
    /// through the camera of the press; none when the ray runs along the plane or away from it.
    static std::optional<Vec3> PointOnPlane(const Ui::PointerEvent& event, const SceneObject& object);

    /// Rests at the idle spin, untouched; once the fields are set.
    void Arm();

    void OnPointerDown(const Ui::PointerEvent& event) override;
    void OnPointerUp(const Ui::PointerEvent& event) override;
    void OnBeginDrag(const Ui::PointerEvent& event) override;
    void OnDrag(const Ui::PointerEvent& event) override;
    void OnEndDrag(const Ui::PointerEvent& event) override;

    Ref<Node> node;
    Ref<Actions::InfluenceAction> action;
    float friction = 0;
    /// Radians a frame.
    float angularVelocity = 0;
    float sleepVelocity = 0;
    float maxVelocity = 0, minVelocity = 0;
    float minForStop = 0;
    bool dragging = false;
    bool dragged = false;
    CameraRigHold cameraMoveFrozen{CameraRigHold::Counter::FreezeMoveByHand};
    float startAngle = 0;
    float previousAngle = NO_ANGLE;
    Mat4 worldMatrix{1};

protected:
    void OnUpdate() override;
    /// Gives the view back even when the finger is still down.
    void OnDestroy() override { cameraMoveFrozen.Release(); }

private:
    /// The finger's angle about the node's axis, in degrees, in the node's frame as the drag began; 0 off the plane.
    float FingerAngle(const Ui::PointerEvent& event) const;
    bool Paused() const;
    void Coast();
    float LocalAngle() const;
    void SetLocalAngle(float degrees);
};

}  // namespace BookPlayer
