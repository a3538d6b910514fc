#pragma once

#include "engine/ui/events/pointer_handlers.h"

/// Lets the mouse wheel move the `CustomScrollRect` on its object, which by itself ignores the wheel. A view that only
/// moves sideways takes the upright wheel too, and one that centres goes from child to child.
class WheelScroller final : public Component, public Ui::WheelHandler {
public:
    float unitsPerNotch = 160;

    void OnWheel(const Ui::PointerEvent& event) override;
};
