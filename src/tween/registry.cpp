/*
 * Keeps the started tweens and steps them on each first-update event. Add appends a tween, and
 * Walk drops the stopped ones, closes the gaps and steps the rest. `slot` holds a tween's place in
 * the list, so it must follow every move.
 */
#include "tween/registry.h"

#include <algorithm>

namespace Tween {

Registry::Registry() {
    tweens.reserve(FIRST_SLOTS);
    Service<FrameEvents>().onFirstUpdate.Add(Bind(this, &Registry::Walk));
}

void Registry::Add(Base& tween) {
    // Clearing the old slot below could otherwise release the last owner.
    std::shared_ptr<Base> held = tween.shared_from_this();
    if (tween.slot != Base::UNREGISTERED) tweens[tween.slot] = nullptr;
    tween.slot = tweens.size();
    tweens.push_back(std::move(held));
}

void Registry::Walk() {
    newborn.clear();
    deltaTime = Time::Delta();
    realDeltaTime = std::min(Time::UnscaledDelta(), MAX_REAL_DELTA);
    size_t kept = 0;
    for (size_t i = 0, due = tweens.size(); i < tweens.size(); ++i) {
        Base* tween = tweens[i].get();
        if (!tween) continue;
        if (tween->stop) {
            tween->slot = Base::UNREGISTERED;
            tweens[i] = nullptr;
            continue;
        }
        if (kept != i) tweens[kept] = std::move(tweens[i]);
        // Set before the step, because a restart inside it clears the place that `slot` names.
        tween->slot = kept++;
        // Tweens added during this walk wait for the next one.
        if (i < due) Guarded([&] { Step(*tween); });
    }
    tweens.resize(kept);
}

}  // namespace Tween
