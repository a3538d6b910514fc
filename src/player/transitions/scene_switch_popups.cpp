/*
 * Opens and closes popups over the current page, windowed or fullscreen. Opening loads a HUD scene
 * and then the popup, activates both and slides the popup's camera in; closing slides it out,
 * retires both and unloads them. A fullscreen popup wraps this in the cached fade effect, while a
 * windowed one leaves the change's effect null. The page's and the popup's volumes fade in
 * opposite directions. Nothing here stops the page beneath.
 */
#include "engine/audio/audio_mixer.h"
#include "player/components/camera_component.h"
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "player/transitions/effects/screen_fade_effect.h"
#include "player/transitions/scene_switch_change.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer {

namespace {

constexpr const char* SCENE_VOLUME = "sceneVolume";
constexpr const char* POPUP_VOLUME = "popupVolume";

/// Prepares, shows and wakes a scene that opens over the page.
void Activate(Scene& scene) {
    scene.PreparePlaying();
    scene.Object().SetActive(true);
    scene.AwakeActions();
}

void Deactivate(Scene& scene) {
    scene.Object().SetActive(false);
}

/// Stops a closed popup and hides it, with the HUD scene that served it, whose resources go at once.
void RetirePopup(Scene& popup, Scene* hudScene, AssetsManager& assets) {
    // The popup's own resources are left for the caller to unload, because the rest of the
    // caller's chain hangs on that completion.
    popup.StopPlaying();
    Deactivate(popup);
    if (!hudScene) return;
    Deactivate(*hudScene);
    assets.Unload(hudScene, nullptr);
}

/// Slides a scene's camera in or out. A scene that has no camera to slide is there at once.
void OpenCamera(Scene& scene, Callback<> onComplete) {
    // Must still call back, or the popup would never start playing.
    if (!scene.sceneCamera) return onComplete();
    scene.sceneCamera->OpenPopup(std::move(onComplete));
}

void HideCamera(Scene& scene, Callback<> onComplete) {
    // Without this call the popup would never be retired.
    if (!scene.sceneCamera) return onComplete();
    scene.sceneCamera->HidePopup(std::move(onComplete));
}

}  // namespace

void SceneSwitch::LoadHUDPopup(Callback<> onComplete) {
    Scene* hudScene = player->project ? player->project->hudPopupScene.Get() : nullptr;
    if (!hudScene) return onComplete();
    player->assetsManager->Load(hudScene, std::move(onComplete));
}

void SceneSwitch::LoadHUDFullScreenPopup(Callback<> onComplete) {
    Scene* hudScene = player->project ? player->project->hudFullScreenPopupScene.Get() : nullptr;
    if (!hudScene) return onComplete();
    player->assetsManager->Load(hudScene, std::move(onComplete));
}

void SceneSwitch::ShowPopup(Scene& scene, Callback<> onMiddle, Callback<> onComplete) {
    if (!scene.popup) return;
    // The popup travels as the new scene here and as the old one in HidePopup, where the new scene
    // is the page.
    const auto change =
        std::make_shared<Change>(Change{nullptr, &scene, nullptr, std::move(onMiddle), std::move(onComplete)});
    SetAccelerometer(false);
    Fade(SCENE_VOLUME, 0);
    // HidePopup reads the same flag, so it must not change while the popup is open, or the wrong
    // HUD scene would be retired.
    scene.fullscreen ? OpenFullScreenPopup(change) : OpenWindowedPopup(change);
}

void SceneSwitch::OpenWindowedPopup(const ChangePtr& change) {
    // The loads run one after the other, HUD scene first, so both are done before ShowPopupScene
    // activates anything. A project without a HUD popup goes straight on to the second load.
    LoadHUDPopup(Bind(this, [this, change] {
        player->assetsManager->Load(change->newScene, Bind(this, [this, change] {
                                        ShowPopupScene(
                                            change, player->project ? player->project->hudPopupScene.Get() : nullptr);
                                    }));
    }));
}

void SceneSwitch::OpenFullScreenPopup(const ChangePtr& change) {
    auto& fade = GetEffect<SceneSwitchEffects::ScreenFadeEffect>();
    // The fade is shared with page changes, so its scenes and direction must be set anew before
    // PreProcess.
    fade.oldScene = nullptr;
    fade.newScene = change->newScene;
    fade.direction = Direction::Forward;
    // Makes PopupShown run the rest of the fade before the popup starts playing.
    change->effect = &fade;
    fade.PreProcess(Bind(this, [this, change] {
        LoadHUDFullScreenPopup(Bind(this, [this, change] {
            player->assetsManager->Load(
                change->newScene, Bind(this, [this, change] {
                    ShowPopupScene(change, player->project ? player->project->hudFullScreenPopupScene.Get() : nullptr);
                }));
        }));
    }));
}

void SceneSwitch::ShowPopupScene(const ChangePtr& change, Scene* hudScene) {
    Scene* scene = change->newScene;
    if (!scene) return;
    if (hudScene) {
        Activate(*hudScene);
        // The HUD popup's camera only fades its backdrop in, and never says when it has.
        if (hudScene->sceneCamera) hudScene->sceneCamera->OpenPopup(nullptr);
    }
    Activate(*scene);
    Fade(POPUP_VOLUME, 1);
    OpenCamera(*scene, Bind(this, [this, change] { PopupShown(change); }));
}

void SceneSwitch::PopupShown(const ChangePtr& change) {
    change->onMiddle();
    // Serves both forms: a windowed popup starts right away, a fullscreen one after the fade's
    // last step.
    const Callback<> start = Bind(this, [change] {
        if (change->newScene) change->newScene->StartPlaying();
        change->onComplete();
    });
    if (!change->effect) return start();
    change->effect->Process(Bind(this, [change, start] {
        if (change->effect) change->effect->PostProcess(start);
    }));
}

void SceneSwitch::HidePopup(Scene& scene, Callback<> onMiddle, Callback<> onComplete) {
    const auto change = std::make_shared<Change>(
        Change{&scene, player->GetCurrentScene(), nullptr, std::move(onMiddle), std::move(onComplete)});
    Scene* hudPopup = player->project ? player->project->hudPopupScene.Get() : nullptr;
    Scene* hudFullScreen = player->project ? player->project->hudFullScreenPopupScene.Get() : nullptr;
    // The HUD popup's camera fades its backdrop out, and never says when it has.
    if (hudPopup && !scene.fullscreen) {
        if (hudPopup->sceneCamera) hudPopup->sceneCamera->HidePopup(nullptr);
    } else if (hudFullScreen && scene.fullscreen && hudFullScreen->sceneCamera) {
        hudFullScreen->sceneCamera->HidePopup(nullptr);
    }
    Fade(POPUP_VOLUME, 0);
    scene.fullscreen ? CloseFullScreenPopup(change) : CloseWindowedPopup(change);
}

void SceneSwitch::CloseFullScreenPopup(const ChangePtr& change) {
    auto& fade = GetEffect<SceneSwitchEffects::ScreenFadeEffect>();
    fade.oldScene = change->oldScene;
    fade.newScene = change->newScene;
    fade.direction = Direction::Backward;
    change->effect = &fade;
    fade.PreProcess(Bind(this, [this, change] {
        Scene* popup = change->oldScene;
        if (!popup) return;
        HideCamera(*popup, Bind(this, [this, change] {
            // Looked up and checked again, since the popup may have gone while its camera was
            // sliding.
            Scene* popup = change->oldScene;
            if (!popup) return;
            SetAccelerometer(true);
            RetirePopup(*popup, player->project ? player->project->hudFullScreenPopupScene.Get() : nullptr,
                        *player->assetsManager);
            // Called only after the popup is retired, unlike in the windowed form, which calls
            // `onMiddle` before its camera moves.
            change->onMiddle();
            Fade(SCENE_VOLUME, 1);
            // The fade goes on once the unload is done, and `onComplete` follows its last step.
            // ShowPopup did not stop the page, so no StartPlaying is needed for it.
            player->assetsManager->Unload(popup, Bind(this, [change] {
                                              if (!change->effect) return;
                                              change->effect->Process(Bind(change->effect, [change] {
                                                  if (change->effect) change->effect->PostProcess(change->onComplete);
                                              }));
                                          }));
        }));
    }));
}

void SceneSwitch::CloseWindowedPopup(const ChangePtr& change) {
    // No effect covers the page in this form, so `onMiddle` and the page's sound do not wait for
    // the slide.
    change->onMiddle();
    Fade(SCENE_VOLUME, 1);
    Scene* popup = change->oldScene;
    if (!popup) return;
    HideCamera(*popup, Bind(this, [this, change] {
        Scene* popup = change->oldScene;
        if (!popup) return;
        RetirePopup(*popup, player->project ? player->project->hudPopupScene.Get() : nullptr, *player->assetsManager);
        SetAccelerometer(true);
        // Handing `onComplete` to the unload makes the close count as finished only when that has
        // completed.
        player->assetsManager->Unload(popup, change->onComplete);
    }));
}

}  // namespace BookPlayer
