#pragma once

#include <functional>

#include "bench_app.h"

/// Reads the open book through as a child would: each page for a while, then on to the next with the HUD's next
/// button's call, to the end. Frames follow the wall clock when `realTime`, else a settled clock of 60 a second.
/// `onFrame` is told how long each frame took. Throws `WrongResult` when a page does not come.
void ReadThrough(BenchPlayer& app, bool realTime, const std::function<void(double seconds)>& onFrame = nullptr);
