/*
 * Drives the life of a tween from its start through its passes to its end. Start, or Update once a
 * delay is over, leads to Started, which applies the start value; later updates apply the progress
 * and then advance it or end the pass. Callbacks run amid these steps and may stop or restart the
 * tween, so `stop` and `run` are checked after them.
 */
#include "tween/base.h"

#include <algorithm>

#include "tween/registry.h"

namespace Tween {

Base& Base::AddTag(std::string tag) {
    tags.push_back(std::move(tag));
    return *this;
}

bool Base::HasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

Base& Base::Target(Subject subject) {
    target.identity = std::move(subject.identity);
    // A subject without a scene object replaces the identity but leaves the object set earlier.
    if (subject.object) target.object = std::move(subject.object);
    return *this;
}

Base& Base::Start() {
    const Handle alive = *this;  // A callback may drop the starter's handle.
    stop = false;
    ++run;
    if (!(runningTime < 0.0f)) Started();
    Service<Registry>().Add(*this);
    return *this;
}

void Base::Stop() {
    if (std::exchange(stop, true)) return;
    onFinal();
    onStop();
}

void Base::Finish() {
    if (stop) return;
    const unsigned finishing = run;
    percentage = reverse ? 0.0f : 1.0f;
    Service<Registry>().Step(*this);
    // After a restart by a callback `run` differs, and the new run goes on. After a natural end
    // `stop` is already set and Stop does nothing.
    if (run == finishing) Stop();
}

void Base::SetProgress(float progress) {
    const Handle alive = *this;
    runningTime = 0;
    reverse = false;
    percentage = Clamp01(progress);
    easevalue = ease(percentage);
    Apply();
    onUpdate();
}

void Base::Reset() {
    stop = true;
    loop = pingpong = reverse = useRealTime = false;
    time = DEFAULT_TIME;
    percentage = runningTime = easevalue = 0;
    Ease(EaseType::easeInOutQuad);
    tags.clear();
    onUpdate = onStart = onComplete = onStop = onFinal = onRepeat = onReverse = nullptr;
}

void Base::Started() {
    runningTime = 0;
    percentage = 0;
    reverse = false;
    Init();
    Displace();
    if (time == 0.0f) percentage = 1;
    easevalue = ease(percentage);
    Apply();
    onStart();
    if (time == 0.0f && !stop) Service<Registry>().Step(*this);
}

void Base::Update(float delta) {
    if (runningTime < 0.0f) {
        runningTime += delta;
        if (runningTime >= 0.0f) Started();
        return;
    }
    const unsigned stepping = run;
    // The way back mirrors the curve: easeInQuad at 0.75 gives 1 - 0.0625 = 0.9375.
    easevalue = reverse ? 1.0f - ease(1.0f - percentage) : ease(percentage);
    Apply();
    onUpdate();
    if (stop || run != stepping) return;
    (reverse ? percentage > 0.0f : percentage < 1.0f) ? Advance(delta) : EndPass();
}

void Base::Advance(float delta) {
    runningTime += delta;
    const float share = time > 0.0f ? Clamp01(runningTime / time) : 1.0f;
    percentage = reverse ? 1.0f - share : share;
}

void Base::EndPass() {
    runningTime = 0;
    if (pingpong && !reverse) {
        reverse = true;
        onReverse();
    } else if (loop) {
        reverse = false;
        percentage = 0;
        onRepeat();
    } else {
        Complete();
    }
}

void Base::Complete() {
    // Set first, so that a callback can start the tween again without this line undoing it.
    stop = true;
    onComplete();
    onFinal();
}

}  // namespace Tween
