#pragma once

#include <vector>

#include "engine/ui/events/pointer_event.h"
#include "player/camera_rig.h"

class Camera;

namespace FlipBook {

class Cover;

enum class CameraView { None = 0, Initial = 1, Top = 2, Front = 3 };

/// The camera rig of the 3D book. It glides between a view from above, for reading, and a view from the front, for
/// three-dimensional scenes; tilts gently with the device; lets the child turn the front view a little by dragging;
/// and, while a camera move runs, smooths the camera toward the pose that the page's camera sets.
///
/// The wrapper is placed and aimed by the views, the rotator under it takes the tilt, and the camera transform under
/// that follows the page's camera.
class CameraControl final : public BookPlayer::PageCameraRig {
public:
    // Set where the book is made.
    Ref<Cover> cover;
    Ref<SceneObject> cameraWrapper, cameraTransform, rotator;
    /// The camera of the book view, through which the player's raycaster sees the pages.
    Ref<Camera> rayCamera;

    /// The switch turns it off while a popup is open.
    bool accelerometerEnabled = true;
    bool moveByHandEnabled = true;

    CameraView GetCameraView() const { return cameraView; }
    /// Glides to a different view; the current one again does nothing. The first move, from `None`, is instant.
    void SetCameraView(CameraView view);
    /// Glides the wrapper around the book to `position`, looking at `lookAt`, easing the tilt and the weight of the
    /// tilt and the hand rotation toward theirs. Raises `cameraMoving` while it runs.
    void MoveCamera(Vec3 position, Vec3 lookAt, float accAngle, float accelerationWeight);

    // The view's state, public for the book and for tests.
    Vec3 internalPosition;
    Quat internalRotation{1, 0, 0, 0};
    Vec3 lookAt{0, 2, -3.31f};
    /// The rotator's current angles, and the hand rotation offset that decays to zero.
    Vec3 cameraRotaion, cameraTargetRotation, pressCameraTargetRotation;
    Vec3 targetAcc, currentAcc;
    float accCurAngle = 0, accTargetAngle = 0;
    /// The weight of the tilt and the hand rotation: 1 in the front view, 0 from above.
    float accelerationValue = 0;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void SmoothPose(float deltaTime);
    void ReadAccelerometer(float deltaTime);
    void Tilt(float deltaTime);
    void RotateByHand();
    bool PressIsOnHud(Vec2 position);
    void EndHandRotation();

    CameraView cameraView = CameraView::None;
    Vec2 rotDragPosition;
    bool isRotDrag = false, isRotDraging = false;
    /// Reused by every press, so that a press allocates nothing once it has seen the most hits.
    std::vector<Ui::RaycastResult> raycastResult;
};

}  // namespace FlipBook
