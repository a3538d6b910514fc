/*
 * Lays out the thumbnails of enabled pages and scrolls the strip by moving their common parent.
 * The drag handlers only set `scrollTargetPosition`; Glide, run on each update, brings the
 * scroller to it, at once during a drag and gradually after it. OnBeginDrag has to succeed first,
 * as it measures `scrollArea` and sets `scrolling`, without which OnDrag does nothing.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "player/actions/touch/swipe_action.h"
#include "player/components/camera_component.h"
#include "player/components/pages_panel/pages_panel_component.h"
#include "player/components/pages_panel/pages_panel_item.h"
#include "player/player.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

// The scroller's local position is the scroll offset; the negated offset must lie within `scrollArea`. While dragged
// the strip follows the finger with a rubber band past either end, and afterwards glides back inside.

namespace BookPlayer::Components {
namespace {

/// A rubber-band overshoot seen at drag start is doubled back to where the finger would be.
constexpr float OVERSHOOT_UNDONE = -2;

/// The press under way, which is the strip's now, turns no page of `scene`.
void StopSwipes(const Scene* scene) {
    if (!scene) return;
    for (const std::unique_ptr<Actions::BaseAction>& action : scene->allSceneActions) {
        if (auto* swipe = dynamic_cast<Actions::SwipeAction*>(action.get())) swipe->StopSwipe();
    }
}

// Scales the part of `value` that lies beyond a bound. The factor is negative so that the result
// stays on the same side: with bounds 0 and 100, a factor of -0.5 turns 120 into 110, and -2 turns
// 110 back into 120.
float Band(float value, float min, float max, float factor) {
    if (value < min) return min + (min - value) * factor;
    if (value > max) return max + (max - value) * factor;
    return value;
}

}  // namespace

void PagesPanelComponent::OnUpdate() {
    Layout();
    Glide();
}

void PagesPanelComponent::Layout() {
    const Player* player = Player::Instance();
    if (!node || !player) return;
    // The work is done only when the current page changes or OnEnable asks for it.
    if (!updateRequired && currentScene.Get() == player->currentScene.Get()) return;
    currentScene = player->currentScene;
    int shown = 0;
    for (const Ref<PagesPanelItem>& item : items) {
        if (!item) continue;
        const auto found = node->project->references.find(item->sceneId);
        const auto* scene =
            found == node->project->references.end() ? nullptr : dynamic_cast<Scene*>(found->second.element.Get());
        const bool enabled = scene && scene->isEnabled;
        item->Object().SetActive(enabled);
        item->SetActive(currentScene && currentScene->id == item->sceneId);
        // Only enabled pages advance `shown`. With `start.x` 7 and `step.x` 12, if the second of
        // three pages is disabled, the third moves up from x = 31 to 19.
        if (enabled) item->Object().SetLocalPosition(Vec3(start + step * static_cast<float>(shown++), 0));
    }
    updateRequired = false;
}

void PagesPanelComponent::Glide() {
    if (!scroller) return;
    const Vec3 p = scroller->LocalPosition();
    // At rest only when the speed is zero too.
    if (p == scrollTargetPosition && speed == Vec3()) return;
    if (scrolling) {
        // The last frame's movement becomes the speed at release. A finger held still for a frame
        // makes it zero, so the strip does not run on.
        speed = scrollTargetPosition - p;
        scroller->SetLocalPosition(scrollTargetPosition);
        return;
    }
    // A release at 10 per frame adds 8, then 6.4 and so on to the target, less than 40 in all.
    speed *= INERTIA;
    // Offsets are negated scroll values, so the bounds swap: an area from 0 to 142 allows offsets
    // from -142 to 0.
    scrollTargetPosition.x = std::clamp(scrollTargetPosition.x + speed.x, -scrollArea.Max().x, -scrollArea.Min().x);
    scrollTargetPosition.y = std::clamp(scrollTargetPosition.y + speed.y, -scrollArea.Max().y, -scrollArea.Min().y);
    // At 60 frames per second this covers 8 / 60, about 13%, of the remaining distance each frame.
    scroller->SetLocalPosition(p + (scrollTargetPosition - p) * (Time::Delta() * EASE_RATE));
}

std::optional<Vec3> PagesPanelComponent::PointerInPanel(Vec2 screen) const {
    const Scene* scene = GetScene();
    const CameraComponent* camera = scene ? scene->sceneCamera.Get() : nullptr;
    if (!camera || !camera->renderCamera) return std::nullopt;
    // Measured in the panel's space and not the scroller's, which itself moves during the drag.
    return Object().InverseTransformPoint(camera->renderCamera->ScreenToWorldPoint({screen, 0}));
}

void PagesPanelComponent::OnBeginDrag(const Ui::PointerEvent& event) {
    const std::optional<Vec3> point = PointerInPanel(event.position);
    if (!scroller || !point) return;
    // Takes hold of the strip where it is now, ending any glide towards an earlier target.
    scrollTargetPosition = scroller->LocalPosition();
    pressPosition = *point;
    scrolling = true;
    MeasureScrollArea();
    Vec3 s = -scrollTargetPosition;
    if (horizontal) {
        s.x = Band(s.x, scrollArea.Min().x, scrollArea.Max().x, OVERSHOOT_UNDONE);
    } else {
        s.y = Band(s.y, scrollArea.Min().y, scrollArea.Max().y, OVERSHOOT_UNDONE);
    }
    startPosition = -s;
    // The panel may sit in another scene than the page being read, so both are told.
    StopSwipes(GetScene());
    if (const Player* player = Player::Instance()) StopSwipes(player->currentScene);
}

// Needs the scene's camera, which OnBeginDrag has made sure of through PointerInPanel.
void PagesPanelComponent::MeasureScrollArea() {
    const Camera& camera = *GetScene()->sceneCamera->renderCamera;
    const Vec3 low = Object().InverseTransformPoint(camera.ViewportToWorldPoint({0, 0, 0}));
    const Vec3 high = Object().InverseTransformPoint(camera.ViewportToWorldPoint({1, 1, 0}));
    const auto count = static_cast<float>(items.size());
    // The scroll range is the strip's length plus one gap, less the visible width. With size 10,
    // step 12, 20 thumbnails and a view 100 wide it is 2 + (240 - 100) = 142; a strip that fits
    // gives 0.
    const float width =
        horizontal ? std::max(0.0f, (step.x - size.x) + (step.x * count - std::abs(high.x - low.x))) : 0;
    const float height =
        horizontal ? 0 : std::max(0.0f, (step.y - size.y) + (step.y * count - std::abs(high.y - low.y)));
    scrollArea = {0, 0, width, height};
}

void PagesPanelComponent::OnDrag(const Ui::PointerEvent& event) {
    if (!scrolling) return;
    const std::optional<Vec3> point = PointerInPanel(event.position);
    if (!point) return;
    Vec3 s = -(startPosition + (*point - pressPosition));
    // At the start of the strip, a pull of 20 to the right gives s.x = -20, banded to -10, so the
    // strip moves only 10.
    if (horizontal) s.x = Band(s.x, scrollArea.Min().x, scrollArea.Max().x, -RUBBER_BAND);
    scrollTargetPosition = -s;
    (horizontal ? scrollTargetPosition.y : scrollTargetPosition.x) = 0;
}

void PagesPanelComponent::OnEndDrag(const Ui::PointerEvent&) {
    // Only the target is brought inside; Glide then eases the strip back from its overshoot.
    scrollTargetPosition.x = -std::clamp(-scrollTargetPosition.x, scrollArea.Min().x, scrollArea.Max().x);
    scrollTargetPosition.y = -std::clamp(-scrollTargetPosition.y, scrollArea.Min().y, scrollArea.Max().y);
    scrolling = false;
}

}  // namespace BookPlayer::Components
