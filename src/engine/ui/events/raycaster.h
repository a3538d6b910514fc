#pragma once

#include <vector>

#include "engine/ui/events/pointer_event.h"

namespace Ui {

/// Tells the event system, while it is enabled, what lies under the pointer. Hits rank by their raycaster's depth,
/// then by sorting order, then in the order they were added. A subclass that overrides a hook calls this class's too.
class Raycaster : public Component {
public:
    /// The depth of what has no camera, which ranks above every camera.
    static constexpr int OVERLAY_DEPTH = 0xFFFFFF;

    virtual Camera* EventCamera() = 0;
    /// By default the event camera's depth.
    virtual int Depth();
    /// Appends what lies under `event.position`. Called once a frame; the event system fills in each hit's camera.
    virtual void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ui
