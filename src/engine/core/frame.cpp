/*
 * Keeps two running times, one clamped and one real, and serves them from the shared `Clock`
 * service.
 */
#include "engine/core/frame.h"

#include <algorithm>

#include "engine/core/services.h"

void Clock::Advance(float seconds) {
    unscaledDelta = seconds;
    // After a frame of 0.5 s, `now` has moved by a third and `unscaledNow` by 0.5.
    delta = std::min(seconds, MAX_DELTA);
    unscaledNow += unscaledDelta;
    now += delta;
    ++frame;
}

float Time::Delta() {
    return Service<Clock>().delta;
}

float Time::UnscaledDelta() {
    return Service<Clock>().unscaledDelta;
}

double Time::Now() {
    return Service<Clock>().now;
}

double Time::UnscaledNow() {
    return Service<Clock>().unscaledNow;
}

int64_t Time::FrameCount() {
    return Service<Clock>().frame;
}
