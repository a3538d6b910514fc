/*
 * Starts a game's one-shot sound through the player's audio manager, and cuts it off by destroying
 * its source.
 */
#include "player/minigames/game_sound.h"

#include "player/audio/audio_manager.h"
#include "player/player.h"

namespace BookPlayer::Popups {

Ref<AudioSource> PlayGameSound(const Player* player, std::shared_ptr<AudioClip> clip) {
    if (!player || !player->audioManager || !clip) return nullptr;
    return player->audioManager->PlaySoundShot(std::move(clip), 1);
}

void StopGameSound(Ref<AudioSource>& source) {
    // An empty reference is accepted and stays empty.
    if (AudioSource* playing = source.Get()) playing->Destroy();
    source = nullptr;
}

}  // namespace BookPlayer::Popups
