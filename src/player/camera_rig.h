#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace BookPlayer {

/// What a page asks of the 3D book's camera rig: two activity counters that hold the rig still, and the pose that the
/// page's camera sets. The rig of the 3D book (`FlipBook::CameraControl`) derives from it, calls these hooks from its
/// own, and reads the fields. There is at most one rig, and only with a 3D book; while none is enabled, everything
/// that holds its counters holds nothing.
class PageCameraRig : public Component {
public:
    /// The enabled rig, or null: a flat book has none.
    static PageCameraRig* Active();

    /// Raised by each finger on a dragged or spun node; while above 0 no finger turns the view.
    int freezeMoveByHand = 0;
    /// Raised by each running camera move; while above 0 the rig glides its camera toward the target pose.
    int cameraMoving = 0;
    /// The world pose that the camera glides toward: the page camera's node.
    Vec3 targetPosition{0, 0, 0};
    Quat targetRotation{1, 0, 0, 0};

protected:
    /// A rig that overrides these calls them first.
    void OnEnable() override;
    void OnDisable() override;
};

/// One count of one of the rig's counters, held by one gesture or camera move: raised at most once and lowered exactly
/// once, on release or when the holder goes. It lowers the rig that it raised, and leaves a rig that has gone alone.
class CameraRigHold {
public:
    enum class Counter { FreezeMoveByHand, CameraMoving };

    explicit CameraRigHold(Counter counter) : counter(counter) {}
    CameraRigHold(const CameraRigHold&) = delete;
    CameraRigHold& operator=(const CameraRigHold&) = delete;
    ~CameraRigHold() { Release(); }

    /// Raises the counter of the active rig, unless this already holds one; nothing without a rig.
    void Hold();
    void Release();
    bool Held() const { return held; }

private:
    int* Field(PageCameraRig& rig) const;

    Counter counter;
    Ref<PageCameraRig> rig;
    bool held = false;
};

}  // namespace BookPlayer
