#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

class AudioClip;

namespace BookPlayer::UI {

class ScreenFlip;

/// Makes `object` the player's screen flip: a camera that draws above everything on the screen flip layer, and its
/// canvas with the two curl layers, each sheet with its shadow, and the backward layer's picture of the old page
/// beneath its sheet. The page sound plays through the returned flip's `flipSound`. The caller sets its player.
ScreenFlip& BuildScreenFlip(SceneObject& object, std::shared_ptr<AudioClip> pageSound);

}  // namespace BookPlayer::UI
