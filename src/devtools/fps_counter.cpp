/*
 * Adds up frame times until the check timer runs out, turns them into rates, shows or logs those,
 * and starts the next window at once. StopCount zeroes the timer, which makes OnUpdate return
 * early until StartCount arms it again.
 */
#include "devtools/fps_counter.h"

#include <cmath>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"

namespace {

int RoundRate(float framesPerSecond) {
    return static_cast<int>(std::lround(framesPerSecond));
}

void Show(const Ref<Ui::Text>& label, const std::string& prefix, int value) {
    if (label) label->SetText(prefix + std::to_string(value));
}

}  // namespace

void FPSCounter::StartCount() {
    _dtSum = 0;
    _dtCnt = 0;
    _dtMin = LARGEST;
    _dtMax = -LARGEST;
    // With a checkTime of zero or less the counter stays stopped.
    _checkTimer = checkTime;
}

void FPSCounter::StopCount() {
    _checkTimer = 0;
}

void FPSCounter::OnStart() {
    if (!avgText) avgText = Object().GetComponent<Ui::Text>();
    StartCount();
}

void FPSCounter::OnUpdate() {
    if (_checkTimer <= 0) return;
    const float dt = Time::Delta();
    _dtSum += dt;
    ++_dtCnt;
    if (countMinMax) {
        _dtMin = std::min(dt, _dtMin);
        _dtMax = std::max(dt, _dtMax);
    }
    // Time past the end is not carried over: with a checkTime of 1 and frames of 0.3 s, a window
    // closes at the fourth frame, after 1.2 s.
    _checkTimer -= dt;
    if (_checkTimer > 0) return;
    Report();
    StartCount();
}

void FPSCounter::Report() {
    // Frames over time, not the mean of the rates: 0.01 s and 0.03 s give 2 / 0.04 = 50.
    const int average = _dtSum == 0 ? 0 : RoundRate(static_cast<float>(_dtCnt) / _dtSum);
    const int lowest = _dtMax == 0 ? 0 : RoundRate(1 / _dtMax);
    const int highest = _dtMax == 0 ? 0 : RoundRate(1 / _dtMin);
    Show(avgText, avgTextPrefix, average);
    if (countMinMax) {
        Show(minText, minTextPrefix, lowest);
        Show(maxText, maxTextPrefix, highest);
    }
    if (!useLog) return;
    if (countMinMax) {
        Log::Info("FPSCounter: AVG_FPS = {} MIN_FPS = {} MAX_FPS = {}", average, lowest, highest);
    } else {
        Log::Info("FPSCounter: AVG_FPS = {}", average);
    }
}
