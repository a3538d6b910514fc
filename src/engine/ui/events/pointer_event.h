#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Ui {

/// Something that a raycaster found under the pointer.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Camera> camera;  ///< Null on an overlay canvas.
    int sortingOrder = 0;
    float distance = 0;
    Vec3 worldPosition, worldNormal;
};

/// The pointer as a handler sees it. Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
    RaycastResult hit, pressHit;
    bool dragging = false;
    /// Set on a release or a drag end that the user did not make: another object took the drag, or the event system
    /// was switched off.
    bool cancelled = false;
    /// A potential-drag handler clears this to have the drag begin at the first movement.
    bool useDragThreshold = true;

    /// The camera through which the press landed; null on an overlay canvas.
    Camera* PressCamera() const { return pressHit.camera; }
};

}  // namespace Ui
