/*
 * Turns drags and leftover speed into a vertical offset of the text's vertices, and keeps the clip
 * rectangle and its edge fades in step with it. The drag handler and the spring both go through
 * `SetProgress`, which moves the vertices, measures the text's bounds again and picks new fade
 * targets. While a drag is on, `OnUpdate` samples it into `speed`; once it ends, the spring spends
 * that speed. The fade that the shader sees is eased towards its target on each active update.
 */
#include <cmath>

#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "player/components/camera_component.h"
#include "player/components/text/ui_text_component.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"

// Scrolling moves the vertices that were built, never lays the text out again. The progress runs from 0 (top) to 1
// (bottom); past either end it shows at a third of its size, and the spring pulls it back.

namespace BookPlayer::Components {
namespace {

constexpr float CHANGE_THRESHOLD = 0.001f;
constexpr float OVERSHOOT_SHOWN = 1.0f / 3.0f;
constexpr float INERTIA = 0.95f, SPRING_RATE = 10, SPRING_DAMPING = 0.9f, DRAG_SMOOTHING = 0.5f;
constexpr float CLIP_FADE_RATE = 25;
constexpr float DEGREES_TO_RADIANS = 0.017453292f;
/// How far text may lie beyond a clip edge and still count as inside: the right edge allows for a last glyph's
/// overhang.
constexpr float EDGE_TOLERANCE = 0.05f, RIGHT_EDGE_TOLERANCE = 1;
/// The bounds of no text at all.
constexpr float LOWEST_BOUND = -2147483648.0f, HIGHEST_BOUND = 2147483648.0f;

// A progress of 1.3 shows as 1.1, and -0.3 as -0.1. Only the shown offset shrinks: `progress`
// keeps the raw value, which the spring works on.
float Displayed(float value) {
    if (value < 0) return value * OVERSHOOT_SHOWN;
    if (value > 1) return 1 + (value - 1) * OVERSHOOT_SHOWN;
    return value;
}

// Compares the squared distance, so points less than about 0.00001 apart count as equal and no
// root is needed.
bool Differ(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) >= 1e-10f;
}
bool Differ(Vec4 a, Vec4 b) {
    return glm::dot(a - b, a - b) >= 1e-10f;
}

}  // namespace

// Drops changes of 0.001 or less, and any change while inactive, unless `force` is set. A dropped
// value leaves `progress` alone, so a slow drag, measured from its press, still gets through once
// it adds up.
void UITextComponent::SetProgress(float value, bool force) {
    const bool changed = std::abs(progress - value) > CHANGE_THRESHOLD;
    if (!force && (!isActive || !changed)) return;
    progress = value;
    const float d = Displayed(value);
    // With limits 0 and 6, a progress of 1.3 shows as 1.1 and gives an offset of 6.6, a little
    // past the end.
    SetScrollPosition(minValue + d * (maxValue - minValue));
    MoveHandles(d);
}

void UITextComponent::SetScrollPosition(float offset) {
    if (!mesh) return;
    const std::span<Vertex> vertices = mesh->EditVertices();
    // The background's vertices are the last in the mesh; leaving them out keeps them still and
    // out of the text's bounds.
    const int textVertices = static_cast<int>(vertices.size()) - BACKGROUND_VERTICES;
    // The corners start inside out, so the first vertex sets both.
    Vec2 low(HIGHEST_BOUND), high(LOWEST_BOUND);
    for (int i = 0; i < textVertices && i < static_cast<int>(initialVertices.size()); ++i) {
        // Offsets start from the built positions, not the current ones, so repeated scrolling
        // gathers no error.
        vertices[i].position = initialVertices[i] + Vec3(0, offset, 0);
        low = glm::min(low, Vec2(vertices[i].position));
        high = glm::max(high, Vec2(vertices[i].position));
    }
    textRect = Rect::Between(low, high);
    UpdateClippingFade();
}

// Gives nothing when the scene has no usable camera, and the drag handlers then ignore the event.
std::optional<Vec3> UITextComponent::PointerInParent(Vec2 screen) const {
    const Scene* scene = GetScene();
    const CameraComponent* camera = scene ? scene->sceneCamera.Get() : nullptr;
    if (!camera || !camera->renderCamera) return std::nullopt;
    const Vec3 world = camera->renderCamera->ScreenToWorldPoint({screen, 0});
    const SceneObject* parent = Object().Parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void UITextComponent::OnBeginDrag(const Ui::PointerEvent& event) {
    // Equal limits leave nothing to scroll, and would make `OnDrag` divide by zero.
    if (minValue == maxValue || !isActive) return;
    const std::optional<Vec3> point = PointerInParent(event.position);
    if (!point) return;
    pressPosition = *point;
    // Both start from the current progress, so the next update doesn't take an old difference for
    // speed.
    pressProgress = prevProgress = progress;
    scrolling = true;
}

void UITextComponent::OnDrag(const Ui::PointerEvent& event) {
    if (!scrolling || !isActive) return;
    const std::optional<Vec3> point = PointerInParent(event.position);
    if (!point) return;
    const Vec3 d = *point - pressPosition;
    // Projects the drag onto the text's own up axis, so rotated text follows the finger along its
    // lines' normal. Unrotated, only `d.y` counts: 0.5 over a range of 2 adds 0.25 to the progress
    // held at the press.
    const float a = -Object().Euler().z * DEGREES_TO_RADIANS;
    SetProgress((d.x * std::sin(a) + d.y * std::cos(a)) / (maxValue - minValue) + pressProgress, false);
}

void UITextComponent::OnEndDrag(const Ui::PointerEvent&) {
    scrolling = false;
}

void UITextComponent::OnUpdate() {
    if (!isActive) return;
    const Scene* scene = GetScene();
    if (const CameraComponent* camera = scene ? scene->sceneCamera.Get() : nullptr) {
        // Position, camera and zoom fold into one vector, so the clip rectangle is worked out
        // again only when that vector changes.
        Vec3 q = Object().Position() + camera->Object().Position();
        q.z += camera->Zoom();
        if (Differ(q, savedPosition)) {
            savedPosition = q;
            UpdateClipping();
        }
    }
    if (scrolling) {
        // `speed` is progress per update, not per second. Half of each new step is blended in:
        // from rest, a step of 0.04 gives 0.02.
        speed = Lerp(speed, progress - prevProgress, DRAG_SMOOTHING);
        prevProgress = progress;
    } else {
        Spring();
    }
    EaseClipFade();
}

void UITextComponent::Spring() {
    // The share of the overshoot taken back in this update. At 60 updates a second it is about
    // 0.17, so a resting 1.3 goes to 1.25; the clamp keeps a long frame from pulling past the
    // edge.
    const float pull = Clamp01(Time::Delta() * SPRING_RATE);
    speed *= INERTIA;
    float p = progress + speed;
    if (p < 0) {
        p -= p * pull;
        speed *= SPRING_DAMPING;
    } else if (p > 1) {
        p -= (p - 1) * pull;
        speed *= SPRING_DAMPING;
    }
    if (p != progress) SetProgress(p, false);
    // `SetProgress` would drop steps this small, so the coasting ends here.
    if (std::abs(speed) < CHANGE_THRESHOLD) speed = 0;
}

void UITextComponent::EaseClipFade() {
    if (!Differ(clipFadeCurrent, clipFadeTarget)) return;
    // Covers a share of the remaining way that grows with the frame time; a frame of 0.04 seconds
    // or longer arrives at once.
    clipFadeCurrent = glm::mix(clipFadeCurrent, clipFadeTarget, Clamp01(Time::Delta() * CLIP_FADE_RATE));
    if (materials.size() > 1) materials[1]->SetVector("_ClipFade", clipFadeCurrent);
}

void UITextComponent::UpdateClipping() {
    const Vec2 e = Current().extents;
    Vec2 delta = Current().delta;
    if (isExpanded) delta += ExpandedOffset();
    // The extents are a full size, hence the half. The rectangle is relative to the object, as the
    // vertices are, so the two can be compared directly.
    const Vec2 half = e * UNIT / 2.0f, centre = delta * UNIT;
    clipRect = Rect::Between(centre - half, centre + half);
    const Scene* scene = GetScene();
    const CameraComponent* camera = scene ? scene->sceneCamera.Get() : nullptr;
    if (camera && camera->renderCamera && materials.size() > 1) {
        const Vec3 position = Object().Position();
        const Vec3 p1 = camera->renderCamera->WorldToViewportPoint(position + Vec3(centre - half, 0));
        const Vec3 p2 = camera->renderCamera->WorldToViewportPoint(position + Vec3(centre + half, 0));
        // Maps viewport coordinates from 0..1 to -1..1: 0.25 becomes -0.5.
        materials[1]->SetVector("_TextClipRect", {2 * p1.x - 1, 2 * p1.y - 1, 2 * p2.x - 1, 2 * p2.y - 1});
        materials[1]->SetFloat("_Angle", -Object().Euler().z);
    }
    UpdateClippingFade();
}

void UITextComponent::UpdateClippingFade() {
    const Vec2 clipMin = clipRect.Min(), clipMax = clipRect.Max();
    const Vec2 textMin = textRect.Min(), textMax = textRect.Max();
    clipFadeTarget = {clipMin.x <= textMin.x + EDGE_TOLERANCE ? HARD_EDGE : SOFT_EDGE,
                      clipMin.y <= textMin.y + EDGE_TOLERANCE ? HARD_EDGE : SOFT_EDGE,
                      clipMax.x >= textMax.x - RIGHT_EDGE_TOLERANCE ? HARD_EDGE : SOFT_EDGE,
                      clipMax.y >= textMax.y - EDGE_TOLERANCE ? HARD_EDGE : SOFT_EDGE};
}

}  // namespace BookPlayer::Components
