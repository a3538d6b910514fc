#pragma once

#include "tween/base.h"

namespace Tween {

/// Runs its completion once its time has passed, without the extra frame that the other kinds take.
class TweenDelay final : public Base {
    void Update(float delta) override;
};

/// Hands a number to its callback, from the start step on. `easevalue` holds that number too.
class TweenValue final : public Base {
public:
    TweenValue() { Ease(EaseType::linear); }

    TweenValue& From(float value);
    TweenValue& To(float value);
    TweenValue& OnUpdate(Callback<float> callback);
    void Reset() override;

    float start = 0, end = 1;

private:
    void Apply() override;

    Callback<float> onUpdateFloat;
};

/// Animates the axes of a vector that were given a start or an end, and leaves the others to whoever else moves
/// them. Starting one stops the unpaused tweens of the same class that animate one of its axes on its object.
class TweenVector3 : public Base {
public:
    TweenVector3& FromX(float x) { return Give(start, 0, x); }
    TweenVector3& FromY(float y) { return Give(start, 1, y); }
    TweenVector3& FromZ(float z) { return Give(start, 2, z); }
    TweenVector3& From(float x, float y) { return FromX(x).FromY(y); }
    TweenVector3& From(float x, float y, float z) { return From(x, y).FromZ(z); }
    TweenVector3& From(Vec3 value) { return From(value.x, value.y, value.z); }
    /// The axes that other calls give start at that object's value.
    TweenVector3& From(SceneObject& other);

    TweenVector3& ToX(float x) { return Give(end, 0, x); }
    TweenVector3& ToY(float y) { return Give(end, 1, y); }
    TweenVector3& ToZ(float z) { return Give(end, 2, z); }
    TweenVector3& To(float x, float y) { return ToX(x).ToY(y); }
    TweenVector3& To(float x, float y, float z) { return To(x, y).ToZ(z); }
    TweenVector3& To(Vec3 value) { return To(value.x, value.y, value.z); }
    TweenVector3& To(SceneObject& other);

    TweenVector3& Local() { return SetLocal(true); }
    TweenVector3& Global() { return SetLocal(false); }
    TweenVector3& SetLocal(bool value);
    /// Makes a move act on the anchored position of an interface rectangle.
    TweenVector3& Anchored();
    TweenVector3& OnUpdate(Callback<Vec3> callback);
    void Reset() override;

protected:
    /// One end of the animation.
    struct Limit {
        Vec3 value;
        bool given[3] = {};
        Ref<SceneObject> copied;
    };

    /// The live value of what the kind animates, and how to change it.
    virtual Vec3 Read(const SceneObject& object) const = 0;
    virtual void Write(SceneObject& object, Vec3 value) const = 0;
    /// For the log line about a target that has gone.
    virtual const char* KindName() const = 0;

    void Init() override;
    void Apply() override;

    Limit start, end;
    bool isLocal = true, isAnchored = false;

private:
    TweenVector3& Give(Limit& limit, int axis, float value);
    bool Animates(int axis) const { return start.given[axis] || end.given[axis]; }
    bool Fights(const Base& other) const;
    void Displace() override;

    Callback<Vec3> onUpdateVector3;
};

class TweenMove final : public TweenVector3 {
public:
    /// Rounds the position to whole units.
    TweenMove& Snap() { return SetSnap(true); }
    TweenMove& SetSnap(bool value);

private:
    Vec3 Read(const SceneObject& object) const override;
    void Write(SceneObject& object, Vec3 value) const override;
    const char* KindName() const override { return "TweenMove"; }

    bool snap = false;
};

/// Turns Euler angles, each axis the shorter way. A kind that keeps its angles elsewhere overrides `Read` and `Write`.
class TweenRotate : public TweenVector3 {
public:
    /// Goes exactly from start to end, however far that is.
    TweenRotate& DisableAngleFixing();
    /// Instead, turns the object about an axis through `point` by the eased share of `degrees` at every step.
    TweenRotate& Around(Vec3 point, Vec3 axis, float degrees);
    void Reset() override;

private:
    Vec3 Read(const SceneObject& object) const override;
    void Write(SceneObject& object, Vec3 value) const override;
    const char* KindName() const override { return "TweenRotate"; }
    void Init() override;
    void Apply() override;

    Vec3 aroundPoint, aroundAxis;
    float aroundAngle = 0;
    bool rotateRound = false, disableFixing = false;
};

class TweenScale final : public TweenVector3 {
    Vec3 Read(const SceneObject& object) const override { return object.LocalScale(); }
    void Write(SceneObject& object, Vec3 value) const override { object.SetLocalScale(value); }
    const char* KindName() const override { return "TweenScale"; }
};

}  // namespace Tween
