#pragma once

#include "tween/base.h"

namespace BookPlayer::Actions {

class BaseAction;

/// Starts `tween` as one of `action`'s scene tweens: it carries the scene's tag as well as its own, so that it pauses,
/// resumes and stops with the scene, and it starts paused while the scene is paused.
Tween::Base& StartInScene(const BaseAction& action, Tween::Base& tween);

/// Whether the scene that built `action` is paused under a popup; false without a scene.
bool ScenePaused(const BaseAction& action);

}  // namespace BookPlayer::Actions
