#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/collision/raycast.h"
#include "engine/core/frame.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "player/components/button_component.h"
#include "player/input/physics_raycaster_2d.h"
#include "player/player.h"
#include "player/transitions/flipbook/book.h"
#include "player/transitions/flipbook/camera_control.h"
#include "player/transitions/scene_switch.h"
#include "player/tree/scene.h"

// The child's hands on the book: taps on the pictures of the pages go to the page's buttons, a tap on the closed
// cover opens it, and a drag across the book turns a page, or closes and opens the cover, following the finger.

namespace FlipBook {
namespace {

using BookPlayer::Components::ButtonComponent;

/// The page scenes' coordinates, in which a button's rectangle is given.
constexpr float PAGE_SPACE_WIDTH = 1024, PAGE_SPACE_HEIGHT = 768;
/// The longest a press may last to be a tap, in seconds of real time.
constexpr float TAP_TIME = 0.5f;
constexpr float RAY_LENGTH = 1000;
/// A turn by hand starts only this far from the spine, in world units, and after the finger has moved this far
/// sideways, in pixels.
constexpr float TURN_START_DISTANCE = 12, TURN_START_PIXELS = 14;
/// A finger this fast, in world units a frame toward the turn, completes it whatever the page's progress.
constexpr float FLICK_SPEED = 0.05f;
/// A page let go of at this progress or beyond completes its turn; the cover closes at this share.
constexpr float SETTLE_POINT = 0.6f;
constexpr float PAGE_SETTLE_SPEED = 1.5f;
constexpr const char* SCENE_VOLUME = "sceneVolume";

bool OverButton(const ButtonComponent& button, Vec2 uv) {
    const Vec3 position = button.Object().LocalPosition();
    const Vec3 scale = button.Object().LocalScale();
    const float left = position.x / PAGE_SPACE_WIDTH, top = position.y / PAGE_SPACE_HEIGHT;
    return left <= uv.x && uv.x < left + scale.x / PAGE_SPACE_WIDTH && top <= uv.y &&
           uv.y < top + scale.y / PAGE_SPACE_HEIGHT;
}

/// Zero counts as positive, so that a cover let go of exactly at the settling point still settles.
float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

}  // namespace

/// The primary pointer in this frame.
struct Book::Pointer {
    bool held, pressed, released, touchesEnabled;
    Vec2 position;

    bool PressedNow() const { return pressed && touchesEnabled; }
};

void Book::OnLateUpdate() {
    if (!player || !cameraControl || !cover) return;
    const Input& input = Service<Input>();
    const Pointer pointer{input.Pointer().held, input.Pointer().pressed, input.Pointer().released,
                          BookPlayer::Misc::PhysicsRaycaster2D::TouchesEnabled(), input.PointerPosition()};
    if (flipping) FollowTurningPage();
    if (pointer.PressedNow()) {
        mouseDownPosition = Vec3(pointer.position, 0);
        mouseDownTime = static_cast<float>(Time::UnscaledNow());
        pageHit = bookHit = false;
    }
    if (activeButton && pointer.released) {
        Ui::PointerEvent event;
        event.position = pointer.position;
        activeButton->OnPointerUp(event);
        activeButton = nullptr;
    }
    if ((pointer.held && pointer.touchesEnabled) || pointer.released) {
        if (Camera* camera = cameraControl->rayCamera.Get()) {
            const Ray ray = camera->ScreenPointToRay(pointer.position);
            for (const RaycastHit& hit : Raycast(ray, hits, RAY_LENGTH)) HandleHit(hit, pointer);
        }
    } else if (flippingByFinger) {
        LiftFinger();
    }
    if (!flippingByFinger) Settle();
    if (flipping) EndPageTurn();
    if (coverFlipping) EndCoverFlip();
}

void Book::FollowTurningPage() {
    if (flipParticles) {
        const Vec3 corner = cover->flipPageCornerCenter;
        flipParticles->Object().SetLocalPosition({corner.x, -corner.z, corner.y});
        flipParticles->Object().SetLocalEuler({0, -cover->flipPageAngle, 0});
        const float turned = cover->pagesProgress;
        if (!flipParticles->emission.enabled && 0.1f < turned && turned < 0.9f) SetEmission(true);
        if (!flipParticles->IsPlaying()) flipParticles->Play();
    }
    cover->bookProgress = Lerp(currentBookProgress, targetBookProgress, cover->pagesProgress);
}

void Book::HandleHit(const RaycastHit& hit, const Pointer& pointer) {
    if (!hit.collider) return;
    SceneObject& object = hit.collider->Object();
    const bool onPage = &object == cover->leftPageGo.Get() || &object == cover->rightPageGo.Get();
    if (cover->progress == 0 && onPage && !player->GetCurrentPopup()) {
        TapPage(hit, pointer);
    } else if (std::abs(1 - std::abs(cover->progress)) < 0.01f && object.Name() == "Cover") {
        TapCover(pointer);
    }
    if (&object != &cover->Object()) return;
    TryStartTurn(hit.point, pointer);
    if (flipping && flippingByFinger) DragPage(hit.point);
    if (coverFlipping && flippingByFinger) DragCover(hit.point);
}

bool Book::IsTap(const Pointer& pointer) const {
    const int slopPixels = Screen::Width() / 4;
    const float slop = static_cast<float>(slopPixels);
    return glm::distance(pointer.position, Vec2(mouseDownPosition)) < slop &&
           Time::UnscaledNow() - mouseDownTime < TAP_TIME;
}

// The left page maps to u in [0, 0.5) and the right page to [0.5, 1); v runs from the top edge down.
void Book::TapPage(const RaycastHit& hit, const Pointer& pointer) {
    const Bounds bounds = hit.collider->WorldBounds();
    const bool right = &hit.collider->Object() == cover->rightPageGo.Get();
    const Vec2 uv{((hit.point.x - bounds.center.x) / bounds.size.x + 0.5f) * 0.5f + (right ? 0.5f : 0.0f),
                  (bounds.center.z - hit.point.z) / bounds.size.z + 0.5f};
    BookPlayer::Scene* scene = player->GetCurrentScene();
    if (!scene) return;
    const bool press = pointer.PressedNow();
    if (press) pageHit = true;
    if (!press && !(pageHit && pointer.released && IsTap(pointer))) return;
    Ui::PointerEvent event;
    event.position = pointer.position;
    for (ButtonComponent* button : scene->Object().GetComponentsInChildren<ButtonComponent>()) {
        if (!button->Enabled() || !OverButton(*button, uv)) continue;
        if (press) {
            button->OnPointerDown(event);
            activeButton = button;
            return;
        }
        button->OnPointerClick(event);
    }
}

void Book::TapCover(const Pointer& pointer) {
    if (pointer.PressedNow()) {
        bookHit = true;
    } else if (bookHit && pointer.released && IsTap(pointer)) {
        bookHit = false;
        OpenCover();
        // A cover closed by hand took the page's sound with it; it comes back as the cover opens.
        if (player->audioMixer) BookPlayer::SceneSwitch::FadeAudio(*player->audioMixer, SCENE_VOLUME, 1);
    }
}

void Book::TryStartTurn(Vec3 point, const Pointer& pointer) {
    const Ui::EventSystem* events = Services::Find<Ui::EventSystem>();
    if (cameraControl->GetCameraView() != CameraView::Top || player->GetCurrentPopup() || !events ||
        !events->Enabled()) {
        return;
    }
    if (flipping || coverFlipping || processing || player->loading || loading) return;
    if (std::abs(point.x) <= TURN_START_DISTANCE ||
        std::abs(pointer.position.x - mouseDownPosition.x) <= TURN_START_PIXELS) {
        return;
    }
    flipStartPoint = point;
    const Cover::FlipSide side = point.x >= 0 ? Cover::FlipSide::right2left : Cover::FlipSide::left2right;
    const bool forward = side == Cover::FlipSide::right2left;
    if (cover->progress == 0) {
        cover->flipSide = side;
        const bool closes = forward ? player->IsLastPage() : player->IsFirstPage();
        if (closes) {
            flipTargetPage = -1;
            coverFlipping = flippingByFinger = processing = true;
        } else {
            flipTargetPage = player->GetCurrentPageIndex() + (forward ? 1 : -1);
            flipping = flippingByFinger = processing = true;
            StartFlippingByHand();
        }
    } else if ((cover->progress == 1 && forward) || (cover->progress == -1 && !forward)) {
        cover->flipSide = side;
        coverFlipping = flippingByFinger = processing = true;
    } else {
        return;
    }
    flipPrevPos = point.x;
    flipSpeed = 0;
    autoFlip = false;
}

void Book::DragPage(Vec3 point) {
    const bool forward = cover->flipSide == Cover::FlipSide::right2left;
    const float toward = forward ? -1.0f : 1.0f;
    flipSpeed = 0.1f * flipSpeed + 0.9f * (point.x - flipPrevPos) * toward;
    flipPrevPos = point.x;
    const float d = (flipStartPoint.x - point.x) / std::abs(flipStartPoint.x);
    const float e = 1 - std::abs(d) * 0.5f;
    cover->pagesProgress = std::clamp(Clamp01(d * (forward ? 1 : -1) * (e * e * 0.5f + 0.5f)), 0.0001f, 0.9999f);
    FlipByHandProgress(cover->pagesProgress);
}

void Book::DragCover(Vec3 point) {
    const bool forward = cover->flipSide == Cover::FlipSide::right2left;
    const float q = (forward ? 1.0f : 0.0f) + (flipStartPoint.x - point.x) * -0.6f / std::abs(flipStartPoint.x);
    cover->progress = player->IsFirstPage() ? Clamp01(q) : Clamp01(q) - 1;
    FlipByHandProgress(cover->progress);
}

void Book::LiftFinger() {
    if (flipping && cover->pagesProgress < 0.8f && flipSpeed >= FLICK_SPEED) PlayFlipSound();
    flippingByFinger = false;
}

// Once the finger is off, a page falls back or completes its turn, and the cover closes or opens, whichever is nearer.
void Book::Settle() {
    const float dt = Time::Delta();
    if (flipping && !autoFlip) {
        const float direction = flipSpeed >= FLICK_SPEED ? 1.0f : (cover->pagesProgress >= SETTLE_POINT ? 1.0f : -1.0f);
        cover->pagesProgress = Clamp01(cover->pagesProgress + direction * dt * PAGE_SETTLE_SPEED);
        FlipByHandProgress(cover->pagesProgress);
    }
    if (coverFlipping && !autoFlip) {
        if (player->IsFirstPage()) {
            cover->progress = Clamp01(cover->progress + dt * Sign(cover->progress - SETTLE_POINT));
        } else {
            cover->progress = -Clamp01(-cover->progress + dt * Sign(-SETTLE_POINT - cover->progress));
        }
        FlipByHandProgress(cover->progress);
    }
}

void Book::EndPageTurn() {
    const float turned = cover->pagesProgress;
    if (flippingByFinger || (turned != 0 && turned != 1)) return;
    if (loading) {
        // The page's pictures are still on their way; the turn ends in the first frame after they have come.
        cancelLoading = true;
        return;
    }
    SetEmission(false);
    flipping = processing = false;
    turned == 1 ? CompleteFlippingByHand() : CancelFlippingByHand();
}

void Book::EndCoverFlip() {
    const bool first = player->IsFirstPage(), forward = cover->flipSide == Cover::FlipSide::right2left;
    const float closed = first ? 1.0f : -1.0f, progress = cover->progress;
    const float start = (forward == first) ? closed : 0.0f;
    const float end = (forward == first) ? 0.0f : closed;
    if (progress == end) {
        coverFlipping = processing = false;
    } else if (!flippingByFinger && progress == start) {
        coverFlipping = false;
    }
    if (!coverFlipping) processing = false;
}

void Book::FlipByHandProgress(float progress) {
    if (player->audioMixer)
        player->audioMixer->SetFloat(SCENE_VOLUME, Clamp01(progress) * BookPlayer::SceneSwitch::SILENT_DECIBELS);
}

}  // namespace FlipBook
