// How the scroll view moves by itself: coasting, springing back, centring on a child and tweened scrolls.

#include "engine/ui/events/event_system.h"
#include "tween/widgets/custom_scroll_rect.h"

using Ui::Axis;

namespace {

// Distances are units, and speeds units a second.
constexpr float IGNORED_OFFSET = 1, JUMP_OFFSET = 2, SHORTEST_STEP = 128;
constexpr float RESTING_SPEED = 1, BAR_SHOWING_SPEED = 3;
constexpr float VELOCITY_TRACKING_RATE = 10;
constexpr float SHORTEST_SMOOTHING = 0.0001f;
constexpr float ADD_SCROLL_TIME = 0.25f;

/// One step of a critically damped spring. Gives the new position.
float SmoothDamp(float position, float goal, float& speed, float smoothTime, float seconds) {
    // The lower limit keeps an `elasticity` of 0 from dividing by zero.
    const float omega = 2 / glm::max(smoothTime, SHORTEST_SMOOTHING), x = omega * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // Close to e to the -x.
    // From rest, 10 units short of the goal, with a smoothing time of 0.1 and a step of 0.02 s:
    // omega is 20, x 0.4 and decay 0.67. Drift is -4, left is -14 * 0.67 = -9.4, so the position
    // gains about 0.6 and the speed becomes about 54.
    const float away = position - goal, drift = (speed + omega * away) * seconds;
    const float left = (away + drift) * decay;
    // Opposite signs mean that the step went beyond the goal; it then ends there at rest and does
    // not swing back.
    const bool passed = left * away < 0;
    speed = passed ? 0 : (speed - omega * drift) * decay;
    return passed ? goal : goal + left;
}

bool IsCandidate(float distance, float speed) {
    // At rest every child counts. A speed between 0 and the resting speed, in either direction,
    // admits none.
    return speed == 0 || (speed > RESTING_SPEED && distance > 0) || (speed < -RESTING_SPEED && distance < 0);
}

}  // namespace

Tween::Handle CustomScrollRect::ScrollTo(float x, float y, float time) {
    // The earlier scroll has to stop before the new one is made, or both would write the position.
    // Scrolls from `AddScroll` are not held in this handle and run on.
    scrollTween.Stop();
    onScrollTo({x, y});
    scrollTween = MakeScroll({x, y}, time, Tween::EaseType::easeOutExpo);
    return scrollTween->Start();
}

Tween::Handle CustomScrollRect::AddScroll(float x, float y) {
    return MakeScroll(GetAnchoredPosition() + Vec2(x, y), ADD_SCROLL_TIME, Tween::EaseType::easeInOutQuad).Start();
}

void CustomScrollRect::OnLateUpdate() {
    if (!content) return;
    // Whoever handed over the drag may have gone before its end.
    dragging &= Service<Ui::EventSystem>().Pointer().dragging;
    EnsureLayout();
    UpdateBounds();
    const float seconds = Time::UnscaledDelta();
    // Called during a drag too, when nothing settles, because it also raises `onCenterOnChild`.
    const Vec2 offset = CalculateChildOffset();
    if (!dragging && (offset != Vec2() || velocity != Vec2())) Settle(offset, seconds);
    if (dragging && inertia && seconds > 0) {
        // At 0.02 s a frame, the velocity goes a fifth of the way to the latest speed. While the
        // pointer holds still, the two positions are equal and the velocity dies away, so a
        // release after a pause does not fling the content.
        velocity = Lerp(velocity, (current.position - reported.position) / seconds, seconds * VELOCITY_TRACKING_RATE);
    }
    // This has to follow the tracking above, since it overwrites the position that the speed is
    // measured from.
    if (current != reported) Report(offset);
    const bool moving = dragging || glm::length(velocity) > BAR_SHOWING_SPEED;
    if (hideScrollBars && (scrollbars[0] || scrollbars[1])) {
        SetScrollBarsVisible(moving && movementType != MovementType::Clamped);
    }
}

void CustomScrollRect::Settle(Vec2 offset, float seconds) {
    Vec2 position = current.position;
    for (const Axis axis : {Ui::HORIZONTAL, Ui::VERTICAL}) {
        if (movementType != MovementType::Elastic || offset[axis] == 0) {
            Coast(axis, seconds);
            position[axis] += velocity[axis] * seconds;
        } else if (std::abs(offset[axis]) > JUMP_OFFSET) {
            const float goal = position[axis] + offset[axis];
            position[axis] = SmoothDamp(position[axis], goal, velocity[axis], elasticity, seconds);
        } else {
            position[axis] += offset[axis];
            velocity[axis] = 0;
            // Written at once, because the return below skips the last write when no velocity is
            // left.
            SetContentAnchoredPosition(position);
        }
    }
    if (velocity == Vec2()) return;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - current.position);
    SetContentAnchoredPosition(position);
}

void CustomScrollRect::Coast(Axis axis, float seconds) {
    // The power makes the slowing independent of the frame rate: 1000 units a second become 135
    // after one second, in however many steps.
    velocity[axis] *= std::pow(decelerationRate, seconds);
    if (!inertia || std::abs(velocity[axis]) < RESTING_SPEED) velocity[axis] = 0;
}

void CustomScrollRect::Report(Vec2 offset) {
    UpdateScrollbars(offset);
    onValueChanged(NormalizedPosition());
    // Copied last, so that a move made by a handler of the event counts as reported and does not
    // raise it again in the next frame.
    reported = current;
}

float CustomScrollRect::DistanceToChild(int index) const {
    // How far the content has to move. With the box's left edge at -250, a child at 300 stands 50
    // right of the view's origin and gives -50.
    return -content->Object().Child(index).LocalPosition().x - current.box.x;
}

// While the content moves, only the children that it moves toward count.
std::optional<int> CustomScrollRect::NearestChild(int begin, int end) const {
    std::optional<int> nearest;
    for (int i = begin; i < end; ++i) {
        const float distance = DistanceToChild(i);
        if (!content->Object().Child(i).ActiveSelf() || !IsCandidate(distance, velocity.x)) continue;
        // Of two children equally near, the one with the lower index wins.
        if (!nearest || std::abs(distance) < std::abs(DistanceToChild(*nearest))) nearest = i;
    }
    return nearest;
}

Vec2 CustomScrollRect::SignificantOffset() const {
    const Vec2 offset = CalculateOffset({});
    // Drops an offset shorter than 1 unit, separately on each axis: 0.6 becomes 0 and 1.5 stays.
    return offset * glm::step(IGNORED_OFFSET, glm::abs(offset));
}

Vec2 CustomScrollRect::CalculateChildOffset() {
    Vec2 offset = SignificantOffset();
    if (const auto child = Centers() ? NearestChild(0, content->Object().ChildCount()) : std::nullopt) {
        // Replaces the way back into bounds on this axis, so the first and last child can be
        // centred even where that uncovers an edge.
        offset.x = DistanceToChild(*child);
        onCenterOnChild(*child);
    }
    return offset;
}

void CustomScrollRect::ScrollToNeighbour(int step) {
    if (!Centers()) return;
    UpdateBounds();
    const int count = content->Object().ChildCount();
    // The child at the end of the way is left out, so that `*nearest + step` is a valid index: of
    // five children, 0 to 3 are searched going forward and 1 to 4 going back. Empty content gives
    // no child, and the distance of 0 ends the call.
    const std::optional<int> nearest = step > 0 ? NearestChild(0, count - 1) : NearestChild(1, count);
    const float distance = nearest ? DistanceToChild(*nearest + step) : 0;
    if (std::abs(distance) <= SHORTEST_STEP) return;
    ScrollTo(current.position.x + distance, current.position.y + SignificantOffset().y);
}

// Scrolls may overlap, so it is the first that remembers whether the view was enabled and the last that restores it.
Tween::Base& CustomScrollRect::MakeScroll(Vec2 target, float time, Tween::EaseType ease) {
    if (scrollsRunning++ == 0) enabledBeforeScrolls = Enabled();
    StopMovement();
    SetEnabled(false);
    // The start is fixed when the tween is made, so the content should not be moved between that
    // and its `Start`.
    const auto step = [this, start = GetAnchoredPosition(), target](float progress) {
        SetContentAnchoredPosition(Lerp(start, target, progress));
        UpdateScrollbars({});
        // Called for its event alone; the offset is not applied, as the tween decides the
        // position.
        CalculateChildOffset();
    };
    return Tween::Value(time).OnUpdate(Bind(this, step)).Ease(ease).OnFinal(Bind(this, &CustomScrollRect::EndScroll));
}

void CustomScrollRect::EndScroll() {
    if (--scrollsRunning == 0) SetEnabled(enabledBeforeScrolls);
}
