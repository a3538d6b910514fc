#pragma once

#include "tween/base.h"

namespace Tween {

/// The started tweens, in start order, and the driver that steps them before every other update. It belongs to no
/// scene. Callbacks may start and stop tweens at any moment; a stopped tween leaves at the next walk.
class Registry : public Tracked {
public:
    Registry();

    /// Keeps a new tween alive until the next walk, by when it has been started or put in a `Handle`.
    void Hold(std::shared_ptr<Base> tween) { newborn.push_back(std::move(tween)); }
    /// Puts `tween` last, leaving any place that it had.
    void Add(Base& tween);
    void Step(Base& tween) const {
        if (!tween.paused) tween.Update(tween.useRealTime ? realDeltaTime : deltaTime);
    }

    /// A new sweep: a run of operations over the registry that acts on each tween once. A tween that a callback
    /// starts again moves behind the others, where the sweep would reach it anew and, if the callback starts it
    /// once more, for ever; so it is left running.
    unsigned BeginSweep() { return ++sweeps; }
    /// Whether `sweep` may act on `tween`; it may not do so again.
    static bool Claim(Base& tween, unsigned sweep) { return std::exchange(tween.sweep, sweep) != sweep; }

    /// Visits every registered tween, stopped ones and those that the visits start included.
    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        for (size_t i = 0; i < tweens.size(); ++i) {
            if (tweens[i]) visit(*tweens[i]);
        }
    }

private:
    static constexpr float MAX_REAL_DELTA = 0.1f;
    /// The slots that the registry starts with. It grows by doubling and never shrinks: the walk compacts it in place.
    static constexpr size_t FIRST_SLOTS = 100;

    void Walk();

    std::vector<std::shared_ptr<Base>> tweens, newborn;
    float deltaTime = 0, realDeltaTime = 0;
    unsigned sweeps = 0;
};

}  // namespace Tween
