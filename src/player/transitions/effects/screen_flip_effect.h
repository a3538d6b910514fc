#pragma once

#include "player/transitions/effects/base_effect.h"

namespace BookPlayer::UI {
class ScreenFlip;
}

namespace BookPlayer::SceneSwitchEffects {

/// Turns a page of a flat book like paper: a picture of the old page curls away over the new one, or the new one
/// curls back in over the old. Without a screen flip object in the scenes it changes pages as the plain effect does.
class ScreenFlipEffect final : public BaseEffect {
public:
    /// The pause between the new page being ready and the curl setting off.
    static constexpr float FLIP_DELAY = 0.1f;

    void PreProcess(Callback<> onComplete) override;
    void Process(Callback<> onComplete) override;
    void PostProcess(Callback<> onComplete) override;

    Ref<UI::ScreenFlip> screenFlip;
};

}  // namespace BookPlayer::SceneSwitchEffects
