/*
 * Turns the page through a flip object looked up anew for each change. PreProcess has it prepare
 * in the direction of the switch, Process starts the flip after a delay, and PostProcess calls it
 * once more before the scenes are forgotten. Where no flip object is found, the steps fall back to
 * the plain effect.
 */
#include "player/transitions/effects/screen_flip_effect.h"

#include "player/components/camera_component.h"
#include "player/transitions/screen_flip.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace BookPlayer::SceneSwitchEffects {

void ScreenFlipEffect::PreProcess(Callback<> onComplete) {
    screenFlip = UI::ScreenFlip::Find();
    // Without the flip object the page changes at once, as with the plain effect, so that the change still ends.
    const Callback<> next = Bind(this, [this, onComplete] { BaseEffect::PreProcess(onComplete); });
    if (!screenFlip) return next();
    if (direction == SceneSwitch::Direction::Backward) {
        Camera* camera = newScene && newScene->sceneCamera ? newScene->sceneCamera->renderCamera.Get() : nullptr;
        screenFlip->PrepareBackward(camera, next);
    } else {
        screenFlip->PrepareForward(next);
    }
}

void ScreenFlipEffect::Process(Callback<> onComplete) {
    if (!screenFlip) return BaseEffect::Process(std::move(onComplete));
    // Read before the delay, as oldScene may have gone by its end; without an old scene no sound
    // is asked for.
    const bool playSound = oldScene != nullptr;
    Tween::Delay(FLIP_DELAY, Bind(this,
                                  [this, onComplete, playSound] {
                                      // The flip object may vanish during the delay, and the
                                      // completion must still run.
                                      if (!screenFlip) return onComplete();
                                      if (direction == SceneSwitch::Direction::Backward) {
                                          screenFlip->FlipBackward(onComplete, playSound);
                                      } else {
                                          screenFlip->FlipForward(onComplete, playSound);
                                      }
                                  }))
        .Start(this);
}

void ScreenFlipEffect::PostProcess(Callback<> onComplete) {
    if (screenFlip) screenFlip->PostFlip();
    BaseEffect::PostProcess(std::move(onComplete));
}

}  // namespace BookPlayer::SceneSwitchEffects
