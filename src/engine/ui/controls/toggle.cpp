/*
 * Flips a state on a click and fades a check mark to match. Clicks and the program share
 * `SetIsOn`, which raises the event only for a real change.
 */
#include "engine/ui/controls/toggle.h"

namespace Ui {

void Toggle::SetIsOn(bool value) {
    if (!Assign(on, value)) return;
    ShowCheckMark(GetColors().fadeDuration);
    onValueChanged(on);
}

void Toggle::SetCheckMark(Graphic* value) {
    checkMark = value;
    ShowCheckMark(0);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!on);
}

void Toggle::ShowCheckMark(float fadeSeconds) {
    if (checkMark) checkMark->CrossFadeAlpha(on ? 1 : 0, fadeSeconds);
}

}  // namespace Ui
