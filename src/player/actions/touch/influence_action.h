#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths.h"
#include "engine/ui/events/event_trigger.h"
#include "player/actions/base_action.h"
#include "tween/base.h"

namespace BookPlayer {
class InfluenceRotator;
}

namespace BookPlayer::Actions {

class TransformAction;

/// Lets the child act on its "object" node by hand. In "spin" mode the child turns the node like a wheel and its
/// angle scrubs the animations of the transform actions linked by "Update" relations; in "move" mode a tap on the
/// node sends those transforms' nodes walking to the tapped point. "Start" fires at each press (spin) or tap (move),
/// "Stop" when a released spin has coasted to rest.
class InfluenceAction final : public BaseAction {
public:
    enum class Type { Spin = 0, Move = 1 };

    void Initialize() override;
    /// Arms the node for its mode; fires nothing.
    void Start() override;
    void StopPlaying() override;

    /// Move mode: every linked transform's first node turns to face `position` and walks there.
    void SetMovePosition(Vec3 position);
    /// Spin mode: puts every linked animation at `progress`, from 0 to 1.
    void UpdateSpinProgress(float progress);

    Type type = Type::Spin;
    Ref<InfluenceRotator> rotator;
    /// One array per linked transform, made by the first spin start and kept.
    std::optional<std::vector<std::vector<Tween::Handle>>> tweens;
    std::optional<Ui::EventTrigger::Entry::Listener> entry;

private:
    void ArmSpin();
    void ArmMove();
    void TapEvent(const Ui::PointerEvent& event);
    /// The transform actions that the "Update" relations name.
    std::vector<TransformAction*> LinkedTransforms() const;

    bool entryAssigned = false;
};

}  // namespace BookPlayer::Actions
