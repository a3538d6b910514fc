/*
 * Prepares two sets of resources for a book's scene. RegisterPopupButtons walks the scene's
 * actions, and for each one that opens a popup scene it asks the assets manager for that scene's
 * button texture and hands it to the HUD. MakeFloor gives a 3D augmented-reality project its floor
 * image. Both return early when the player or the project is not there.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "foundation/scene/scenelet_extensions.h"
#include "player/actions/popup_actions.h"
#include "player/hud/hud.h"
#include "player/hud/popup_buttons.h"
#include "player/player.h"
#include "player/render/material_pool.h"
#include "player/resources/assets_manager.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer {
namespace {

/// The "popup-button" of the first scene table of the book whose "id" is `sceneId`.
std::string PopupButtonKey(const Project& project, int sceneId) {
    // The search ends at the first matching id, even if that scene has no button: the empty result
    // makes the caller pass over the action. An id that isn't an int is skipped before As reads
    // it.
    for (const Value& entry : project.data["scenes"].Or<List>(nullptr)) {
        const Table scene = entry.Or<Table>(nullptr);
        if (scene && scene["id"].Is<int>() && scene["id"].As<int>() == sceneId) return scene.Get("popup-button", "");
    }
    return {};
}

}  // namespace

void Scene::RegisterPopupButtons() {
    if (!player || !player->assetsManager || !project) return;
    for (const auto& action : allSceneActions) {
        const auto* opener = dynamic_cast<const Actions::PopupAction*>(action.get());
        // A negative sceneId names no scene to look up.
        if (!opener || opener->sceneId < 0) continue;
        const std::string key = PopupButtonKey(*project, opener->sceneId);
        if (key.empty()) continue;
        player->assetsManager->Register<TexturePtr, int>(this, key,
                                                         Bind(this,
                                                              [this](const TexturePtr& texture, int sceneId) {
                                                                  // The HUD is looked up when the texture arrives, not
                                                                  // when it is registered, as it may have come or gone
                                                                  // in between.
                                                                  HUD* hud = player ? player->hud.Get() : nullptr;
                                                                  if (hud && hud->popupButtons) {
                                                                      hud->popupButtons->SetTexture(sceneId, texture);
                                                                  }
                                                              }),
                                                         opener->sceneId);
    }
}

void Scene::MakeFloor() {
    if (!project || !project->Is3D() || !project->IsAugmentedReality() || !player) return;
    const std::string image = data.Get("floor_image", "");
    if (image.empty() || !player->materialPool || !player->arFloorTemplate) return;
    const MaterialPtr material = player->materialPool->RegisterScene(*this, std::nullopt, image, nullptr);
    // The floor is kept in arFloor, so a second call gives the same instance a new material
    // instead of adding another floor.
    if (!arFloor) arFloor = &SceneletExtensions::CreateInstance(*this, player->arFloorTemplate).Object();
    if (!material) return;
    // A scale of -1 on both axes mirrors the image both ways, which amounts to a half turn.
    material->SetTextureScale(MAIN_TEXTURE, {-1, -1});
    if (auto* renderer = arFloor->GetComponentInChildren<MeshRenderer>(true)) renderer->SetMaterial(material);
}

}  // namespace BookPlayer
