#pragma once

#include "engine/ui/controls/selectable.h"

namespace Ui {

/// A value from 0 at the left to 1 at the right. It sets the horizontal anchors of its fill and its handle, so each
/// of them runs the width of its own parent. Not interactable, it is a progress bar.
class Slider : public Selectable, public PotentialDragHandler, public DragHandler {
public:
    /// Raised by every change, the program's too.
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);

    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect; }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

private:
    /// The value that lies under the pointer, not clamped.
    std::optional<float> ValueAt(const PointerEvent& event) const;
    void Follow(const PointerEvent& event);
    void ShowValue();

    Ref<RectTransform> fillRect, handleRect;
    float value = 0;
    /// How far from the value the handle was taken hold of.
    float grip = 0;
};

}  // namespace Ui
