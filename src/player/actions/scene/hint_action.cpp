#include "player/actions/scene/hint_action.h"

#include "player/actions/scene_tweens.h"
#include "player/hud/hud.h"
#include "player/player.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {

void HintAction::Initialize() {
    BaseAction::Initialize();
    ReadText();
    font = data.Get("font", "");
    size = static_cast<int>(data.GetFloat("size", 20));
    width = static_cast<int>(data.GetFloat("width"));
    height = static_cast<int>(data.GetFloat("height"));
    // Unlike most colours of a book, a hint keeps the opacity that its record gives.
    color = data.Get<Color32>("color", Colors::WHITE);
    hasBorder = data.Get<bool>("has_border", false);
    if (data.Get("position", "") == "bottom") position = Hint::Position::Bottom;
    ChooseHint();
}

void HintAction::ReadText() {
    text = data.Get("text", "");
    if (!player) return;
    // A language of its own replaces the text: {"locales": {"de": {"text": ...}}}.
    const Value& locales = data["locales"];
    if (!locales.Is<Table>()) return;
    const Value& entry = locales.As<Table>()[player->locale];
    if (entry.Is<Table>() && entry.As<Table>()["text"].Is<std::string_view>()) {
        text = entry.As<Table>().Get("text", "");
    }
}

void HintAction::ChooseHint() {
    if (!player || !scene) return;
    Ref<HUD> hud = player->hud;
    switch (scene->type) {
        case Scene::Type::HUDPopup: hud = player->popupHud; break;
        case Scene::Type::HUDFullScreenPopup: hud = player->fullScreenPopupHud; break;
        case Scene::Type::Popup: hud = scene->fullscreen ? player->fullScreenPopupHud : player->popupHud; break;
        default: break;
    }
    if (hud) hint = hud->hint;
}

void HintAction::Start() {
    if (hint) {
        hint->SetOptions(width, height, color, font, size, hasBorder);
        hint->Show(position, text, time, Bind(this, &HintAction::Hidden));
    }
    visible = waiting = true;
    // "Start" goes first, so that a hint of no time completes after it; what it sets going may stop or replace this.
    BaseAction::Start();
    if (!waiting) return;
    Tween::Stop(this, WAIT_TAG);
    Tween::Base& wait = Tween::Delay(time, Bind(this, &HintAction::Complete)).Target(this).Tags({WAIT_TAG});
    StartInScene(*this, wait);
}

void HintAction::Stop() {
    if (visible && hint) hint->Hide();
    BaseAction::Stop();
}

void HintAction::StopPlaying() {
    EndWait();
}

void HintAction::Hidden() {
    visible = false;
    EndWait();
}

void HintAction::EndWait() {
    waiting = false;
    Tween::Stop(this, WAIT_TAG);
}

}  // namespace BookPlayer::Actions
