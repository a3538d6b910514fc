/*
 * Keeps a row of buttons, one per popup scene that has button data, and finds them by scene id.
 * `Initialize` makes them hidden and disabled; `SetTexture` brings one into view, `SetEnabled` and
 * `SetPassed` follow the reader's progress, and `ResetAll` takes that progress back. Calls with an
 * unknown id do nothing.
 */
#include "player/hud/popup_buttons.h"

#include "engine/ui/layout/layout_element.h"
#include "player/hud/popup_button.h"
#include "player/player.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer::UI {

void PopupButtons::Initialize() {
    // Forgets the references but leaves the old objects in the row, so `Unload` must come before a
    // second call.
    buttons.clear();
    const Project* project = player ? player->project.Get() : nullptr;
    if (!project) return;
    for (const Ref<Scene>& scene : project->scenes) {
        if (!scene || scene->type != Scene::Type::Popup || scene->data["popup-button"].IsNull()) continue;
        Object().BuildChild(fmt::format("popup-{}", scene->id), [&](SceneObject& object) {
            object.SetActive(false);
            object.AddComponent<Ui::LayoutElement>().SetMinSize({BUTTON_SIZE, BUTTON_SIZE});
            auto& button = object.AddComponent<PopupButton>();
            button.player = player;
            button.popup = scene;
            // If two scenes share an id, the later one's button is the one found.
            buttons[scene->id] = button;
        });
    }
}

void PopupButtons::Unload() {
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (child) child->Destroy();
    }
    buttons.clear();
}

// Pictures and visibility stay as they are.
void PopupButtons::ResetAll() {
    for (const auto& [id, button] : buttons) {
        if (!button) continue;
        button->SetPassed(false);
        button->SetDisabled(true);
    }
}

void PopupButtons::SetEnabled(int sceneId) {
    if (PopupButton* button = Find(sceneId)) button->SetDisabled(false);
}

void PopupButtons::SetPassed(int sceneId) {
    if (PopupButton* button = Find(sceneId)) button->SetPassed(true);
}

void PopupButtons::SetTexture(int sceneId, TexturePtr texture) {
    PopupButton* button = Find(sceneId);
    if (!button) return;
    // Noted before the move, which may leave `texture` null. A null picture hides the button
    // again.
    const bool shown = texture != nullptr;
    button->SetTexture(std::move(texture));
    button->Object().SetActive(shown);
    button->UpdateState();
}

// Null for an unknown id, and also for a button that has since been destroyed.
PopupButton* PopupButtons::Find(int sceneId) const {
    const auto found = buttons.find(sceneId);
    return found == buttons.end() ? nullptr : found->second.Get();
}

}  // namespace BookPlayer::UI
