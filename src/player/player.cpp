/*
 * Keeps track of the current player, gives it the managers it lacks and answers where the reader
 * is in the book. Construction, waking and Initialize each put this player in one shared slot, so
 * the last to do so is what Instance returns. The page questions rest on GetCurrentPageIndex,
 * where -1 stands for no book or a scene that is no page.
 */
#include "player/player.h"

#include <algorithm>

#include "player/audio/audio_manager.h"
#include "player/input/screen_orientation_manager.h"
#include "player/render/quality_manager.h"
#include "player/render/render_order_manager.h"
#include "player/resources/assets_manager.h"
#include "player/transitions/scene_switch.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer {
namespace {

/// The one that was made last, null once that has gone.
struct Current {
    Ref<Player> instance;
};

}  // namespace

Player* Player::Instance() {
    return Service<Current>().instance;
}

Player::Player() {
    Service<Current>().instance = this;
}

void Player::OnWake() {
    SettingsBehaviour::OnWake();
    Service<Current>().instance = this;
    player = this;
    AddMissingManagers();
}

void Player::AddMissingManagers() {
    if (!sceneSwitch) {
        sceneSwitch = &Object().AddComponent<SceneSwitch>();
        sceneSwitch->player = this;
    }
    if (!renderOrderManager) renderOrderManager = &Object().AddComponent<RenderOrderManager>();
    if (!qualityManager) qualityManager = std::make_shared<QualityManager>();
    if (!screenOrientationManager) screenOrientationManager = &Object().AddComponent<ScreenOrientationManager>();
}

void Player::Initialize() {
    Service<Current>().instance = this;
    player = this;
    currentPopup = nullptr;
    currentScene = nullptr;
    loaded = false;
    if (!audioManager) {
        audioManager = &Object().AddComponent<AudioManager>();
        audioManager->player = this;
    }
    audioManager->Initialize();
    // Load uses the assets manager right after this call without a check, so it has to exist by
    // the end of it.
    if (!assetsManager) {
        assetsManager = &Object().AddComponent<AssetsManager>();
        assetsManager->player = this;
    }
    SettingsBehaviour::Initialize();
}

bool Player::IsVersionSupported(int version) {
    return std::ranges::find(SUPPORTED_CONVERTER_VERSIONS, version) != SUPPORTED_CONVERTER_VERSIONS.end();
}

bool Player::Loaded() const {
    return project && loaded;
}

void Player::WaitLoadingToFinish(Callback<> onComplete) {
    if (!loading) return onComplete();
    // The player and the callback go in as parameters, which the coroutine keeps in its own frame;
    // captures would die with this temporary lambda. If the player goes away first, the wait ends
    // and the callback still runs.
    StartTask([](Ref<Player> self, Callback<> then) -> Task {
        co_await Until([self] { return !self || !self->loading; });
        then();
    }(this, std::move(onComplete)));
}

Scene* Player::GetCurrentScene() const {
    return currentScene;
}

Scene* Player::GetCurrentPopup() const {
    return project ? currentPopup.Get() : nullptr;
}

int Player::GetCurrentPageIndex() const {
    return project ? project->PageIndexOf(currentScene) : -1;
}

Scene* Player::GetCurrentPage() const {
    return GetCurrentPageIndex() >= 0 ? currentScene.Get() : nullptr;
}

bool Player::IsFirstPage() const {
    // Also true at -1, so with no book or on a scene that is no page.
    return GetCurrentPageIndex() <= 0;
}

bool Player::IsLastPage() const {
    // The cast keeps the comparison signed, so -1 stays below a real last index: with 5 pages only
    // index 4 passes.
    return project && GetCurrentPageIndex() >= static_cast<int>(project->pages.size()) - 1;
}

}  // namespace BookPlayer
