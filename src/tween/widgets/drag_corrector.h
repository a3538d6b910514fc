#pragma once

#include "engine/platform/window.h"
#include "engine/scene/component.h"

/// Raises the event system's drag threshold on a dense screen, at start, so that a tap is not taken for a drag.
class DragCorrector final : public Component {
public:
    float dpi = Service<Window>().Dpi();
    /// The density at which the threshold stays as it is.
    float defaultDpi = 160;
    int maxDragThreshold = 20;

protected:
    void OnStart() override;
};
