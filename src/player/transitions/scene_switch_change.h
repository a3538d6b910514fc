#pragma once

#include "player/transitions/effects/base_effect.h"

namespace BookPlayer {

/// What one operation of the switch carries along its chain of steps. Nothing of it outlives the chain.
struct SceneSwitch::Change {
    Ref<Scene> oldScene, newScene;
    Ref<SceneSwitchEffects::BaseEffect> effect;
    Callback<> onMiddle, onComplete;
    /// A restart replays `newScene` in place: no resources change hands.
    bool restart = false;

    /// Whether the objects of `scene` lie down and stand up around the effect.
    bool Reveals(const Scene* scene) const;
};

}  // namespace BookPlayer
