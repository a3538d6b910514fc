#pragma once

#include <memory>

#include "engine/audio/audio_source.h"

namespace BookPlayer {
class Player;
}

namespace BookPlayer::Popups {

/// Plays a game's sound once through the player's sound manager, at the sound-effect volume; null without a clip
/// or a player. The source goes by itself when the sound ends.
Ref<AudioSource> PlayGameSound(const Player* player, std::shared_ptr<AudioClip> clip);
/// Stops a game's sound and forgets it.
void StopGameSound(Ref<AudioSource>& source);

}  // namespace BookPlayer::Popups
