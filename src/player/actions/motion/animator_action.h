#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "player/actions/base_action.h"
#include "tween/base.h"

namespace BookPlayer::Actions {

/// Plays a timeline exported by the authoring tool: keyframe tracks that move, turn, scale and fade nodes, and event
/// tracks whose points fire exit points of this action, named by the track, as the timeline passes them. One value
/// tween is the timeline's clock; each of its steps moves every track.
class AnimatorAction final : public BaseAction {
public:
    /// The direction a track is reset for: none puts back the values the nodes had when the tracks were built,
    /// forward the first keyframes', backward the last ones'.
    using ResetDirection = std::optional<bool>;

    struct ActionBase {
        float time = 0;
    };
    struct EventAction : ActionBase {};
    /// One segment between two keyframes.
    struct AnimationActionBase : ActionBase {
        /// Reads the end time and the curve from the end keyframe; with `functionOnly` only the curve's function.
        void Init(const Table& endData, bool functionOnly);
        /// The eased share of the segment at `currentTime`; 1 for a segment of no length.
        float Share(float currentTime) const;

        float endTime = 0;
        Tween::EaseType ease = Tween::EaseType::linear;
        Tween::EaseFunction easeFuncion = nullptr;
        std::string animationType, easeType;
    };
    template <class T>
    struct AnimationValueAction : AnimationActionBase {
        T Evaluate(float currentTime) const { return startValue + (targetValue - startValue) * Share(currentTime); }
        T startValue{}, targetValue{};
    };
    using AnimationVector3Action = AnimationValueAction<Vec3>;
    using AnimationFloatAction = AnimationValueAction<float>;

    class AnimationBase {
    public:
        virtual ~AnimationBase() = default;
        virtual void Update(float currentTime, bool reverse) = 0;
        virtual void Reset(ResetDirection reverse) = 0;
        AnimatorAction* animatorAction = nullptr;
    };

    /// What one property table drives on one node.
    class AnimationProperty {
    public:
        enum class Type { Position = 0, Rotation = 1, Scale = 2, Opacity = 3, Unknown = 4 };

        AnimationProperty(AnimatorAction& owner, Node* node, const Table& table);
        void Update(float currentTime, bool reverse);
        void Reset(ResetDirection reverse);

        Type type = Type::Unknown;
        AnimatorAction* animatorAction = nullptr;
        Ref<Node> targetNode;
        float duration = 0;
        std::vector<AnimationVector3Action> vector3Actions;
        Vec3 initialVector3Value{0, 0, 0};
        std::vector<AnimationFloatAction> floatActions;
        float initialFloatValue = 0;
        bool initialVisibilyty = true;
        /// Into whichever of the two lists is filled; outside it there is no current segment.
        int currentActionIndex = 0;

    private:
        template <class T>
        void Build(std::vector<AnimationValueAction<T>>& segments, const List& points, T initial);
        template <class T>
        void Step(const std::vector<AnimationValueAction<T>>& segments, float clock, bool reverse);
        template <class T>
        void Restore(const std::vector<AnimationValueAction<T>>& segments, ResetDirection reverse, T initial);
        int SegmentCount() const;
        void Apply(Vec3 value) const;
        void Apply(float value) const;
        /// An opacity property only ever shows its node once it has some opacity, and never hides it.
        void ShowWhenOpaque() const;
    };

    class AnimationObject final : public AnimationBase {
    public:
        void Update(float currentTime, bool reverse) override;
        void Reset(ResetDirection reverse) override;
        std::vector<AnimationProperty> properties;
    };

    class AnimationEvent final : public AnimationBase {
    public:
        void Update(float currentTime, bool reverse) override;
        void Reset(ResetDirection reverse) override;
        std::string name;
        std::vector<EventAction> events;
        std::optional<EventAction> currentEvent;
        int currentEventIndex = 0;
    };

    void Awake() override;
    /// "Reset" is the soft reset; the other words as usual.
    void InvokeMethod(std::string_view name) override;
    /// Pauses the clock where it is, so that the next start resumes from there.
    void StopPlaying() override;
    /// Ignored while playing and before the tracks are built.
    void Start() override;
    /// The base reset, then the hard reset.
    void ResetAction() override;

    bool isPlaying = false;
    bool reverse = false;
    bool loop = false;
    bool pingpong = false;
    /// Already divided by the speed.
    float duration = 0;
    float speed = 0;
    std::vector<std::unique_ptr<AnimationBase>> animations;
    Tween::Handle tween;

private:
    static constexpr float MIN_SPEED = 0.1f;

    void SetUp();
    void BuildTracks();
    void Tick(float clock);
    void LoopTurn();
    void PingPongTurn();
    void ResetTracks(ResetDirection direction);
    void Rewind(ResetDirection direction);
};

}  // namespace BookPlayer::Actions
