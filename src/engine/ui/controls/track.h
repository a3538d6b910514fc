#pragma once

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"

// What sliders and scroll bars share: a part that runs along its parent, the track.

namespace Ui {

/// Where the pointer is along the track of `runner`, which may be null: 0 at its start, 1 at its end, and beyond.
std::optional<float> ShareAlongTrack(const RectTransform* runner, Axis axis, const PointerEvent& event);

/// Anchors `runner`, which may be null, between two shares of its track.
void SpanTrack(RectTransform* runner, Axis axis, float from, float to);

/// Whether the press landed on `runner`, which may be null.
bool WasPressed(const RectTransform* runner, const PointerEvent& event);

}  // namespace Ui
