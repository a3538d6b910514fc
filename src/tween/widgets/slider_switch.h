#pragma once

#include "engine/ui/controls/slider.h"

/// An on/off switch that is tapped or dragged. The slider's handle is unseen and jumps; the knob glides after it, and
/// the two sides' pictures cross-fade on the way.
class SliderSwitch final : public Ui::Slider, public Ui::EndDragHandler {
public:
    /// The knob. It takes its size from its anchors, so its pictures are children of it, or lie elsewhere.
    Ref<Ui::RectTransform> checkMark;
    Ref<Ui::Image> imgOn, imgOff;
    Ui::Sprite spriteOnNormal, spriteOffNormal, spriteOnPressed, spriteOffPressed;
    Color disabledColor{0.5f, 0.5f, 0.5f};
    float lerpSpeed = 10;
    float stopDistance = 0.01f;

    /// Raised with the new state once the knob has settled there.
    Event<bool> valueChanged;

    bool IsOn() const { return isOn; }
    /// Writing the state that it has already drops an event which is still to come.
    void SetIsOn(bool value);
    /// The value last written.
    bool Active() const { return active; }
    /// An inactive switch is grey, takes no input and keeps its knob still.
    void SetActive(bool value);

    void OnPointerDown(const Ui::PointerEvent& event) override;
    void OnPointerUp(const Ui::PointerEvent& event) override;
    /// Unlike a slider it keeps the drag threshold, or an unsteady tap would not toggle it.
    void OnPotentialDrag(Ui::PointerEvent&) override {}
    void OnDrag(const Ui::PointerEvent& event) override;
    void OnEndDrag(const Ui::PointerEvent& event) override;

protected:
    void OnWake() override { RememberColors(); }
    void OnDisable() override;

private:
    void OnUpdate() override;

    void RememberColors();
    void SetPressed(bool value);
    void ReturnHandle() { SetValue(isOn ? 1 : 0); }
    void CrossFade(float shareOn);
    void Settle();

    Color colorOn, colorOff;
    bool colorsKnown = false;
    bool isOn = false, active = false;
    bool isClicked = false, isDragging = false;
    bool knobMoving = false, eventDue = false;
};
