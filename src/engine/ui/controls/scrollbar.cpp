/*
 * Keeps a value and a handle size, both shares from 0 to 1, and shows them through the handle's
 * anchors. A press records where the handle is held, and a drag finds the value that keeps that
 * point under the pointer.
 */
#include "engine/ui/controls/scrollbar.h"

#include "engine/ui/controls/track.h"

namespace Ui {

void Scrollbar::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged(value);
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
    if (Assign(value, Clamp01(newValue))) ShowValue();
}

void Scrollbar::SetSize(float share) {
    if (Assign(size, Clamp01(share))) ShowValue();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool onHandle = WasPressed(handleRect, event);
    grip = onHandle ? ShareAlongTrack(handleRect, axis, event).value_or(0) - HandleStart() : size / 2;
    if (!onHandle) Follow(event);
}

void Scrollbar::Follow(const PointerEvent& event) {
    const std::optional<float> share = ShareAlongTrack(handleRect, axis, event);
    // The handle's start can travel only 1 - size of the track: with size 0.2, share 0.7 and grip
    // 0.1 it goes to 0.6, which is value 0.75. A handle of size 1 cannot move and would divide by
    // zero.
    if (share && size < 1 && IsInteractable()) SetValue((*share - grip) / (1 - size));
}

void Scrollbar::ShowValue() {
    SpanTrack(handleRect, axis, HandleStart(), HandleStart() + size);
}

}  // namespace Ui
