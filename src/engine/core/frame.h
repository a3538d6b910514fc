#pragma once

#include <cstdint>

#include "engine/core/event.h"

/// The points of a frame at which services do their work, in the order they come. A service subscribes when it is
/// made: `Service<FrameEvents>().onLayout.Add(Bind(this, &Canvases::Rebuild))`. Components use their hooks instead.
struct FrameEvents {
    Event<> onDeliver;      ///< Finished background work is handed to the main thread.
    Event<> onOverlaps;     ///< After each fixed step.
    Event<> onPointer;      ///< Input has been read.
    Event<> onFirstUpdate;  ///< After `OnStart`, before any `OnUpdate`.
    Event<> onSimulate;     ///< After the waiting tasks have resumed.
    Event<> onLayout;       ///< After `OnLateUpdate`.
    Event<> onDraw;         ///< Cameras, then overlays.

    Event<bool> onPause;  ///< Between frames: the window was minimised (true) or came back (false).
    Event<> onQuit;       ///< The application is about to go; every object is still there.

    /// Not part of the frame. Raised between frames by whoever steps the clock faster than real time: each service
    /// with background work waits a bounded moment for it, so that simulated time does not run away from that work.
    Event<> onSettle;
};

/// The frame clock. Times are seconds.
struct Clock {
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr float MAX_DELTA = 1.0f / 3.0f;

    float delta = 0, unscaledDelta = 0;
    double now = 0, unscaledNow = 0;
    int64_t frame = 0;

    void Advance(float seconds);
};

/// Readings of the frame clock. Scaled time advances by at most `Clock::MAX_DELTA` a frame; unscaled time is real.
namespace Time {
float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
/// The number of frames begun so far.
int64_t FrameCount();
}  // namespace Time
