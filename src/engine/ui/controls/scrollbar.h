#pragma once

#include "engine/ui/controls/selectable.h"

namespace Ui {

/// A handle that covers a share of its parent, from value 0 at the left or the bottom to 1. A press beside the handle
/// brings it there. Make the handle's image the target graphic, and a scroll view can fade it.
class Scrollbar : public Selectable, public PotentialDragHandler, public DragHandler {
public:
    explicit Scrollbar(Axis axis = HORIZONTAL) : axis(axis) {}

    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// The handle's share of the track, from 0 to 1.
    float Size() const { return size; }
    void SetSize(float share);
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

private:
    float HandleStart() const { return value * (1 - size); }
    void Follow(const PointerEvent& event);
    void ShowValue();

    Axis axis;
    Ref<RectTransform> handleRect;
    float value = 0, size = 0.2f;
    /// How far from its start the handle is held, as a share of the track.
    float grip = 0;
};

}  // namespace Ui
