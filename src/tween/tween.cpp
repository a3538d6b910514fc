/*
 * Sets up new tweens and controls the registered ones by target, by tag or all together. Adopt
 * prepares a tween and has the registry hold it until the next walk. Stopping and finishing go
 * through a sweep, which acts on a tween once even if a callback starts it again; pausing needs no
 * such guard, since setting the flag twice changes nothing.
 */
#include "tween/tween.h"

#include "tween/registry.h"

namespace Tween {
namespace {

// An empty tag matches every tween.
bool Carries(const Base& tween, std::string_view tag) {
    return tag.empty() || tween.HasTag(tag);
}

/// Acts on every running tween that `matches`, those that the actions start included, unless `sweep` has already.
template <class Match>
void Sweep(unsigned sweep, Match matches, void (Base::*operation)()) {
    Service<Registry>().ForEach([&](Base& tween) {
        // Claim comes last because it marks the tween: one that fails the match for this tag must
        // stay open to the next tag of the same sweep.
        if (!tween.stop && matches(tween) && Registry::Claim(tween, sweep)) (tween.*operation)();
    });
}

template <class Match>
void Sweep(Match matches, void (Base::*operation)()) {
    Sweep(Service<Registry>().BeginSweep(), matches, operation);
}

// An empty target matches nothing, whatever the tag, so tags alone must go through a TagList.
void ForRunning(const Subject& target, std::string_view tag, void (Base::*operation)()) {
    Sweep([&](const Base& tween) { return target.Is(tween.target) && Carries(tween, tag); }, operation);
}

template <class Operation>
void ForRunning(TagList tags, Operation operation) {
    // A tween with two of the tags is visited twice, so `operation` must bear repeating.
    for (const std::string_view tag : tags) {
        Service<Registry>().ForEach([&](Base& tween) {
            if (!tween.stop && tween.HasTag(tag)) std::invoke(operation, tween);
        });
    }
}

/// Without a tag this reaches the stopped tweens too, which keep the flag for their next run.
void SetPaused(const Subject& target, std::string_view tag, bool paused) {
    Service<Registry>().ForEach([&](Base& tween) {
        if (target.Is(tween.target) && (tag.empty() || (!tween.stop && tween.HasTag(tag)))) tween.paused = paused;
    });
}

}  // namespace

Base& Adopt(std::shared_ptr<Base> tween, Subject target, float time, float delay) {
    // The reference is taken before the pointer moves into the registry, which then keeps the
    // tween alive.
    Base& made = tween->Target(std::move(target)).Time(time);
    // A negative running time is a delay still to come, so a later plain Start waits it out.
    made.runningTime = -delay;
    Service<Registry>().Hold(std::move(tween));
    return made;
}

TweenValue& Value(float time, float delay) {
    return Make<TweenValue>({}, time, delay);
}

TweenMove& Move(Subject target, float time, float delay) {
    return Make<TweenMove>(std::move(target), time, delay);
}

TweenRotate& Rotate(Subject target, float time, float delay) {
    return Make<TweenRotate>(std::move(target), time, delay);
}

TweenScale& Scale(Subject target, float time, float delay) {
    return Make<TweenScale>(std::move(target), time, delay);
}

Base& Delay(float time, Callback<> action) {
    // The action hangs on completion, so stopping the delay early drops it.
    return Make<TweenDelay>({}, time).OnComplete(std::move(action));
}

void Stop(const Subject& target, std::string_view tag) {
    ForRunning(target, tag, &Base::Stop);
}

void Finish(const Subject& target, std::string_view tag) {
    ForRunning(target, tag, &Base::Finish);
}

void Pause(const Subject& target, std::string_view tag) {
    SetPaused(target, tag, true);
}

void Unpause(const Subject& target, std::string_view tag) {
    SetPaused(target, tag, false);
}

bool IsRunning(const Subject& target, std::string_view tag) {
    // Scene objects are compared, not identities, so a component and the object it belongs to
    // count as the same target. A subject without a scene object gives false.
    const SceneObject* object = target.object;
    bool found = false;
    Service<Registry>().ForEach(
        [&](const Base& tween) { found |= object && tween.target.object == object && Carries(tween, tag); });
    return found;
}

void Stop(TagList tags) {
    // One sweep serves all the tags: a tween that has two of them and restarts itself when stopped
    // for the first is not stopped again for the second.
    const unsigned sweep = Service<Registry>().BeginSweep();
    for (const std::string_view tag : tags) {
        Sweep(sweep, [tag](const Base& tween) { return tween.HasTag(tag); }, &Base::Stop);
    }
}

void Pause(TagList tags) {
    ForRunning(tags, &Base::Pause);
}

void Unpause(TagList tags) {
    ForRunning(tags, &Base::Unpause);
}

bool IsRunning(TagList tags) {
    bool found = false;
    ForRunning(tags, [&found](const Base&) { found = true; });
    return found;
}

void StopAll() {
    // A new tween started by one of the stop callbacks is stopped as well, since it joins the end
    // of the list being visited.
    Sweep([](const Base&) { return true; }, &Base::Stop);
}

void Stop(const Base& tween, const Subject& target) {
    Sweep(
        [&](const Base& other) {
            // Spares `tween` itself and takes only others of exactly its class.
            return &other != &tween && typeid(other) == typeid(tween) && target.Is(other.target);
        },
        &Base::Stop);
}

void Iterate(const std::function<void(Base&)>& visit) {
    Service<Registry>().ForEach([&](Base& tween) {
        // Paused tweens and those still in their start delay are visited too.
        if (!tween.stop) visit(tween);
    });
}

void Iterate(const Subject& target, const std::function<void(Base&)>& visit) {
    Iterate([&](Base& tween) {
        if (target.Is(tween.target)) visit(tween);
    });
}

int Count() {
    int count = 0;
    Iterate([&count](const Base&) { ++count; });
    return count;
}

}  // namespace Tween
