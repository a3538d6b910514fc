/*
 * Looks up the wanted scene by id in the project and passes it to the player as a next page, a
 * popup or a scene switch. Only the switch goes through GetRateScene, so popups are never
 * exchanged.
 */
#include "player/actions/scene/change_scene_action.h"

#include "player/player.h"
#include "player/store_binding.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer::Actions {
namespace {

Scene* FirstScene(const Project& project, auto matches) {
    for (const Ref<Scene>& scene : project.scenes) {
        if (scene && matches(*scene)) return scene;
    }
    return nullptr;
}

}  // namespace

void ChangeSceneAction::Start() {
    if (!player || !project) return;
    const int sceneId = data.GetInt("scene", -1);
    Scene* target = FirstScene(*project, [sceneId](const Scene& scene) { return scene.id == sceneId; });
    // Reached both for a record without a scene, read as -1, and for an id that matches no scene.
    if (!target) return player->NextPage();
    if (target->type == Scene::Type::Popup) return player->ShowPopup(target);
    player->SwitchToScene(GetRateScene(target), nullptr, false);
}

Scene* ChangeSceneAction::GetRateScene(Scene* scene) const {
    if (!scene || !project) return scene;
    if (scene->filter != Scene::Filter::RateBefore && scene->filter != Scene::Filter::RateAfter) return scene;
    // Without a store binding the application counts as not rated. A RateAfter target then gives
    // way to the first RateBefore scene, or stays if there is none.
    const bool rated = player && player->playerStoreBinding && player->playerStoreBinding->IsRated();
    const Scene::Filter wanted = rated ? Scene::Filter::RateAfter : Scene::Filter::RateBefore;
    Scene* replacement = FirstScene(*project, [wanted](const Scene& each) { return each.filter == wanted; });
    return replacement ? replacement : scene;
}

}  // namespace BookPlayer::Actions
