#pragma once

#include "engine/render/camera.h"
#include "player/components/base_component.h"
#include "player/input/screen_orientation_manager.h"
#include "tween/ease.h"

namespace BookPlayer::Components {

/// The camera of a scene (kind "camera"). It makes the scene's render camera with the depth, layer and clearing of
/// the scene's kind, gives it the scene's touch raycaster, sizes the view by zoom, scene kind and orientation, slides
/// it when the scene opens or hides as a popup, and publishes "_PopupClipRect" for the popup shader variants.
class CameraComponent final : public BaseComponent {
public:
    using ScreenOrientation = ScreenOrientationManager::ScreenOrientation;

    /// Half the view's height in world units at zoom 1, by scene kind.
    static constexpr float DEFAULT_ZOOM = 14.5f, HUD_POPUP_ZOOM = 15.8f, POPUP_ZOOM = 17.5f;
    /// Where a popup camera waits below its scene, and a HUD popup camera below its own.
    static constexpr float POPUP_HIDDEN_Y = -40, HUD_POPUP_HIDDEN_Y = -36.3f;
    static constexpr float POPUP_SLIDE_TIME = 0.5f, ZOOM_TIME = 0.5f;
    static constexpr const char* ZOOM_TAG = "zoom-animate";

    void Initialize() override;
    void Reset() override;

    float Zoom() const { return zoom; }
    /// Applies a new zoom at once; the same zoom again changes nothing.
    void SetZoom(float value);
    bool IsOrthographic() const { return isOrthographic; }

    void UpdateZoom(bool animated);
    /// A perspective camera that the 3D book's rig draws for hands its node's world pose to the rig to glide toward.
    void UpdatePosition();
    void OnOrientationChange(ScreenOrientation orientation);

    /// Puts the popup canvases on this camera, fades the backdrop in and slides the camera up into place.
    /// `onComplete` runs when the slide ends; a HUD popup camera only fades and never runs it.
    void OpenPopup(Callback<> onComplete);
    /// The reverse: `onComplete` runs once the camera has slid away and the canvases are released.
    void HidePopup(Callback<> onComplete);

    /// The camera on the child "_Camera"; null when the scene is drawn by another camera.
    Ref<Camera> renderCamera;
    /// The orientation this camera's scene asks for.
    ScreenOrientation screenOrientation = ScreenOrientation::Unknown;
    ScreenOrientation defaultScreenOrientation = ScreenOrientation::Unknown;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    void ApplySceneKind(Camera& camera);
    void ClearBookView();
    float BaseSize() const;
    bool IsHudPopup() const;
    bool IsFullScreen() const;
    float SlideTime() const;
    void SetFadeAlpha(float alpha) const;
    void FadeBackdrop(float from, float to);
    /// Moves the camera to local height `y` over the slide time.
    void Slide(float y, Tween::EaseType ease, Callback<> onArrived);
    void BindPopupCanvas(bool bound) const;
    void PublishClipRect() const;
    void MoveHudPopupCamera() const;

    float zoom = -1;
    bool isOrthographic = false;
    Vec3 initialCameraPosition;
    bool positionUpdateRequired = false;
};

}  // namespace BookPlayer::Components
