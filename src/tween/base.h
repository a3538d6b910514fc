#pragma once

#include <initializer_list>

#include "tween/ease.h"
#include "tween/subject.h"

namespace Tween {

using TagList = std::initializer_list<std::string_view>;

/// A change over time: made by a factory, set up by chained calls, started, and then advanced once a frame. On its
/// own it only computes `easevalue`. A step applies the progress computed by the step before, so the end value
/// appears one frame after the time is up.
///
/// The factory's reference is good until the frame ends. To reach the tween later, keep it in a `Handle`.
class Base : public std::enable_shared_from_this<Base> {
public:
    virtual ~Base() = default;

    Base& Time(float seconds) { return Set(time, seconds > 0.0f ? seconds : 0.0f); }
    Base& Ease(EaseFunction function) { return Set(ease, function); }
    Base& Ease(EaseType type) { return Ease(GetEaseFunction(type)); }
    Base& Tags(TagList list) { return Set(tags, {list.begin(), list.end()}); }
    Base& AddTag(std::string tag);
    Base& Target(Subject subject);
    Base& Loop() { return SetLoop(true); }
    Base& PingPong() { return SetPingPong(true); }
    Base& Once() { return SetLoop(false).SetPingPong(false); }
    Base& SetLoop(bool value) { return Set(loop, value); }
    Base& SetPingPong(bool value) { return Set(pingpong, value); }
    Base& RealTime() { return Set(useRealTime, true); }

    /// After the start value is applied: inside `Start`, or once the delay has passed.
    Base& OnStart(Callback<> callback) { return Set(onStart, std::move(callback)); }
    Base& OnUpdate(Callback<> callback) { return Set(onUpdate, std::move(callback)); }
    /// At the turn of a ping-pong.
    Base& OnReverse(Callback<> callback) { return Set(onReverse, std::move(callback)); }
    Base& OnRepeat(Callback<> callback) { return Set(onRepeat, std::move(callback)); }
    /// At the natural end only, before `onFinal`.
    Base& OnComplete(Callback<> callback) { return Set(onComplete, std::move(callback)); }
    /// When stopped before the end, after `onFinal`.
    Base& OnStop(Callback<> callback) { return Set(onStop, std::move(callback)); }
    /// Once a run, however it ends.
    Base& OnFinal(Callback<> callback) { return Set(onFinal, std::move(callback)); }

    /// Begins a new run. A tween of no time and no delay runs to its end inside this call.
    Base& Start();
    Base& Start(float delay) { return Set(runningTime, -delay).Start(); }
    Base& Start(Subject subject) { return Target(std::move(subject)).Start(); }
    Base& Start(Subject subject, float delay) { return Target(std::move(subject)).Start(delay); }
    void Stop();
    /// Jumps to the end of the pass, takes one step, and stops.
    void Finish();
    void Pause() { paused = true; }
    void Unpause() { paused = false; }
    /// Applies that progress at once, without starting or ending anything.
    void SetProgress(float progress);
    /// Back to the defaults, but for the target and `paused`. No callback runs.
    virtual void Reset();

    bool HasTag(std::string_view tag) const;

    /// Not running: not yet started, ended, or stopped.
    bool stop = true;
    bool paused = false;
    bool loop = false, pingpong = false;
    bool reverse = false;
    bool useRealTime = false;
    float time = DEFAULT_TIME;
    /// Negative while a start delay remains; otherwise the time run in this pass.
    float runningTime = 0;
    float percentage = 0;
    float easevalue = 0;
    EaseFunction ease = GetEaseFunction(EaseType::easeInOutQuad);
    Subject target;

protected:
    /// Captures the live values at the start of a run.
    virtual void Init() {}
    /// Writes `easevalue` to the target.
    virtual void Apply() {}
    /// Stops the running tweens that would fight with this one.
    virtual void Displace() {}
    /// One step, `delta` seconds after the last.
    virtual void Update(float delta);
    void Complete();

private:
    friend class Registry;
    static constexpr float DEFAULT_TIME = 0.5f;
    static constexpr size_t UNREGISTERED = -1;

    template <class T>
    Base& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }
    void Started();
    void Advance(float delta);
    void EndPass();

    /// Counts starts, so that a step notices a callback that has started the tween anew.
    unsigned run = 0;
    /// The last sweep of the registry that acted on it.
    unsigned sweep = 0;
    Callback<> onUpdate, onStart, onComplete, onStop, onFinal, onRepeat, onReverse;
    size_t slot = UNREGISTERED;
    std::vector<std::string> tags;
};

/// Keeps a tween within reach. Every operation but `->` is safe on an empty handle.
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(Base& tween) : tween(tween.shared_from_this()) {}

    explicit operator bool() const { return tween != nullptr; }
    Base* operator->() const {
        if (!tween) ThrowNullRef();
        return tween.get();
    }

    /// Paused tweens count.
    bool Running() const { return tween && !tween->stop; }
    void Stop() const { Call(&Base::Stop); }
    void Finish() const { Call(&Base::Finish); }
    void Pause() const { Call(&Base::Pause); }
    void Unpause() const { Call(&Base::Unpause); }

private:
    void Call(void (Base::*operation)()) const {
        if (tween) (*tween.*operation)();
    }

    std::shared_ptr<Base> tween;
};

}  // namespace Tween
