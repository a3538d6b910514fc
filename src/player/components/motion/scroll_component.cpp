/*
 * Scrolls content inside a fixed window through an offset given to its materials, without moving
 * the node. Reset works out the range from how much taller the content is than the window.
 * Dragging goes through SetProgress, which shows the offset and moves the handle; OnUpdate
 * measures the drag's speed, then after release lets the content glide and springs it back to its
 * ends. `progress` may lie outside 0 to 1, and RubberBand alters only what is shown.
 */
#include "player/components/motion/scroll_component.h"

#include "engine/collision/box_collider.h"
#include "engine/core/frame.h"
#include "player/components/camera_component.h"
#include "player/components/motion/scroll_button_component.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"

namespace BookPlayer::Components {
namespace {

const PropertyId SCROLL{"_Scroll"}, CLIP_RECT{"_ScrollTextClipRect"};
/// The window's touch box is this thin.
constexpr float BOX_DEPTH = 0.01f;

/// The progress as shown: beyond either end, the content follows only part of the way.
float RubberBand(float value) {
    if (value < 0) return value * ScrollComponent::RUBBER_BAND;
    if (value > 1) return 1 + (value - 1) * ScrollComponent::RUBBER_BAND;
    return value;
}

}  // namespace

std::optional<Vec3> PointerInParentSpace(const Ui::PointerEvent& event, const SceneObject& object, const Scene* scene) {
    const Camera* camera = scene && scene->sceneCamera ? scene->sceneCamera->renderCamera.Get() : nullptr;
    if (!camera) return std::nullopt;
    const Vec3 world = camera->ScreenToWorldPoint({event.position, 0});
    const SceneObject* parent = object.Parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void ScrollComponent::Initialize() {
    const std::string_view name = data.Get<std::string_view>("type");
    if (name == "UIScrollPanel") type = Type::ScrollPanel;
    if (name == "UIScrollButton") type = Type::ScrollButton;
    MeshComponent::Initialize();
}

void ScrollComponent::ScaleHeights(Mesh& target) const {
    const float scale = data.GetFloat("height_scale", 1);
    for (Vertex& vertex : target.EditVertices()) vertex.position.y *= scale;
}

void ScrollComponent::CreateMesh() {
    MeshComponent::CreateMesh();
    if (mesh) ScaleHeights(*mesh);
}

void ScrollComponent::CreateColliderMesh() {
    const bool had = colliderMesh != nullptr;
    MeshComponent::CreateColliderMesh();
    // Scales only a mesh made just now; scaling an existing one again would turn a factor of 2
    // into 4.
    if (!had && colliderMesh) ScaleHeights(*colliderMesh);
}

void ScrollComponent::Reset() {
    MeshComponent::Reset();
    width = data.GetFloat("width");
    height = data.GetFloat("height");
    if (type == Type::Scroll) {
        // A window 10 high with a scale of 3 gives k = 1 and a range from -10 to 10. Its span of
        // 20 is the content's 30 less the window's 10. A scale of 1 or less leaves nothing to
        // scroll.
        const float k = std::max(0.0f, (data.GetFloat("height_scale", 1) - 1) * 0.5f);
        minValue = -k * height;
        maxValue = k * height;
        // The node's own copies are written, so other nodes that share the pooled materials keep
        // their offsets.
        for (const MaterialPtr& material : MaterialsClone()) {
            if (!material) continue;
            material->SetFloat(SCROLL, minValue);
            material->SetVector(CLIP_RECT, {-width / 2, -height / 2, width / 2, height / 2});
        }
        // The window takes touches over its whole frame, however its content is shaped.
        if (meshCollider) meshCollider->Destroy();
        // Kept as `meshCollider`, so that the next reset destroys this box instead of adding a
        // second one beside it.
        BoxCollider& box = Object().AddComponent<BoxCollider>(Vec3(width, height, BOX_DEPTH));
        box.SetEnabled(false);
        meshCollider = &box;
        SetColliderReferenceCount(1);
        UpdateScrollVisibility();
    }
    progress = 0;
    speed = 0;
}

void ScrollComponent::ShowOffset(float offset) {
    for (const MaterialPtr& material : MaterialsClone()) {
        if (material) material->SetFloat(SCROLL, offset);
    }
}

void ScrollComponent::SetProgress(float value) {
    progress = value;
    if (type != Type::Scroll) return;
    const float shown = RubberBand(value);
    // With a range from -10 to 10, progress 0.25 shows the offset -5.
    ShowOffset(minValue + shown * (maxValue - minValue));
    if (scrollButton) scrollButton->SetProgress(shown);
}

void ScrollComponent::UpdateScrollVisibility() {
    if (!scrollButton) return;
    scrollButton->Bar().SetActive(minValue != maxValue);
    // The link is null until the handle's Reset has set it; before that only the bar is switched.
    if (const ScrollComponent* window = scrollButton->parentScroll.Get(); window && window->node) {
        if (!window->node->visible) window->node->SetVisible(true);
        window->node->SetOpacity(1);
    }
}

void ScrollComponent::OnBeginDrag(const Ui::PointerEvent& event) {
    // Refusing an empty range here also keeps OnDrag from dividing by zero.
    if (type != Type::Scroll || minValue == maxValue) return;
    const std::optional<Vec3> at = PointerInParentSpace(event, Object(), GetScene());
    if (!at) return;
    pressPosition = *at;
    pressProgress = prevProgress = progress;
    scrolling = true;
}

void ScrollComponent::OnDrag(const Ui::PointerEvent& event) {
    if (!scrolling) return;
    const std::optional<Vec3> at = PointerInParentSpace(event, Object(), GetScene());
    if (!at) return;
    // Over a range of 20, moving up by 5 adds 0.25, which shifts the offset by the same 5. The
    // result is not clamped, so a drag can pull past either end.
    SetProgress((at->y - pressPosition.y) / (maxValue - minValue) + pressProgress);
}

void ScrollComponent::OnEndDrag(const Ui::PointerEvent&) {
    scrolling = false;
}

void ScrollComponent::OnUpdate() {
    if (type != Type::Scroll) return;
    if (scrolling) {
        // Speed is progress per update. From 0, steps of 0.1 give 0.05, then 0.075; holding still
        // halves it at each update, so a pause before release leaves little glide.
        speed = Lerp(speed, progress - prevProgress, 0.5f);
        prevProgress = progress;
        return;
    }
    speed *= SPEED_DECAY;
    float p = progress + speed;
    // The clamp keeps a long frame from carrying the spring past the end: p = -0.2 goes to -0.1 at
    // t = 0.5 and to 0 at t = 1.
    const float t = Clamp01(Time::Delta() * SPRING);
    if (p < 0) {
        speed *= OVERSHOOT_DECAY;
        p -= p * t;
    } else if (p > 1) {
        speed *= OVERSHOOT_DECAY;
        p -= (p - 1) * t;
    }
    // Content at rest leaves its materials untouched.
    if (p != progress) SetProgress(p);
    if (std::abs(speed) < REST_SPEED) speed = 0;
}

}  // namespace BookPlayer::Components
