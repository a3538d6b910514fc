/*
 * Carries out the changes of what is on screen: scene switches, restarts and popups, which go to
 * the scene switch with callbacks that bring the player's fields up to date. They share `loading`
 * as a lock, set before the change starts and cleared in its last callback; a request that comes
 * meanwhile is dropped, not queued. Page calls lead into SwitchToScene, and SetCurrentScene then
 * refreshes the HUD and records the page. A page switch with a new language pending becomes an
 * unload and a fresh load instead, with `busy` guarding the fades around them.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "player/actions/change_locale_action.h"
#include "player/actions/popup_actions.h"
#include "player/components/button_component.h"
#include "player/components/camera_component.h"
#include "player/hud/hud.h"
#include "player/hud/popup_buttons.h"
#include "player/input/physics_raycaster_2d.h"
#include "player/player.h"
#include "player/store_binding.h"
#include "player/transitions/effects/screen_fade_effect.h"
#include "player/transitions/flipbook/book.h"
#include "player/transitions/flipbook/camera_control.h"
#include "player/transitions/scene_switch.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer {
namespace {

/// The language that a change-language action chose and the player has not applied yet.
std::string& PendingLocale() {
    return Actions::ChangeLocaleAction::Locale();
}

}  // namespace

void Player::SwitchToScene(Scene* scene, Callback<> onComplete, bool updatePages) {
    // A switch turned away here never runs `onComplete`. A caller that depends on it has to wait
    // until `loading` and BookProcessing are both clear, as OpenStartPageWhenFree does.
    if (!project || !scene || scene == currentScene.Get() || loading || BookProcessing()) return;
    const std::string pending = PendingLocale();
    // Only a page applies the pending language, since the reload finds its way back by page index.
    // A switch to a scene that is no page leaves the choice pending.
    if (!pending.empty() && pending != locale && project->PageIndexOf(scene) >= 0) {
        return ReloadInLanguage(*scene, std::move(onComplete));
    }
    onStartSceneChange();
    loading = true;
    if (project->hudScene) project->hudScene->HideHUDPanels();
    const bool backward = currentScene && project->SceneIndexOf(scene) < project->SceneIndexOf(currentScene);
    const Ref<Scene> target = scene;
    sceneSwitch->Switch(currentScene, *scene,
                        backward ? SceneSwitch::Direction::Backward : SceneSwitch::Direction::Forward,
                        Bind(this,
                             [this, target, updatePages] {
                                 SetCurrentScene(target);
                                 if (updatePages && project) project->UpdatePages();
                             }),
                        Bind(this, [this, onComplete] {
                            // Cleared before the event and the callback, so that either may start
                            // another change; SwitchToScene would drop it while this is set.
                            loading = false;
                            // A page that a popup's action switched to comes in under that popup.
                            if (currentPopup) PauseCurrentScene();
                            onDoneSceneChange();
                            onComplete();
                        }));
}

void Player::ReloadInLanguage(Scene& target, Callback<> onComplete) {
    locale = PendingLocale();
    // Cleared before the reload because OnData may fall back to "default". A choice still pending
    // would then differ from `locale`, and the switch to the start page would land here again.
    PendingLocale().clear();
    state.Set("current-page-index", project->PageIndexOf(&target));
    // The page list of the old language would disable the new language's pages, so only the page is kept.
    state.Remove("pages");
    auto& fade = sceneSwitch->GetEffect<SceneSwitchEffects::ScreenFadeEffect>();
    fade.newScene = &target;
    busy = true;
    const Ref<SceneSwitchEffects::ScreenFadeEffect> effect = &fade;
    const Callback<> reopened = Bind(this, [this, effect, onComplete = std::move(onComplete)] {
        // Reached after a failed load as well as a good one, since both callbacks given to Load
        // lead here; the fade is finished either way.
        if (!effect) return onComplete();
        busy = true;
        effect->PostProcess(Bind(this, [this, onComplete] {
            busy = false;
            onComplete();
        }));
    });
    fade.PreProcess(Bind(this, [this, effect, reopened] {
        effect->Process(Bind(this, [this, reopened] {
            // The unload drops the reading state, so the reload is handed the one that names the target page.
            const Table kept = state;
            // `busy` held off other loads and unloads during the fade. It must drop now, or Unload
            // would call back at once with the book still standing and Load would return without
            // calling anything.
            busy = false;
            Unload(Bind(this, [this, kept, reopened] {
                Load(projectId, path, reopened, Unowned([reopened](Error) { reopened(); }), kept);
            }));
        }));
    }));
}

void Player::SwitchToPage(int pageIndex, Callback<> onComplete) {
    // An index out of range is ignored, so the callers below need no check at the ends of the
    // book.
    if (!project || pageIndex < 0 || pageIndex >= static_cast<int>(project->pages.size())) return;
    SwitchToScene(project->pages[pageIndex], std::move(onComplete), false);
}

void Player::NextPage() {
    // With 5 pages, the last one asks for 4 + 1 = 5, which is ignored. From a scene that is no
    // page, -1 + 1 opens page 0.
    SwitchToPage(GetCurrentPageIndex() + 1);
}

void Player::PreviousPage() {
    const int index = GetCurrentPageIndex();
    if (index >= 0) SwitchToPage(index - 1);
}

void Player::SwitchToMainMenu(Callback<> onComplete) {
    if (project && project->mainMenuScene) return SwitchToScene(project->mainMenuScene, std::move(onComplete), false);
    if (playerStoreBinding) playerStoreBinding->SwitchBackToStore();
}

void Player::RestartScene(Callback<> onComplete) {
    if (!project || !currentScene || loading || BookProcessing()) return;
    onStartSceneChange();
    loading = true;
    if (project->hudScene) project->hudScene->HideHUDPanels();
    Scene* replayed = currentPopup ? currentPopup.Get() : currentScene.Get();
    // Even when a popup is replayed, it is the scene beneath that is set again: the popup never
    // becomes `currentScene`.
    sceneSwitch->RestartScene(*replayed, Bind(this, [this] { SetCurrentScene(currentScene); }),
                              Bind(this, [this, onComplete = std::move(onComplete)] {
                                  loading = false;
                                  onDoneSceneChange();
                                  onComplete();
                              }));
}

void Player::ShowPopup(Scene* popupScene) {
    if (!project || loading || !popupScene || !popupScene->popup) return;
    loading = true;
    const Ref<Scene> shown = popupScene;
    sceneSwitch->ShowPopup(*popupScene, Bind(this, &Player::PauseCurrentScene), Bind(this, [this, shown] {
        // Set only once the popup has come in. Until then HidePopup finds `loading` set and does
        // nothing.
        currentPopup = shown;
        if (shown && hud && hud->popupButtons) hud->popupButtons->SetEnabled(shown->id);
        loading = false;
    }));
}

void Player::PauseCurrentScene() {
    // A scene that is already paused is not listed again, so a second call for the same scene adds
    // no duplicate.
    if (!currentScene || currentScene->IsPaused()) return;
    currentScene->SetPaused(true);
    pausedByPopups.emplace_back(currentScene);
}

void Player::HidePopup(Callback<> onComplete, bool complete) {
    if (!project || !currentPopup || loading) return;
    loading = true;
    const Ref<Scene> closed = currentPopup;
    if (complete && hud && hud->popupButtons) hud->popupButtons->SetPassed(closed->id);
    sceneSwitch->HidePopup(*closed,
                           Bind(this,
                                [this] {
                                    if (currentScene) currentScene->SetPaused(false);
                                    // If page A opened the popup and its action switched to page
                                    // B, both were paused and both resume here. The exchange
                                    // empties the list before the first scene resumes, and scenes
                                    // that have gone are skipped.
                                    for (const Ref<Scene>& scene : std::exchange(pausedByPopups, {})) {
                                        if (scene) scene->SetPaused(false);
                                    }
                                }),
                           Bind(this, [this, closed, complete, onComplete = std::move(onComplete)] {
                               loading = false;
                               // Runs after `loading` is cleared and before `onComplete`, so the
                               // action that opened the popup is already finished when the caller
                               // hears of the close.
                               if (closed) FinishPopupAction(*closed, complete);
                               SetGlobalRaycasterScene(currentScene);
                               onComplete();
                           }));
    // From here GetCurrentPopup reports none, even if the closing still runs; the callbacks
    // therefore work from `closed`.
    currentPopup = nullptr;
}

void Player::FinishPopupAction(Scene& popupScene, bool complete) {
    if (!currentScene) return;
    // Only the first active action that names this popup is finished. The search covers the scene
    // that is current now, which need not be the one the popup opened over.
    for (const auto& action : currentScene->allSceneActions) {
        auto* opener = dynamic_cast<Actions::PopupAction*>(action.get());
        if (!opener || !opener->isActive || opener->sceneId != popupScene.id) continue;
        complete ? opener->Complete() : opener->Stop();
        opener->InvokeRelations("Close");
        return;
    }
}

void Player::SetCurrentScene(Scene* scene) {
    if (!project) return;
    // Must come before UpdateHudState, which reads it. Null is allowed and leaves the HUD as it
    // was.
    currentScene = scene;
    UpdateHudState();
    const int pageIndex = project->PageIndexOf(scene);
    // A scene that is no page leaves the saved index alone, so the reading state keeps naming the
    // last page visited.
    if (scene && pageIndex >= 0) RecordPage(*scene, pageIndex);
}

void Player::RecordPage(Scene& scene, int pageIndex) {
    if (playerStoreBinding) {
        playerStoreBinding->OpenScene(projectId, pageIndex, static_cast<int>(project->pages.size()));
    }
    if (!state) return;
    state.Set("current-page-index", pageIndex);
    IntArray read = state["read-pages"].Or<IntArray>(IntArray::New());
    if (std::ranges::find(read, scene.id) == read.end()) {
        read.Add(scene.id);
        // A list newly made above is not part of the state until it is set here. Each scene id
        // goes in once, however often the page is visited.
        state.Set("read-pages", read);
    }
}

void Player::UpdateHudState() {
    if (!project || !project->hudScene || !currentScene) return;
    Scene& hudScene = *project->hudScene;
    const bool menu = currentScene->type == Scene::Type::MainMenu || currentScene->type == Scene::Type::HUD;
    if (hudScene.sceneCamera && hudScene.sceneCamera->renderCamera) {
        hudScene.sceneCamera->renderCamera->SetEnabled(!menu);
    }
    if (menu) return;
    const int index = GetCurrentPageIndex();
    for (auto* button : hudScene.Object().GetComponentsInChildren<Components::ButtonComponent>()) {
        Node* node = button->node;
        if (!node) continue;
        // With 5 pages, index 0 hides Previous and index 4 hides Next. A scene that is neither
        // menu nor page has index -1: Previous is hidden and Next stays, leading to page 0.
        if (button->type == Components::ButtonComponent::Type::Previous) node->SetVisible(index > 0);
        if (button->type == Components::ButtonComponent::Type::Next) node->SetVisible(!IsLastPage());
    }
}

bool Player::BookProcessing() const {
    return flipBook && flipBook->processing;
}

void Player::SetGlobalRaycasterScene(Scene* scene) {
    if (flipBook && flipBook->cameraControl && flipBook->cameraControl->rayCamera) {
        SceneObject& camera = flipBook->cameraControl->rayCamera->Object();
        if (auto* raycaster = camera.GetComponent<Misc::PhysicsRaycaster2D>()) raycaster->scene = scene;
    }
    if (!project || !project->IsAugmentedReality()) return;
    SceneObject* arCamera = FindArCamera();
    if (!arCamera) return;
    if (auto* raycaster = arCamera->GetComponentInChildren<Misc::PhysicsRaycaster2D>(true)) raycaster->scene = scene;
}

SceneObject* Player::FindArCamera() const {
    // The climb to the topmost ancestor lets the search reach beyond the player's own branch. The
    // root's own name is tested before its descendants are searched.
    SceneObject* root = Object().Parent() ? Object().Parent() : &Object();
    while (root->Parent()) root = root->Parent();
    return root->Name() == "ARCamera" ? root : root->Find("ARCamera");
}

}  // namespace BookPlayer
