#include "player/actions/scene_tweens.h"

#include "player/actions/base_action.h"
#include "player/tree/scene.h"

namespace BookPlayer::Actions {

Tween::Base& StartInScene(const BaseAction& action, Tween::Base& tween) {
    tween.AddTag(action.tweenSceneTag).Start();
    // A tween of no time has already ended inside `Start`; pausing it then changes nothing.
    if (ScenePaused(action)) tween.Pause();
    return tween;
}

bool ScenePaused(const BaseAction& action) {
    return action.scene && action.scene->IsPaused();
}

}  // namespace BookPlayer::Actions
