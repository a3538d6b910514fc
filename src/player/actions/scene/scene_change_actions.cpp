/*
 * Lets the scene switch fire an action's relations, and lets an action restart the scene and
 * complete through a callback.
 */
#include "player/actions/scene/scene_change_actions.h"

#include "player/player.h"
#include "player/tree/scene.h"

namespace BookPlayer::Actions {

void SceneAction::Initialize() {
    BaseAction::Initialize();
    sceneId = data.GetInt("scene", -1);
}

void SceneAction::OnSceneChange(Scene& targetScene) {
    // Any negative id, not just -1, matches every scene.
    if (sceneId < 0 || sceneId == targetScene.id) InvokeRelations("Start");
}

void RestartSceneAction::Start() {
    BaseAction::Start();
    if (player) player->RestartScene(Bind(this, &RestartSceneAction::Restarted));
}

void RestartSceneAction::Restarted() {
    BaseAction::Complete();
}

}  // namespace BookPlayer::Actions
