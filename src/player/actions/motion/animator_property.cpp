/*
 * Turns one property table into a list of timed segments and applies them to a node, as Vec3
 * values for position, rotation and scale and as a float for opacity. The constructor records the
 * node's present value, then builds the segments between neighbouring keyframes, with a lead-in
 * and a hold where the keyframes leave the start or end open. Update evaluates the segment at
 * `currentActionIndex` and moves that index by at most one per call. Reset puts the index at one
 * end of the list and applies the matching value, which has to happen before a pass in either
 * direction.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "player/actions/motion/animator_action.h"
#include "player/actions/motion/ease_names.h"
#include "player/tree/node.h"

namespace BookPlayer::Actions {
namespace {

constexpr const char* OWNER = "AnimatorAction";
// Rotation keyframes are multiplied by this before use: 1.5707963 becomes about 90.
constexpr float DEGREES_PER_RADIAN = 180 / 3.1415927f;

using Type = AnimatorAction::AnimationProperty::Type;

Type TypeOf(std::string_view name) {
    if (name == "position") return Type::Position;
    if (name == "rotation") return Type::Rotation;
    if (name == "scale") return Type::Scale;
    if (name == "_opacity") return Type::Opacity;
    return Type::Unknown;
}

/// A keyframe's value, as the property applies it.
template <class T>
T ValueOf(const Table& keyframe, Type type);

template <>
Vec3 ValueOf<Vec3>(const Table& keyframe, Type type) {
    // A scale keyframe without a value means 1 on each axis, since 0 would shrink the node to
    // nothing.
    const Vec3 value = keyframe.Get<Vec3>("value", type == Type::Scale ? Vec3(1, 1, 1) : Vec3(0, 0, 0));
    return type == Type::Rotation ? value * DEGREES_PER_RADIAN : value;
}

template <>
float ValueOf<float>(const Table& keyframe, Type) {
    return keyframe.GetFloat("value");
}

}  // namespace

void AnimatorAction::AnimationActionBase::Init(const Table& endData, bool functionOnly) {
    // The hold segment passes `functionOnly` because Build has already set its end time, which
    // reading an empty table here would replace.
    if (!functionOnly) {
        const Table keys = endData ? endData : Table::New();
        endTime = keys.GetFloat("time");
        easeType = keys.Get("ease_type", "");
        animationType = keys.Get("animation_type", "");
        // The present ease goes in as the fallback, so a keyframe with an unknown curve name stays
        // linear in a new segment.
        ease = ReadKeyframeEase(keys, ease, OWNER);
    }
    easeFuncion = Tween::GetEaseFunction(ease);
}

float AnimatorAction::AnimationActionBase::Share(float currentTime) const {
    // Also keeps the division below from dividing by zero. For a segment from 1 to 3, a clock of
    // 1.5 gives 0.5 / 2 = 0.25 before easing.
    if (!(time < endTime)) return 1;
    const float share = std::clamp((currentTime - time) / (endTime - time), 0.0f, 1.0f);
    return easeFuncion ? easeFuncion(share) : share;
}

AnimatorAction::AnimationProperty::AnimationProperty(AnimatorAction& owner, Node* node, const Table& table)
    : type(TypeOf(table.Get("name", "unknown"))), animatorAction(&owner), targetNode(node), duration(owner.duration) {
    // The lists stay empty for an unknown name, so later updates and resets of this property
    // change nothing.
    if (type == Type::Unknown) {
        Log::Warning("{}: Unknown {} {}.", OWNER, "AnimationProperty", table.Get("name", "unknown"));
        return;
    }
    const List points = table.Get<List>("points", nullptr);
    // Build reads the first keyframe without a check, so it must not be called with an empty list.
    if (points.empty() || !node) return;
    switch (type) {
        case Type::Position: initialVector3Value = node->Object().LocalPosition(); break;
        case Type::Rotation: initialVector3Value = node->LocalRotation(); break;
        case Type::Scale: initialVector3Value = node->Object().LocalScale(); break;
        // Only opacity gets here, as an unknown type has already returned.
        default:
            initialFloatValue = node->MeshOpacity();
            initialVisibilyty = node->Visible();
            break;
    }
    if (type == Type::Opacity) {
        Build(floatActions, points, initialFloatValue);
    } else {
        Build(vector3Actions, points, initialVector3Value);
    }
}

// Keyframes at 1 and 3 with a duration of 5 give three segments: 0 to 1 from the node's own value,
// 1 to 3 between the keyframes, and 3 to 5 holding the last value. A single keyframe at 0 gives
// none, so such a property never touches its node.
template <class T>
void AnimatorAction::AnimationProperty::Build(std::vector<AnimationValueAction<T>>& segments, const List& points,
                                              T initial) {
    std::vector<Table> keyframes;
    // An entry that is no table becomes an empty keyframe instead of being dropped, so there are
    // as many keyframes as points.
    for (const Value& point : points) keyframes.push_back(point.Is<Table>() ? point.As<Table>() : Table::New());
    for (size_t k = 0; k + 1 < keyframes.size(); ++k) {
        AnimationValueAction<T> segment;
        segment.time = keyframes[k].GetFloat("time");
        segment.startValue = ValueOf<T>(keyframes[k], type);
        segment.targetValue = ValueOf<T>(keyframes[k + 1], type);
        segment.Init(keyframes[k + 1], false);
        segments.push_back(segment);
    }
    const Table& first = keyframes.front();
    if (first.GetFloat("time") > 0) {
        AnimationValueAction<T> leadIn;
        leadIn.startValue = initial;
        leadIn.targetValue = ValueOf<T>(first, type);
        leadIn.Init(first, false);
        // Goes to the front because Step walks the list by index and relies on time order.
        segments.insert(segments.begin(), leadIn);
    }
    // Keeps a current segment until the clock's end, so the last value is applied on each step up
    // to there.
    if (!segments.empty() && segments.back().endTime < duration) {
        AnimationValueAction<T> hold;
        hold.time = segments.back().endTime;
        hold.startValue = hold.targetValue = segments.back().targetValue;
        hold.endTime = duration;
        hold.Init(nullptr, true);
        segments.push_back(hold);
    }
    currentActionIndex = 0;
}

// Signed, so that a backward reset of an empty list gives index -1 and not a huge number.
int AnimatorAction::AnimationProperty::SegmentCount() const {
    return static_cast<int>(type == Type::Opacity ? floatActions.size() : vector3Actions.size());
}

void AnimatorAction::AnimationProperty::Update(float currentTime, bool reverse) {
    if (!targetNode) return;
    if (type == Type::Opacity) {
        Step(floatActions, currentTime, reverse);
        ShowWhenOpaque();
    } else {
        Step(vector3Actions, currentTime, reverse);
    }
}

// With segments 0 to 1 and 1 to 3, a forward step to 1.2 applies the first one's target, moves to
// the second and evaluates it at 0.2 / 2 = 0.1. A backward step to 0.8 applies the second one's
// start, then the first at 0.8. Landing on the boundary value first means that no segment ends
// short of its keyframe.
template <class T>
void AnimatorAction::AnimationProperty::Step(const std::vector<AnimationValueAction<T>>& segments, float clock,
                                             bool reverse) {
    const int count = static_cast<int>(segments.size());
    // Once the last segment is passed, in either direction, the property rests until Reset.
    if (currentActionIndex < 0 || currentActionIndex >= count) return;
    const AnimationValueAction<T>& segment = segments[currentActionIndex];
    if (reverse ? clock > segment.time : clock < segment.endTime) {
        Apply(segment.Evaluate(clock));
        return;
    }
    // At most one segment is passed per step.
    Apply(reverse ? segment.startValue : segment.targetValue);
    currentActionIndex += reverse ? -1 : 1;
    if (currentActionIndex < 0 || currentActionIndex >= count) return;
    const AnimationValueAction<T>& next = segments[currentActionIndex];
    // When the clock is beyond this segment too, it is left for the next step, which applies its
    // end value.
    if (reverse ? clock >= next.time : clock <= next.endTime) Apply(next.Evaluate(clock));
}

void AnimatorAction::AnimationProperty::Reset(ResetDirection reverse) {
    currentActionIndex = reverse.value_or(false) ? SegmentCount() - 1 : 0;
    if (!targetNode || SegmentCount() == 0) return;
    if (type == Type::Opacity) {
        Restore(floatActions, reverse, initialFloatValue);
    } else {
        Restore(vector3Actions, reverse, initialVector3Value);
    }
}

template <class T>
void AnimatorAction::AnimationProperty::Restore(const std::vector<AnimationValueAction<T>>& segments,
                                                ResetDirection reverse, T initial) {
    // Tests whether a direction was given at all, not which one: a forward reset holds `false` and
    // goes on below.
    if (!reverse) {
        Apply(initial);
        // Undoes what ShowWhenOpaque did during playback, which never hides a node again.
        if (type == Type::Opacity) targetNode->SetVisible(initialVisibilyty);
        return;
    }
    // The index is valid here because Reset has set it and returned early for an empty list.
    const AnimationValueAction<T>& segment = segments[currentActionIndex];
    Apply(*reverse ? segment.targetValue : segment.startValue);
    if (type == Type::Opacity) ShowWhenOpaque();
}

void AnimatorAction::AnimationProperty::Apply(Vec3 value) const {
    switch (type) {
        case Type::Position: targetNode->Object().SetLocalPosition(value); break;
        case Type::Rotation: targetNode->SetLocalRotation(value); break;
        case Type::Scale: targetNode->Object().SetLocalScale(value); break;
        default: break;
    }
}

void AnimatorAction::AnimationProperty::Apply(float value) const {
    targetNode->SetMeshOpacity(value);
}

void AnimatorAction::AnimationProperty::ShowWhenOpaque() const {
    // A fade in from 0 shows a hidden node at the first step with opacity above 0. Checking
    // visibility first avoids setting it on every step.
    if (!targetNode->Visible() && targetNode->MeshOpacity() > 0) targetNode->SetVisible(true);
}

}  // namespace BookPlayer::Actions
