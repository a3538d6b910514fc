/*
 * Keeps a popup button's pointer and progress state, and shows it by picking a quarter of the
 * atlas and a tint. The setters and the down, up, enter and exit handlers end in `UpdateState`; a
 * click asks the player for the popup unless the button is disabled.
 */
#include "player/hud/popup_button.h"

#include "player/player.h"
#include "player/tree/scene.h"

namespace BookPlayer::UI {
namespace {

constexpr float ATLAS_HALF = 0.5f;

}  // namespace

void PopupButton::SetPassed(bool value) {
    passed = value;
    UpdateState();
}

void PopupButton::SetDisabled(bool value) {
    disabled = value;
    UpdateState();
}

void PopupButton::UpdateState() {
    // Hovered and not yet passed gives the quarter at (0.5, 0.5). A disabled button never shows
    // the hover column.
    const float x = hovered && !disabled ? ATLAS_HALF : 0;
    const float y = passed ? 0 : ATLAS_HALF;
    SetUvRect({x, y, ATLAS_HALF, ATLAS_HALF});
    SetColor(Colors::WHITE.WithAlpha(disabled ? FAINT_ALPHA : 1));
}

void PopupButton::OnStart() {
    SetPassed(false);
}

void PopupButton::OnPointerDown(const Ui::PointerEvent&) {
    hovered = pressed = true;
    UpdateState();
}

void PopupButton::OnPointerUp(const Ui::PointerEvent&) {
    hovered = pressed = false;
    UpdateState();
}

void PopupButton::OnPointerEnter(const Ui::PointerEvent&) {
    // Hovering counts only during a press that began on this button. `OnPointerExit` leaves
    // `pressed` set, so sliding off and back lights it again.
    if (!pressed) return;
    hovered = true;
    UpdateState();
}

void PopupButton::OnPointerExit(const Ui::PointerEvent&) {
    hovered = false;
    UpdateState();
}

void PopupButton::OnPointerClick(const Ui::PointerEvent&) {
    if (!disabled && player && popup) player->ShowPopup(popup);
}

}  // namespace BookPlayer::UI
