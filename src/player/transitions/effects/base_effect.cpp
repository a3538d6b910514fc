#include "player/transitions/effects/base_effect.h"

#include "player/player.h"
#include "player/tree/scene.h"

namespace BookPlayer::SceneSwitchEffects {

bool BaseEffect::IsBookScene(const Scene& scene) {
    return scene.type == Scene::Type::Contents || scene.type == Scene::Type::Scene3D ||
           scene.type == Scene::Type::ReadPage;
}

void BaseEffect::PreProcess(Callback<> onComplete) {
    if (player->flipBook) {
        player->SetGlobalRaycasterScene(nullptr);
        HideBookUnlessBookScene();
    }
    onComplete();
}

void BaseEffect::Process(Callback<> onComplete) {
    if (player->flipBook && newScene) ShowPagesOfNewScene();
    onComplete();
}

void BaseEffect::PostProcess(Callback<> onComplete) {
    player->SetGlobalRaycasterScene(nullptr);
    oldScene = nullptr;
    newScene = nullptr;
    onComplete();
}

}  // namespace BookPlayer::SceneSwitchEffects
