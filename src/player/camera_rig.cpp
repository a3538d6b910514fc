#include "player/camera_rig.h"

#include <algorithm>

namespace BookPlayer {
namespace {

/// One rig at a time; a handle reads null once it has gone, so nothing needs resetting between applications.
Ref<PageCameraRig>& EnabledRig() {
    static Ref<PageCameraRig> rig;
    return rig;
}

}  // namespace

PageCameraRig* PageCameraRig::Active() {
    return EnabledRig().Get();
}

void PageCameraRig::OnEnable() {
    EnabledRig() = this;
}

void PageCameraRig::OnDisable() {
    if (EnabledRig().Get() == this) EnabledRig() = nullptr;
}

void CameraRigHold::Hold() {
    if (held) return;
    PageCameraRig* active = PageCameraRig::Active();
    if (!active) return;
    rig = active;
    ++*Field(*active);
    held = true;
}

void CameraRigHold::Release() {
    if (!held) return;
    held = false;
    // A rig that was switched off meanwhile may have set its counter back already.
    if (PageCameraRig* raised = rig.Get()) {
        int& value = *Field(*raised);
        value = std::max(0, value - 1);
    }
    rig = nullptr;
}

int* CameraRigHold::Field(PageCameraRig& rig) const {
    return counter == Counter::FreezeMoveByHand ? &rig.freezeMoveByHand : &rig.cameraMoving;
}

}  // namespace BookPlayer
