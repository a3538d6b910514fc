#include "player/actions/motion/camera_action.h"

#include "player/actions/motion/ease_names.h"
#include "player/actions/scene_tweens.h"
#include "player/components/camera_component.h"
#include "player/tree/node.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {

void CameraAction::Initialize() {
    BaseAction::Initialize();
    easeType = ReadActionEase(data);
    targetZoom = data.GetFloat("target_zoom", 1);
    targetVector = data.Get<Vec3>("target_vector", {0, 0, 0});
    targetRotate = data.Get<Vec3>("target_rotation", {0, 0, 0});
}

void CameraAction::Start() {
    const int before = stops;
    BaseAction::Start();
    if (stops != before) return;
    Node* node = targetNode;
    Components::CameraComponent* camera = node ? node->cameraComponent.Get() : nullptr;
    if (!camera) return;
    // Ends any move of this camera, this action's own included, where it stands.
    Tween::Stop(node, TAG);
    targetVector.z = node->Object().LocalPosition().z;
    // A perspective camera without a camera of its own stands for the 3D book's rig, which follows its pose.
    const bool rigCamera = !camera->IsOrthographic() && !camera->renderCamera;
    if (rigCamera) rigMoving.Hold();

    Ref<Components::CameraComponent> zoomed = camera;
    Tween::TweenValue& zoom = Tween::Value(time).From(camera->Zoom()).To(targetZoom);
    zoom.OnUpdate(Bind(camera, [zoomed](float value) {
        zoomed->SetZoom(value);
        zoomed->UpdatePosition();
    }));
    zoomTween = zoom.Target(node);
    Tween::Base& move = Tween::Move(node, time).To(targetVector).Ease(easeType);
    // The completion may have started the next move already, whose hold this must leave alone.
    move.OnFinal(Bind(this,
                      [this] {
                          if (!moveTween.Running()) rigMoving.Release();
                      }))
        .OnComplete(Bind(this, &CameraAction::Complete));
    moveTween = move;
    Tween::Base* rotate = nullptr;
    if (rigCamera) {
        rotate = &Tween::Rotate(node, time).To(-targetRotate).Ease(easeType);
        rotate->OnComplete(Bind(camera, [zoomed] { zoomed->UpdatePosition(); }));
        rotateTween = *rotate;
    }
    StartMoving(zoom);
    StartMoving(move);
    if (rotate) StartMoving(*rotate);
}

void CameraAction::StartMoving(Tween::Base& tween) {
    StartInScene(*this, tween.RealTime().Tags({TAG}));
}

void CameraAction::StopPlaying() {
    ++stops;
    for (Tween::Handle* tween : {&moveTween, &zoomTween, &rotateTween}) std::exchange(*tween, nullptr).Stop();
    rigMoving.Release();
}

}  // namespace BookPlayer::Actions
