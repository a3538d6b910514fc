/*
 * Gives an action one audio source, reused for as long as the caller's ref still holds it.
 */
#include "player/actions/media/action_sound.h"

#include "engine/audio/audio_source.h"
#include "player/actions/base_action.h"
#include "player/player.h"
#include "player/tree/scene.h"

namespace BookPlayer::Actions {

AudioSource* ReadySoundSource(const BaseAction& action, Ref<AudioSource>& source) {
    if (AudioSource* existing = source.Get()) {
        existing->Stop();
        return existing;
    }
    Scene* scene = action.scene.Get();
    if (!scene) return nullptr;
    AudioSource& added = scene->Object().AddChild("audio").AddComponent<AudioSource>();
    if (const Player* player = action.player.Get()) {
        // The group is chosen only when the source is made, so a reused one keeps it; without a
        // player none is set.
        added.SetOutput(scene->type == Scene::Type::Popup ? player->popupAudioGroup : player->sceneAudioGroup);
    }
    source = added;
    return &added;
}

}  // namespace BookPlayer::Actions
