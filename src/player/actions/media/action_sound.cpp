#include "player/actions/media/action_sound.h"

#include "engine/audio/audio_source.h"
#include "player/actions/base_action.h"
#include "player/player.h"
#include "player/tree/scene.h"

namespace BookPlayer::Actions {

AudioSource* AddSoundObject(const BaseAction& action) {
    Scene* scene = action.scene.Get();
    if (!scene) return nullptr;
    AudioSource& source = scene->Object().AddChild("audio").AddComponent<AudioSource>();
    if (const Player* player = action.player.Get()) {
        source.SetOutput(scene->type == Scene::Type::Popup ? player->popupAudioGroup : player->sceneAudioGroup);
    }
    return &source;
}

}  // namespace BookPlayer::Actions
