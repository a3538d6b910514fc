/*
 * Scales the event system's drag threshold once, at start, by the screen's density relative to the
 * default, and logs the change.
 */
#include "tween/widgets/drag_corrector.h"

#include "engine/ui/events/event_system.h"

void DragCorrector::OnStart() {
    int& threshold = Service<Ui::EventSystem>().pixelDragThreshold;
    const int before = threshold;
    // With the default limits, 10 pixels become 15 at 240 dpi, stay 10 at 120 and stop at 20 from
    // 320 on.
    threshold = glm::min(glm::max(ToInt(before * dpi / defaultDpi), before), maxDragThreshold);
    Log::Info("DragCorrector: Screen.dpi = {}, pixelDragThreshold was set from {} to {}.", dpi, before, threshold);
}
