#pragma once

class AudioSource;

namespace BookPlayer::Actions {

class BaseAction;

/// A new object "audio" under the scene of `action`, with a source for the action's own sound. Its sound goes
/// through the player's popup group in a popup scene and through the page group otherwise, so that it fades with
/// its scene. Null without a scene.
AudioSource* AddSoundObject(const BaseAction& action);

}  // namespace BookPlayer::Actions
