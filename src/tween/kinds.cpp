/*
 * Carries out the delay, number and vector tweens on top of the steps of Base. A vector tween
 * resolves its limits in Init, stops its rivals in Displace and writes the eased axes in Apply,
 * while its subclasses supply Read and Write for what they animate. `given` outlives a run, so a
 * restart reads the live value again for the axes left open.
 */
#include "tween/kinds.h"

#include "tween/registry.h"

namespace Tween {

void TweenDelay::Update(float delta) {
    runningTime += delta;
    // What is left of a start delay counts into the same sum: from -1 with a time of 0.5 this
    // completes after 1.5 seconds.
    if (runningTime >= time) Complete();
}

TweenValue& TweenValue::From(float value) {
    start = value;
    return *this;
}

TweenValue& TweenValue::To(float value) {
    end = value;
    return *this;
}

TweenValue& TweenValue::OnUpdate(Callback<float> callback) {
    onUpdateFloat = std::move(callback);
    return *this;
}

void TweenValue::Reset() {
    Base::Reset();
    From(0).To(1).OnUpdate(nullptr);
}

void TweenValue::Apply() {
    // Base computes `easevalue` afresh before each Apply, so the number stored here does not feed
    // into the next one. From 10 to 20, 0.25 becomes 12.5.
    easevalue = LerpUnclamped(start, end, easevalue);
    onUpdateFloat(easevalue);
}

TweenVector3& TweenVector3::Give(Limit& limit, int axis, float value) {
    limit.value[axis] = value;
    limit.given[axis] = true;
    return *this;
}

TweenVector3& TweenVector3::From(SceneObject& other) {
    // Marks no axis as given, so on its own this animates nothing.
    start.copied = other;
    return *this;
}

TweenVector3& TweenVector3::To(SceneObject& other) {
    end.copied = other;
    return *this;
}

TweenVector3& TweenVector3::SetLocal(bool value) {
    isLocal = value;
    return *this;
}

TweenVector3& TweenVector3::Anchored() {
    isAnchored = true;
    return *this;
}

TweenVector3& TweenVector3::OnUpdate(Callback<Vec3> callback) {
    onUpdateVector3 = std::move(callback);
    return *this;
}

void TweenVector3::Reset() {
    Base::Reset();
    start = {start.value};
    end = {end.value};
    Local().OnUpdate(nullptr);
}

void TweenVector3::Init() {
    if (!target.object) return;
    const Vec3 live = Read(*target.object);
    for (Limit* limit : {&start, &end}) {
        for (int axis = 0; axis < 3; ++axis) {
            if (!limit->given[axis]) limit->value[axis] = live[axis];
        }
        // Comes last, so a copied object overrides the numbers given for single axes.
        if (limit->copied) limit->value = Read(*limit->copied);
    }
}

void TweenVector3::Apply() {
    if (!target.object) return Log::Info("target is null on {}", KindName());
    Vec3 value = Read(*target.object);
    for (int axis = 0; axis < 3; ++axis) {
        if (Animates(axis)) value[axis] = LerpUnclamped(start.value[axis], end.value[axis], easevalue);
    }
    onUpdateVector3(value);
    // Checked again, because the callback may have destroyed the object.
    if (target.object) Write(*target.object, value);
}

bool TweenVector3::Fights(const Base& other) const {
    if (other.target.object.GetLife() != target.object.GetLife()) return false;
    // A restarted tween is still registered and must not stop itself. The exact type match is what
    // makes the cast below valid.
    if (&other == this || other.stop || other.paused || typeid(other) != typeid(*this)) return false;
    const auto& rival = static_cast<const TweenVector3&>(other);
    return (Animates(0) && rival.Animates(0)) || (Animates(1) && rival.Animates(1)) ||
           (Animates(2) && rival.Animates(2));
}

void TweenVector3::Displace() {
    if (!target.object) return;
    Service<Registry>().ForEach([this](Base& other) {
        if (Fights(other)) other.Stop();
    });
}

}  // namespace Tween
