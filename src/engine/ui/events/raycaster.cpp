#include "engine/ui/events/raycaster.h"

#include "engine/ui/events/event_system.h"

namespace Ui {

int Raycaster::Depth() {
    const Camera* camera = EventCamera();
    return camera ? ToInt(camera->depth) : OVERLAY_DEPTH;
}

void Raycaster::OnEnable() {
    Service<EventSystem>().raycasters.emplace_back(this);
}

// Only emptied, because the list may be being walked.
void Raycaster::OnDisable() {
    for (Ref<Raycaster>& each : Service<EventSystem>().raycasters) {
        if (each == this) each = nullptr;
    }
}

}  // namespace Ui
