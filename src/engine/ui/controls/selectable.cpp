/*
 * Turns hover, press and interactability into one tint and one override sprite on the target
 * graphic. The handlers only update flags; `ShowState` picks the look from them, and `Show`
 * applies it. Pointer and interactability changes fade, while setup and enabling take effect at
 * once.
 */
#include "engine/ui/controls/selectable.h"

namespace Ui {

void Selectable::SetInteractable(bool value) {
    if (Assign(interactable, value)) ShowState(colors.fadeDuration);
}

bool Selectable::IsInteractable() const {
    return interactable && ActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

Graphic* Selectable::TargetGraphic() const {
    return targetGraphic ? targetGraphic.Get() : Object().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* value) {
    // Gives the old graphic back its white tint and own picture, since later changes go to the new
    // one.
    Show(Colors::WHITE, {}, 0);
    targetGraphic = value;
    ShowState(0);
}

void Selectable::SetColors(const ColorBlock& value) {
    colors = value;
    ShowState(0);
}

void Selectable::SetSpriteState(const SpriteState& value) {
    sprites = value;
    ShowState(0);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    if (Assign(hovered, true)) ShowState(colors.fadeDuration);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    if (Assign(hovered, false)) ShowState(colors.fadeDuration);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // A press counts as hovering too, because the pressed look needs both flags.
    pressed = hovered = true;
    ShowState(colors.fadeDuration);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    if (Assign(pressed, false)) ShowState(colors.fadeDuration);
}

void Selectable::OnEnable() {
    Element::OnEnable();
    ShowState(0);
}

void Selectable::OnDisable() {
    Element::OnDisable();
    hovered = pressed = false;
    // Calls `Show` directly, because `ShowState` returns early for a control that is not active
    // and enabled.
    Show(colors.normal, {}, 0);
}

void Selectable::ShowState(float fadeSeconds) {
    if (!ActiveAndEnabled()) return;
    if (!IsInteractable()) return Show(colors.disabled, sprites.disabled, fadeSeconds);
    // When the pointer leaves during a press, the normal look returns but `pressed` stays set, so
    // coming back shows the pressed look again.
    if (hovered && pressed) return Show(colors.pressed, sprites.pressed, fadeSeconds);
    if (hovered) return Show(colors.highlighted, sprites.highlighted, fadeSeconds);
    Show(colors.normal, {}, fadeSeconds);
}

void Selectable::Show(Color tint, const Sprite& sprite, float fadeSeconds) {
    if (Graphic* graphic = TargetGraphic()) graphic->CrossFadeColor(tint, fadeSeconds);
    if (Image* image = GetImage()) image->SetOverrideSprite(sprite);
}

}  // namespace Ui
