#pragma once

#include "player/transitions/effects/base_effect.h"

namespace BookPlayer::SceneSwitchEffects {

/// Opens the 3D book, or turns its page, to the new scene's pages; the objects of 3D pages lie down and stand up
/// around it.
class Flip3DBookEffect final : public BaseEffect {
public:
    /// The pause before a closed cover starts to open.
    static constexpr float OPEN_DELAY = 0.5f;

    bool ObjectsRevealingRequired() const override { return true; }
    void Process(Callback<> onComplete) override;
};

}  // namespace BookPlayer::SceneSwitchEffects
