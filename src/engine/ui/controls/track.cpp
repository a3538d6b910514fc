/*
 * Converts between pointer positions and shares of a track, which is the parent of the moving
 * part. Reading goes through the track's local space, writing through the part's anchors.
 */
#include "engine/ui/controls/track.h"

namespace Ui {

std::optional<float> ShareAlongTrack(const RectTransform* runner, Axis axis, const PointerEvent& event) {
    SceneObject* track = runner ? runner->Object().Parent() : nullptr;
    if (!track) return std::nullopt;
    const Rect rect = RectOf(*track).GetRect();
    const std::optional<Vec2> point = ScreenToLocal(*track, event.position, event.PressCamera());
    if (!point || rect.Size()[axis] <= 0) return std::nullopt;
    // On a track from -100 to 100, a pointer at 50 gives 0.75 and one at 120 gives 1.1; clamping
    // is left to the caller.
    return (*point - rect.Min())[axis] / rect.Size()[axis];
}

void SpanTrack(RectTransform* runner, Axis axis, float from, float to) {
    if (!runner) return;
    Vec2 min = runner->AnchorMin(), max = runner->AnchorMax();
    min[axis] = from;
    max[axis] = to;
    runner->SetAnchors(min, max);
}

bool WasPressed(const RectTransform* runner, const PointerEvent& event) {
    if (!runner) return false;
    // Tests where the press began, not where the pointer is now.
    const std::optional<Vec2> point = ScreenToLocal(runner->Object(), event.pressPosition, event.PressCamera());
    return point && runner->GetRect().Contains(*point);
}

}  // namespace Ui
