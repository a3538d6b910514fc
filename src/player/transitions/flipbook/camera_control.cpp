#include "player/transitions/flipbook/camera_control.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "player/player.h"
#include "player/render/layers.h"
#include "player/render/quality_manager.h"
#include "player/transitions/flipbook/cover.h"
#include "tween/tween.h"

namespace FlipBook {

namespace {

/// The views circle this point of the room, in the y-z plane.
constexpr Vec3 BOOK_CENTRE{0, 3.75f, -1.7f};
constexpr float MOVE_TIME = 1;

struct ViewPose {
    Vec3 position, lookAt;
    float tilt, weight;
};
constexpr ViewPose FRONT_VIEW{{0, 35.4f, -69.2f}, {0, 11.2f, -2.4f}, 20, 1};
constexpr ViewPose TOP_VIEW{{0, 71.7f, -2.9f}, {0, 1.7f, -2.9f}, 0, 0};

constexpr float SMOOTHING = 10, ACC_SMOOTHING = 5, TILT_EASING = 2, OFFSET_DECAY = 3, ROTATOR_EASING = 25;
/// The low-pass weight of each accelerometer reading.
constexpr float ACC_FILTER = 0.076730795f;
constexpr float ACC_DEAD_ZONE = 0.01f;
/// The rotator follows the book's centre sideways by this share.
constexpr float ROTATOR_FOLLOW = 0.25f;
// Limits of the view's angles, and of the hand rotation's offset, in degrees.
constexpr float PITCH_MIN = -15, PITCH_MAX = 11.5f, YAW_LIMIT = 20, TILT_PITCH_MIN = -13;
constexpr float HAND_PITCH_MIN = -20, HAND_PITCH_MAX = 25, HAND_YAW_LIMIT = 35;
/// A drag turns the view once it has gone further than this, in hundredths of the screen width, squared.
constexpr float HAND_THRESHOLD_SQUARED = 10;

/// Distance from the book's centre and angle in the y-z plane.
Vec2 Polar(Vec3 point) {
    const Vec3 offset = point - BOOK_CENTRE;
    return {glm::length(offset), std::atan2(offset.y, offset.z)};
}

/// Looking straight down, the top of the picture is the far side of the table.
Quat LookingAt(Vec3 from, Vec3 to) {
    const Vec3 forward = to - from;
    const bool downward = std::abs(Normalized(forward).y) > 0.999f;
    return LookRotation(forward, downward ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
}

/// The straight blend of two rotations, taking the shorter way, normalised.
Quat NormalizedLerp(Quat from, Quat to, float factor) {
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - factor) + to * factor);
}

}  // namespace

void CameraControl::OnWake() {
    if (rayCamera) rayCamera->sortsOrthographically = true;
    SetCameraView(CameraView::Top);
}

void CameraControl::OnStart() {
    const BookPlayer::Player* player = BookPlayer::Player::Instance();
    if (player && player->qualityManager && player->qualityManager->softParticlesEnabled && rayCamera) {
        rayCamera->rendersDepthTexture = true;
    }
}

void CameraControl::OnDisable() {
    // A move cut short leaves the camera between two views, so the view it was going to is not yet reached, and the
    // next one asked for, even the same, goes there at once.
    if (Tween::IsRunning(this)) cameraView = CameraView::None;
    Tween::Stop(this);
    cameraMoving = 0;
    PageCameraRig::OnDisable();
}

void CameraControl::SetCameraView(CameraView view) {
    if (view == cameraView) return;
    if (view == CameraView::Front)
        MoveCamera(FRONT_VIEW.position, FRONT_VIEW.lookAt, FRONT_VIEW.tilt, FRONT_VIEW.weight);
    if (view == CameraView::Top) MoveCamera(TOP_VIEW.position, TOP_VIEW.lookAt, TOP_VIEW.tilt, TOP_VIEW.weight);
    cameraView = view;
}

void CameraControl::MoveCamera(Vec3 position, Vec3 targetLookAt, float accAngle, float accelerationWeight) {
    if (!cameraWrapper) return;
    const Vec2 from = Polar(cameraWrapper->Position()), to = Polar(position);
    const float fromWeight = accelerationValue, fromTilt = accTargetAngle;
    const Vec3 fromLookAt = lookAt;
    ++cameraMoving;
    auto step = [this, from, to, fromWeight, fromTilt, fromLookAt, targetLookAt, accAngle,
                 accelerationWeight](float f) {
        accTargetAngle = LerpUnclamped(fromTilt, accAngle, f);
        accCurAngle = LerpUnclamped(accCurAngle, accTargetAngle, f);
        accelerationValue = LerpUnclamped(fromWeight, accelerationWeight, f);
        const float distance = LerpUnclamped(from.x, to.x, f), angle = LerpUnclamped(from.y, to.y, f);
        const Vec3 place = BOOK_CENTRE + Vec3(0, distance * std::sin(angle), distance * std::cos(angle));
        lookAt = LerpUnclamped(fromLookAt, targetLookAt, f);
        cameraWrapper->SetPosition(place);
        cameraWrapper->SetRotation(LookingAt(place, lookAt));
        // The page camera's pose follows the move, so that the smoothing does not pull against it.
        if (cameraTransform) {
            targetPosition = internalPosition = cameraTransform->Position();
            targetRotation = internalRotation = cameraTransform->Rotation();
        }
    };
    Tween::Value(cameraView == CameraView::None ? 0 : MOVE_TIME)
        .OnUpdate(Bind(this, step))
        .Ease(Tween::EaseType::easeInOutQuart)
        .OnComplete(Bind(this,
                         [this] {
                             if (cameraMoving > 0) --cameraMoving;
                         }))
        .Start(this);
}

void CameraControl::OnUpdate() {
    const float delta = Time::Delta();
    if (cameraMoving >= 1) SmoothPose(delta);
    ReadAccelerometer(delta);
    Tilt(delta);
    RotateByHand();
}

void CameraControl::SmoothPose(float delta) {
    if (!cameraTransform) return;
    if (targetPosition != internalPosition) {
        internalPosition = Lerp(internalPosition, targetPosition, delta * SMOOTHING);
        cameraTransform->SetPosition(internalPosition);
    }
    internalRotation = NormalizedLerp(internalRotation, targetRotation, Clamp01(delta * SMOOTHING));
    cameraTransform->SetRotation(internalRotation);
}

void CameraControl::ReadAccelerometer(float delta) {
    if (!accelerometerEnabled || cameraMoving != 0) {
        targetAcc = {};
    } else {
        const Vec3 a = Service<Input>().Acceleration();
        targetAcc = LerpUnclamped(targetAcc, Vec3(-a.y, -a.x, a.z), ACC_FILTER);
        if (cameraView == CameraView::Initial) {
            targetAcc.x = Clamp(targetAcc.x, -0.2f, 0.3f);
            targetAcc.y = Clamp(targetAcc.y, -0.4f, 0.4f);
        }
    }
    if (std::abs(targetAcc.x - currentAcc.x) + std::abs(targetAcc.y - currentAcc.y) >= ACC_DEAD_ZONE) {
        currentAcc = Lerp(currentAcc, targetAcc, delta * ACC_SMOOTHING);
    }
}

void CameraControl::Tilt(float delta) {
    accCurAngle += (accTargetAngle - accCurAngle) * delta * TILT_EASING;
    const Vec3 v = currentAcc * accelerationValue * accCurAngle;
    const float pitch =
        Clamp(cameraTargetRotation.x * accelerationValue + Clamp(0.5f * accCurAngle - v.x, TILT_PITCH_MIN, 0),
              PITCH_MIN, PITCH_MAX);
    const float yaw = Clamp(v.y * 1.5f + cameraTargetRotation.y * accelerationValue, -YAW_LIMIT, YAW_LIMIT);
    cameraTargetRotation -= cameraTargetRotation * delta * OFFSET_DECAY;
    cameraRotaion += (Vec3(pitch, yaw, 0) - cameraRotaion) * Clamp01(delta * ROTATOR_EASING);
    if (!rotator) return;
    rotator->SetLocalEuler(cameraRotaion);
    Vec3 place = rotator->LocalPosition();
    place.x = cover ? cover->bookCenter.x * ROTATOR_FOLLOW : 0;
    rotator->SetLocalPosition(place);
}

void CameraControl::RotateByHand() {
    const bool allowed =
        moveByHandEnabled && cameraMoving == 0 && accelerometerEnabled && cameraView == CameraView::Front;
    if (!allowed) {
        if (isRotDrag) EndHandRotation();
        return;
    }
    const Input& input = Service<Input>();
    if (isRotDrag && (input.Pointer().released || !input.Pointer().held)) isRotDrag = false;
    if (freezeMoveByHand >= 1) return;
    if (input.Pointer().held && isRotDrag) {
        const Vec2 delta = (input.PointerPosition() - rotDragPosition) * 100.0f / static_cast<float>(Screen::Width());
        if (!isRotDraging && glm::dot(delta, delta) <= HAND_THRESHOLD_SQUARED) return;
        cameraTargetRotation = pressCameraTargetRotation + Vec3(Clamp(-delta.y, HAND_PITCH_MIN, HAND_PITCH_MAX),
                                                                Clamp(delta.x, -HAND_YAW_LIMIT, HAND_YAW_LIMIT), 0);
        isRotDraging = true;
        return;
    }
    const Ui::EventSystem* events = Services::Find<Ui::EventSystem>();
    if (!input.Pointer().pressed || !events || !events->Enabled() || PressIsOnHud(input.PointerPosition())) return;
    isRotDrag = true;
    isRotDraging = false;
    rotDragPosition = input.PointerPosition();
    pressCameraTargetRotation = cameraTargetRotation;
}

// Any element of the HUD under the finger counts, even one that something else covers.
bool CameraControl::PressIsOnHud(Vec2 position) {
    Service<Ui::EventSystem>().HitsAt(position, raycastResult);
    return std::ranges::any_of(raycastResult, [](const Ui::RaycastResult& hit) {
        return hit.object && hit.object->Layer() == BookPlayer::Constants::Layer::HUD;
    });
}

void CameraControl::EndHandRotation() {
    isRotDrag = isRotDraging = false;
    cameraTargetRotation = {};
}

}  // namespace FlipBook
