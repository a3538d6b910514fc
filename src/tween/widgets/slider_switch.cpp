/*
 * Turns taps and drags into an on/off state that the knob then catches up with. A finished gesture
 * ends in `SetIsOn`, a cancelled one in `ReturnHandle`, and either puts the unseen handle at 0 or
 * 1. While `knobMoving` is set, each update brings the knob nearer to the handle and fades the
 * pictures by its place. Once it is close and nothing is pressed, `Settle` lines it up and raises
 * the event that is due.
 */
#include "tween/widgets/slider_switch.h"

void SliderSwitch::SetIsOn(bool value) {
    eventDue = Assign(isOn, value);
    knobMoving = true;
    ReturnHandle();
}

void SliderSwitch::SetActive(bool value) {
    active = value;
    SetEnabled(value);
    if (active) return;
    // The colours have to be saved before grey overwrites them.
    RememberColors();
    (isOn ? imgOn : imgOff)->SetColor(disabledColor);
    (isOn ? imgOff : imgOn)->SetAlpha(0);
}

void SliderSwitch::OnPointerDown(const Ui::PointerEvent& event) {
    if (!IsInteractable()) return;
    SetPressed(true);
    knobMoving = true;
    Slider::OnPointerDown(event);
}

void SliderSwitch::OnPointerUp(const Ui::PointerEvent& event) {
    // A press that was refused, or that `OnDisable` has already ended, must not toggle the switch
    // on release.
    if (!isClicked) return;
    SetPressed(false);
    Slider::OnPointerUp(event);
    // After a drag `isDragging` is still set here, and the result is left to `OnEndDrag`;
    // otherwise one gesture would change the state twice.
    if (!isDragging) event.cancelled ? ReturnHandle() : SetIsOn(!isOn);
}

void SliderSwitch::OnDrag(const Ui::PointerEvent& event) {
    if (!isClicked) return;
    isDragging = true;
    Slider::OnDrag(event);
}

void SliderSwitch::OnEndDrag(const Ui::PointerEvent& event) {
    if (std::exchange(isDragging, false)) event.cancelled ? ReturnHandle() : SetIsOn(Value() >= 0.5f);
}

void SliderSwitch::OnDisable() {
    Slider::OnDisable();
    if (isClicked) {
        isDragging = false;
        SetPressed(false);
        ReturnHandle();
    }
    // A switch that goes, as its popup closes, before its knob settles would otherwise hold back its change.
    if (knobMoving && checkMark && HandleRect()) Settle();
}

void SliderSwitch::OnUpdate() {
    if (!knobMoving || !checkMark || !HandleRect()) return;
    const float target = HandleRect()->AnchorMin().x;
    // At a speed of 10 and 0.02 s a frame, the knob covers a fifth of the distance left. It never
    // quite arrives that way, hence `stopDistance`.
    const float x = Lerp(checkMark->AnchorMin().x, target, lerpSpeed * Time::Delta());
    checkMark->Stretch({x, checkMark->AnchorMin().y}, {x, checkMark->AnchorMax().y});
    CrossFade(x);
    if (!isClicked && !isDragging && std::abs(x - target) <= stopDistance) Settle();
}

// A switch can be greyed before it has woken.
void SliderSwitch::RememberColors() {
    // `colorsKnown` is set only once both pictures exist, so a call that comes too early does not
    // use up the one chance.
    if (!imgOn || !imgOff || std::exchange(colorsKnown, true)) return;
    colorOn = imgOn->GetColor();
    colorOff = imgOff->GetColor();
}

void SliderSwitch::SetPressed(bool value) {
    isClicked = value;
    if (const Ui::Sprite& sprite = value ? spriteOnPressed : spriteOnNormal) imgOn->SetSprite(sprite);
    if (const Ui::Sprite& sprite = value ? spriteOffPressed : spriteOffNormal) imgOff->SetSprite(sprite);
}

void SliderSwitch::CrossFade(float shareOn) {
    RememberColors();
    imgOn->SetColor(colorOn.WithAlpha(shareOn));
    imgOff->SetColor(colorOff.WithAlpha(1 - shareOn));
}

void SliderSwitch::Settle() {
    checkMark->Stretch(HandleRect()->AnchorMin(), HandleRect()->AnchorMax());
    CrossFade(isOn ? 1 : 0);
    (isOn ? imgOn : imgOff)->Object().SetAsLastSibling();
    knobMoving = false;
    // Both flags are cleared before the event goes out, so a handler may call `SetIsOn` and start
    // a new glide with its own event.
    if (std::exchange(eventDue, false)) valueChanged(isOn);
}
