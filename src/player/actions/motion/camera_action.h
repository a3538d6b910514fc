#pragma once

#include "engine/core/maths.h"
#include "player/actions/base_action.h"
#include "player/camera_rig.h"
#include "tween/base.h"

namespace BookPlayer::Actions {

/// Glides the scene camera on its "object" node to "target_zoom", to "target_vector" (at the camera's own depth)
/// and, for a perspective camera that the 3D book's rig draws for, to the negated "target_rotation", over its time on
/// real time; it completes when the move arrives. A new start, of this or another camera action on the same camera,
/// cuts a running move off and starts from where the camera stands.
class CameraAction final : public BaseAction {
public:
    static constexpr const char* TAG = "camera-action";

    void Initialize() override;
    void StopPlaying() override;
    void Start() override;

    float targetZoom = 1;
    Vec3 targetVector{0, 0, 0};
    Vec3 targetRotate{0, 0, 0};
    Tween::EaseType easeType = Tween::EaseType::linear;
    Tween::Handle moveTween, zoomTween, rotateTween;

private:
    void StartMoving(Tween::Base& tween);

    /// Held while a move that the rig carries out runs.
    CameraRigHold rigMoving{CameraRigHold::Counter::CameraMoving};
    /// Counts the stops, so that a start can tell whether what its "Start" set going stopped it.
    int stops = 0;
};

}  // namespace BookPlayer::Actions
