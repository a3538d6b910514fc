#pragma once

#include "player/transitions/effects/base_effect.h"
#include "tween/kinds.h"

namespace Ui {
class RawImage;
}

namespace BookPlayer::SceneSwitchEffects {

/// Fades the screen to black under the HUD, lets the change happen behind it, and fades back. The switch goes on as
/// soon as the fade back begins.
class ScreenFadeEffect final : public BaseEffect {
public:
    static constexpr float FADE_TIME = 0.5f;

    void PreProcess(Callback<> onComplete) override;
    void PostProcess(Callback<> onComplete) override;

    /// The overlay, from a fade's first step to the end of the fade back that follows it.
    Ref<SceneObject> go;
    Ref<Ui::RawImage> image;

private:
    /// A fade of the overlay's alpha, not yet started, that the next fade will stop.
    Tween::TweenValue& NewFade(float from, float to);
    void StopFade();
    void MakeOverlay();
    void SetAlpha(float alpha);
    void RemoveOverlay();

    Tween::Handle running;
};

}  // namespace BookPlayer::SceneSwitchEffects
