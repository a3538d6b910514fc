/*
 * Creates a scene's render camera, sizes its view for zoom and orientation, and runs the popup
 * slide. Initialize builds the camera, or leaves renderCamera null when another camera draws the
 * scene, and the later methods test for that. Reset then loads the zoom and asks for the scene's
 * orientation. A popup slides by a tween that raises positionUpdateRequired; OnLateUpdate turns
 * that flag into one clip rectangle and one move of the HUD popup camera, which does not slide by
 * itself.
 */
#include "player/components/camera_component.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "player/camera_rig.h"
#include "player/hud/popup_canvas.h"
#include "player/input/physics_raycaster_2d.h"
#include "player/player.h"
#include "player/render/layers.h"
#include "player/transitions/flipbook/book.h"
#include "player/transitions/flipbook/camera_control.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace BookPlayer::Components {
namespace {

using Layer = Constants::Layer;
using Kind = Scene::Type;

constexpr float FIELD_OF_VIEW = 45;
/// A HUD popup camera moves this much less than the popup camera it follows.
constexpr float HUD_POPUP_FOLLOW = 1.107f;
/// Half the height of a windowed popup's clipping, in viewport units from -1 to 1, and the share of the width a 4:3
/// window leaves.
constexpr float WINDOW_HALF_HEIGHT = 0.82857144f;
constexpr float WINDOW_ASPECT = 1.3333334f;
constexpr float FULL_SCREEN_ASPECT = 5.3333335f;
constexpr PropertyId POPUP_CLIP_RECT = "_PopupClipRect";

struct KindSettings {
    int layer;
    float depth;
};

/// The layer and depth of the scene kinds that draw over a page; a page has neither.
std::optional<KindSettings> SettingsOf(Kind kind) {
    // Page cameras get depth 1 in Initialize, so the depths run page 1, HUD 5, popup 7 and HUD
    // popups 8.
    switch (kind) {
        case Kind::HUD: return KindSettings{Layer::HUD, 5};
        case Kind::HUDPopup: return KindSettings{Layer::HUDPopup, 8};
        case Kind::HUDFullScreenPopup: return KindSettings{Layer::HUDFullScreenPopup, 8};
        case Kind::Popup: return KindSettings{Layer::Popup, 7};
        default: return std::nullopt;
    }
}

bool IsHudKind(Kind kind) {
    return kind == Kind::HUD || kind == Kind::HUDPopup || kind == Kind::HUDFullScreenPopup;
}

float ScreenAspect() {
    const Vec2 size = Screen::Size();
    return std::max(size.x, size.y) / std::min(size.x, size.y);
}

CameraComponent::ScreenOrientation ParseOrientation(std::string_view word) {
    if (word == "landscape") return CameraComponent::ScreenOrientation::Landscape;
    if (word == "portrait") return CameraComponent::ScreenOrientation::Portrait;
    return CameraComponent::ScreenOrientation::Unknown;
}

}  // namespace

void CameraComponent::Initialize() {
    // Read before the early returns, because ClearBookView and UpdatePosition need it when there
    // is no render camera.
    isOrthographic = data.Get("projection", "orthographic") == "orthographic";
    if (renderCamera) return;
    const Player& player = *node->player;
    // A 3D book's camera rig draws the perspective scenes, and an augmented-reality camera draws its own.
    if (!isOrthographic && player.flipBook) return;
    if (node->project->IsAugmentedReality()) return;

    SceneObject& holder = Object().AddChild("_Camera");
    Camera& camera = holder.AddComponent<Camera>();
    renderCamera = camera;
    camera.clear = CameraClear::Color;
    camera.orthographic = isOrthographic;
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.background = data.GetColor32("background", Colors::BLACK, 1);
    camera.depth = 1;
    camera.cullingMask = Layer::Mask(Layer::Default);
    ApplySceneKind(camera);

    auto& raycaster = holder.AddComponent<Misc::PhysicsRaycaster2D>();
    raycaster.scene = node->scene;
    raycaster.SetEventMask(player.raycasterEventMask);

    defaultScreenOrientation = ParseOrientation(data.Get("orientation", "landscape"));
    screenOrientation = defaultScreenOrientation;
}

void CameraComponent::ApplySceneKind(Camera& camera) {
    const std::optional<KindSettings> settings = SettingsOf(node->scene->type);
    if (!settings) return;
    camera.Object().SetLayer(settings->layer);
    camera.depth = settings->depth;
    // The mask limits the camera to its own layer, and clearing nothing leaves what was drawn
    // beneath in view.
    camera.cullingMask = Layer::Mask(settings->layer);
    camera.clear = CameraClear::Nothing;
}

void CameraComponent::Reset() {
    ClearBookView();
    zoom = data.GetFloat("zoom", 1);
    screenOrientation = defaultScreenOrientation;
    // Scenes of the HUD kinds leave the screen's orientation as it is. The request comes before
    // UpdateZoom, which reads the manager's orientation.
    if (!IsHudKind(node->scene->type) && node->player->screenOrientationManager) {
        node->player->screenOrientationManager->SetOrientation(screenOrientation);
    }
    UpdateZoom(false);
}

void CameraComponent::SetZoom(float value) {
    if (value == zoom) return;
    zoom = value;
    UpdateZoom(false);
}

// A perspective page of a 3D book is drawn by the book's camera, against the page's own background.
void CameraComponent::ClearBookView() {
    const FlipBook::Book* book = node->player->flipBook.Get();
    if (renderCamera || isOrthographic || !book || !book->cameraControl || !book->cameraControl->rayCamera) return;
    Camera& camera = *book->cameraControl->rayCamera;
    camera.clear = CameraClear::Color;
    camera.background = data.GetColor32("background", Colors::BLACK, 1);
}

float CameraComponent::BaseSize() const {
    const Kind kind = node->scene->type;
    if (kind == Kind::HUDPopup) return HUD_POPUP_ZOOM;
    // A fullscreen popup and a HUDFullScreenPopup scene use the same size as a page.
    if (kind == Kind::Popup && !node->scene->fullscreen) return POPUP_ZOOM;
    return DEFAULT_ZOOM;
}

void CameraComponent::UpdatePosition() {
    PageCameraRig* rig = PageCameraRig::Active();
    if (isOrthographic || renderCamera || !rig) return;
    rig->targetPosition = Object().Position();
    rig->targetRotation = Object().Rotation();
}

void CameraComponent::UpdateZoom(bool animated) {
    if (!renderCamera) return;
    const float size = zoom * BaseSize();
    // Also stops a NaN and the initial zoom of -1, which stands until a real one is loaded.
    if (!(size > 0)) return;
    const ScreenOrientationManager* orientation = node->player->screenOrientationManager;
    // A portrait scene is as wide as a landscape one is high.
    const bool portrait = orientation && orientation->Orientation() == ScreenOrientation::Portrait;
    // At zoom 1 on a 16:9 screen a page gets 14.5 in landscape and 14.5 * 1.7778 = 25.78 in
    // portrait, where half the width is then 14.5 again.
    const float target = size * (portrait ? ScreenAspect() : 1.0f);
    // A running zoom tween would overwrite the size set here, so it is stopped on both paths.
    Tween::Stop(renderCamera.Get(), ZOOM_TAG);
    if (!animated) {
        renderCamera->orthographicSize = target;
        return;
    }
    Tween::Value(ZOOM_TIME)
        .From(renderCamera->orthographicSize)
        .To(target)
        .OnUpdate(Bind(renderCamera, [camera = renderCamera](float value) { camera->orthographicSize = value; }))
        .Ease(Tween::EaseType::easeInOutQuad)
        .Tags({ZOOM_TAG})
        .Start(renderCamera.Get());
}

void CameraComponent::OnOrientationChange(ScreenOrientation) {
    UpdateZoom(Object().ActiveInHierarchy());
}

void CameraComponent::OnEnable() {
    ScreenOrientationManager* manager = node ? node->player->screenOrientationManager.Get() : nullptr;
    if (!manager) return;
    manager->onOrientationChange.Add(Bind(this, &CameraComponent::OnOrientationChange));
    if (screenOrientation != manager->Orientation()) UpdateZoom(false);
}

void CameraComponent::OnDisable() {
    ScreenOrientationManager* manager = node && node->player ? node->player->screenOrientationManager.Get() : nullptr;
    if (manager) manager->onOrientationChange.RemoveOwnedBy(this);
}

void CameraComponent::OnDestroy() {
    if (renderCamera) Tween::Stop(renderCamera.Get());
}

bool CameraComponent::IsHudPopup() const {
    const Kind kind = node->scene->type;
    return kind == Kind::HUDPopup || kind == Kind::HUDFullScreenPopup;
}

bool CameraComponent::IsFullScreen() const {
    return node->scene->fullscreen;
}

float CameraComponent::SlideTime() const {
    // A zero time still goes through the tweens, so a fullscreen popup uses the same callbacks as
    // a windowed one.
    return IsFullScreen() ? 0 : POPUP_SLIDE_TIME;
}

void CameraComponent::SetFadeAlpha(float alpha) const {
    const PopupCanvas* canvas = node->player->popupCanvas;
    if (canvas && canvas->fade) canvas->fade->SetAlpha(alpha);
}

void CameraComponent::BindPopupCanvas(bool bound) const {
    const PopupCanvas* popupCanvas = node->player->popupCanvas;
    if (!popupCanvas) return;
    for (Ui::Canvas* canvas : {popupCanvas->canvas.Get(), popupCanvas->fadeCanvas.Get()}) {
        if (!canvas) continue;
        canvas->SetCamera(bound ? renderCamera.Get() : nullptr);
        canvas->Object().SetActive(bound);
    }
}

void CameraComponent::OpenPopup(Callback<> onComplete) {
    // Without a camera nothing can slide, so the callback runs at once and the caller is not left
    // waiting.
    if (!renderCamera) return onComplete();
    BindPopupCanvas(true);
    SceneObject& holder = renderCamera->Object();
    // The camera is put at its resting place just long enough to record that world position;
    // PublishClipRect later projects it while the camera moves.
    holder.SetLocalPosition({});
    initialCameraPosition = holder.Position();
    holder.SetLocalPosition({0, IsHudPopup() ? HUD_POPUP_HIDDEN_Y : POPUP_HIDDEN_Y, 0});
    positionUpdateRequired = true;
    SetFadeAlpha(0);
    FadeBackdrop(0, 1);
    // A HUD popup camera is moved by the popup camera it serves.
    if (!IsHudPopup()) Slide(0, Tween::EaseType::easeOutCirc, std::move(onComplete));
}

void CameraComponent::HidePopup(Callback<> onComplete) {
    if (!renderCamera) return onComplete();
    // Here the current place is the reference, so the clip rectangle starts centred and moves up
    // as the camera slides down.
    initialCameraPosition = renderCamera->Object().Position();
    positionUpdateRequired = true;
    const PopupCanvas* canvas = node->player->popupCanvas;
    // The fade starts from the present alpha, so that a half-faded backdrop does not jump to full
    // first; without a canvas, 1 stands in.
    FadeBackdrop(canvas && canvas->fade ? canvas->fade->Alpha() : 1, 0);
    // A HUD popup camera only fades: onComplete is not run and the canvases stay bound here.
    if (IsHudPopup()) return;
    Slide(POPUP_HIDDEN_Y, Tween::EaseType::easeInCirc, Bind(this, [this, onComplete = std::move(onComplete)] {
              // The canvases are released before the callback, so a popup opened from it can bind
              // them to its own camera without losing them again.
              BindPopupCanvas(false);
              onComplete();
          }));
}

void CameraComponent::FadeBackdrop(float from, float to) {
    Tween::Value(SlideTime())
        .From(from)
        .To(to)
        .OnUpdate(Bind(this, &CameraComponent::SetFadeAlpha))
        .Start(renderCamera.Get());
}

void CameraComponent::Slide(float y, Tween::EaseType ease, Callback<> onArrived) {
    Tween::Move(renderCamera.Get(), SlideTime())
        .ToY(y)
        .Local()
        .OnUpdate(Bind(this, [this] { positionUpdateRequired = true; }))
        .Ease(ease)
        .OnComplete(Bind(this,
                         [this, onArrived = std::move(onArrived)] {
                             // Marked once more on arrival, so that the final place is published
                             // too.
                             positionUpdateRequired = true;
                             onArrived();
                         }))
        .Start();
}

void CameraComponent::OnLateUpdate() {
    // The exchange comes first, so the flag is cleared even when the rest returns early. However
    // often it was raised in a frame, the work is done once.
    if (!std::exchange(positionUpdateRequired, false) || !renderCamera || IsHudPopup()) return;
    PublishClipRect();
    MoveHudPopupCamera();
}

void CameraComponent::PublishClipRect() const {
    // The resting point is seen from the moving camera. With the camera waiting at y = -40 and a
    // size of 17.5, the point lies 40 / 17.5 = 2.29 above the centre on the -1 to 1 scale; on
    // arrival it is at 0.
    const Vec3 viewport = renderCamera->WorldToViewportPoint(initialCameraPosition);
    const Vec2 center = 2.0f * (Vec2(viewport) - Vec2(0.5f));
    const float aspect = ScreenAspect();
    const float halfHeight = IsFullScreen() ? 1 : WINDOW_HALF_HEIGHT;
    // At 16:9 a window gets an inset of (1 - 0.75) * 0.8286 = 0.207, so x runs 0.621 to either
    // side of the centre, which is 4:3 against the height. Full screen gives 1 - 3 = -2, so x runs
    // 3 to either side, beyond the view's edges.
    const float inset = IsFullScreen() ? 1 - FULL_SCREEN_ASPECT / aspect : (1 - WINDOW_ASPECT / aspect) * halfHeight;
    Shader::Globals().SetVector(POPUP_CLIP_RECT, {center.x - halfHeight + inset, center.y - halfHeight,
                                                  center.x + halfHeight - inset, center.y + halfHeight});
}

void CameraComponent::MoveHudPopupCamera() const {
    const Project& project = *node->project;
    const Scene* follower = IsFullScreen() ? project.hudFullScreenPopupScene : project.hudPopupScene;
    if (!follower || !follower->sceneCamera || !follower->sceneCamera->renderCamera) return;
    // Dividing matches the smaller HUD popup view: -40 / 1.107 = -36.1, and at zoom 1 both 40 /
    // 17.5 and 36.1 / 15.8 are about 2.29 half-heights, so the two scenes move together on the
    // screen.
    follower->sceneCamera->renderCamera->Object().SetLocalPosition(renderCamera->Object().LocalPosition() /
                                                                   HUD_POPUP_FOLLOW);
}

}  // namespace BookPlayer::Components
