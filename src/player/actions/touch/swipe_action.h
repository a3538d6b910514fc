#pragma once

#include <string_view>

#include "engine/core/maths.h"
#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// Once armed, watches the pointer each frame for a quick flick across the screen; it then disarms and fires the
/// exit point named after the flick's direction, when it has a relation there.
class SwipeAction final : public BaseAction {
public:
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

    /// A flick is shorter than this, in seconds of real time...
    static constexpr float MAX_SWIPE_TIME = 0.25f;
    /// ... covers more than this share of the screen's width...
    static constexpr int SCREEN_WIDTH_DIVISOR = 4;
    /// ... and moves faster than this many pixels a frame along one axis.
    static constexpr float MIN_SPEED = 20;

    static std::string_view DirectionName(Direction direction);

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }

    void Start() override;
    void StopPlaying() override;
    void ResetAction() override;
    void Update() override;

    /// Disarms and fires the direction's exit point, when it has a relation there and the scene is not paused.
    void Swipe(Direction direction);
    /// The press under way can no longer end as a swipe.
    void StopSwipe() { pressed = false; }

    Vec3 initialPosition{0, 0, 0};
    Vec3 position{0, 0, 0};
    Vec3 speed{0, 0, 0};
    float pressTime = 0;
    bool pressed = false;

private:
    bool Following() const;
    void Released(Vec3 at);

    bool isActive = false;
};

}  // namespace BookPlayer::Actions
