#pragma once

#include "engine/core/ref.h"

class AudioSource;

namespace BookPlayer::Actions {

class BaseAction;

/// The action's own sound source, ready for a new sound: `source` stopped, or else a new source on a new object
/// "audio" under the action's scene, kept in `source`. A new one goes through the player's popup group in a popup
/// scene and through the page group otherwise, so that it fades with its scene. Null without a scene.
AudioSource* ReadySoundSource(const BaseAction& action, Ref<AudioSource>& source);

}  // namespace BookPlayer::Actions
