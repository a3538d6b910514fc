/*
 * Maps a value to the anchors of a fill and a handle, and pointer positions back to a value. A
 * press beside the handle jumps there, while a press on it keeps the offset so that the handle
 * does not leap.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/controls/track.h"

namespace Ui {

void Slider::SetValue(float newValue) {
    if (!Assign(value, Clamp01(newValue))) return;
    ShowValue();
    onValueChanged(value);
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = rect;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool onHandle = WasPressed(handleRect, event);
    // Held at 0.53 with the value at 0.5, the grip is 0.03, and a drag to 0.73 sets 0.7.
    grip = onHandle ? ValueAt(event).value_or(value) - value : 0;
    if (!onHandle) Follow(event);
}

std::optional<float> Slider::ValueAt(const PointerEvent& event) const {
    // Without a handle, the fill's parent serves as the track.
    return ShareAlongTrack(handleRect ? handleRect : fillRect, HORIZONTAL, event);
}

void Slider::Follow(const PointerEvent& event) {
    const std::optional<float> pointed = ValueAt(event);
    if (pointed && IsInteractable()) SetValue(*pointed - grip);
}

void Slider::ShowValue() {
    SpanTrack(fillRect, HORIZONTAL, 0, value);
    SpanTrack(handleRect, HORIZONTAL, value, value);
}

}  // namespace Ui
