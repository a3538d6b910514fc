#pragma once

#include <memory>
#include <vector>

#include "player/actions/base_action.h"
#include "tween/base.h"

namespace BookPlayer::Actions {

/// Hides, shows or toggles its target nodes, at once or by fading their opacity over its time. An instant hide or
/// toggle that starts by itself is applied already when the scene's actions wake, so the nodes never flash.
class HideShowAction final : public BaseAction {
public:
    enum class ActionType { Hide = 0, Show = 1, Toggle = 2 };

    void Initialize() override;
    void Awake() override;
    void Start() override;
    void StopPlaying() override;

    /// Brings `node` to its target state; `onComplete` when it gets there, `onStop` when its fade is stopped.
    void AnimateOpacity(Node* node, Callback<> onComplete, Callback<> onStop);

    ActionType actionType = ActionType::Hide;
    bool isPlaying = false;

private:
    /// The fades of one start, counting down to its completion. A later start abandons it.
    struct Countdown {
        int left = 0;
    };
    void FadeDone(const std::shared_ptr<Countdown>& countdown, bool completed);
    /// Every fade of the target nodes, whichever action runs it.
    void StopNodeFades();

    std::shared_ptr<Countdown> countdown;
    /// The fades this action started.
    std::vector<Tween::Handle> fades;
};

}  // namespace BookPlayer::Actions
