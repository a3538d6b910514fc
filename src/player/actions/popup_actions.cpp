/*
 * Links an action on a page to the popup scene it opens, through the project's
 * `currentPopupAction`, and gives the popup's own actions a way to close it with a finished or
 * unfinished result.
 */
#include "player/actions/popup_actions.h"

#include "player/player.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer::Actions {

void PopupAction::Initialize() {
    BaseAction::Initialize();
    sceneId = data.GetInt("scene", -1);
}

void PopupAction::Start() {
    isActive = true;
    if (sceneId >= 0 && project && player) {
        // Registered before the popup opens, so whatever the opening sets going can already find
        // its opener.
        project->currentPopupAction = this;
        player->ShowPopup(dynamic_cast<Scene*>(project->FindElement(sceneId)));
    }
    InvokeRelations("Start");
}

void PopupAction::Complete() {
    isActive = false;
    isCompleted = true;
    BaseAction::Complete();
}

void PopupAction::StopPlaying() {
    if (!player || !project) return;
    const Scene* showing = player->GetCurrentPopup();
    // The scene id alone is not enough: two actions may name the same popup, and only the
    // registered one may close it.
    if (!showing || showing->id != sceneId || project->currentPopupAction.Get() != this) return;
    // Cleared before hiding, so code run by the closing no longer finds this action here.
    project->currentPopupAction = nullptr;
    player->HidePopup();
}

void PopupAction::ResetAction() {
    BaseAction::ResetAction();
    isActive = false;
    isCompleted = false;
}

void PopupCompleteAction::InvokeMethod(std::string_view name) {
    if (name == "Complete" && player) return player->HidePopup(nullptr, true);
    if (name == "Close" && player) return player->HidePopup(nullptr, false);
    BaseAction::InvokeMethod(name);
}

void CustomCompleteAction::Start() {
    InvokeRelations("Start");
    isActive = true;
}

void CustomCompleteAction::Stop() {
    BaseAction::Stop();
    isActive = false;
}

}  // namespace BookPlayer::Actions
