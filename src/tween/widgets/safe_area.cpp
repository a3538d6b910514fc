/*
 * Reads the screen's safe rectangle and adds what lies left and right of it, times the canvas's
 * scale factor, to the paddings of the listed groups.
 */
#include "tween/widgets/safe_area.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "foundation/device/sys_utils.h"

// Each call adds to the paddings as they are, so a second one widens them again. Without a canvas
// on the same object nothing changes.
void SafeArea::SetSafeArea() {
    const auto* canvas = Object().GetComponent<Ui::Canvas>();
    if (!canvas) return;
    const Rect safe = SysUtils::GetSafeArea();
    for (Ui::LayoutGroup* group : layoutGroups) {
        if (!group) continue;
        Ui::Padding padding = group->GetPadding();
        padding.left += RoundToInt(canvas->ScaleFactor() * safe.x);
        padding.right += RoundToInt(canvas->ScaleFactor() * (Screen::Width() - safe.Max().x));
        group->SetPadding(padding);
    }
}
