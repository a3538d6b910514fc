#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "player/camera_rig.h"

namespace BookPlayer {

class Node;
namespace Actions {
class DragAction;
}
namespace Components {
class TapZoneComponent;
}

/// Lets the child carry a node with a finger for one drag action: the pressed point stays under the finger, and the
/// node sinks to the target's depth as the finger points toward the target. While pressed it holds the 3D book's view
/// still. Several of these, one per drag action, can sit on one node; one of them drags at a time.
class DragAndDrop final : public Component,
                          public Ui::PointerDownHandler,
                          public Ui::PointerUpHandler,
                          public Ui::BeginDragHandler,
                          public Ui::DragHandler,
                          public Ui::EndDragHandler {
public:
    /// The side of the drag area per unit of the area node's world scale: a tap zone is 10 units wide.
    static constexpr float AREA_SCALE = 10;

    /// Takes the drag area from `area`, once the fields are set.
    void Arm();

    bool Dragging() const { return dragging; }
    void SetDragging(bool value) { dragging = value; }

    void OnPointerDown(const Ui::PointerEvent& event) override;
    void OnPointerUp(const Ui::PointerEvent& event) override;
    void OnBeginDrag(const Ui::PointerEvent& event) override;
    void OnDrag(const Ui::PointerEvent& event) override;
    void OnEndDrag(const Ui::PointerEvent& event) override;

    /// Ends the drag: the first drag action on the node that takes the node's position as a valid drop receives it,
    /// else this one's receives it as an invalid drop.
    void CompleteDragging();

    int index = 0;
    Ref<Node> node;
    Ref<Actions::DragAction> dragAction;
    Vec3 startPosition{0, 0, 0};
    Vec3 endPosition{0, 0, 0};
    Ref<Components::TapZoneComponent> area;
    CameraRigHold cameraMoveFrozen{CameraRigHold::Counter::FreezeMoveByHand};
    Rect dragArea;
    Vec3 deltaPosition{0, 0, 0};

protected:
    void OnDestroy() override { cameraMoveFrozen.Release(); }

private:
    /// Where the finger at `event` carries the node, in world space.
    Vec3 CarriedPosition(const Ui::PointerEvent& event) const;
    /// How far along the finger's ray of an orthographic view the node goes, from the armed to the target's depth.
    static float OrthographicDepth(const Ray& finger, Vec3 armed, Vec3 target);
    bool OutsideArea(Vec3 position) const;
    bool AnotherIsDragging() const;
    bool Paused() const;

    bool dragging = false;
};

}  // namespace BookPlayer
