#include "player/transitions/effects/base_effect.h"

#include "player/player.h"
#include "player/tree/scene.h"

namespace BookPlayer::SceneSwitchEffects {

bool BaseEffect::IsBookScene(const Scene& scene) {
    return scene.type == Scene::Type::Contents || scene.type == Scene::Type::Scene3D ||
           scene.type == Scene::Type::ReadPage;
}

// The effects that override these keep the callback for later, so it comes by value.
void BaseEffect::PreProcess(Callback<> onComplete) {  // NOLINT(performance-unnecessary-value-param)
    if (player->flipBook) {
        player->SetGlobalRaycasterScene(nullptr);
        HideBookUnlessBookScene();
    }
    onComplete();
}

void BaseEffect::Process(Callback<> onComplete) {  // NOLINT(performance-unnecessary-value-param)
    if (player->flipBook && newScene) ShowPagesOfNewScene();
    onComplete();
}

void BaseEffect::PostProcess(Callback<> onComplete) {  // NOLINT(performance-unnecessary-value-param)
    player->SetGlobalRaycasterScene(nullptr);
    oldScene = nullptr;
    newScene = nullptr;
    onComplete();
}

}  // namespace BookPlayer::SceneSwitchEffects
