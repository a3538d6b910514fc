#include "player/player.h"
#include "player/transitions/effects/flip_3d_book_effect.h"

// What the switch asks of the 3D book of a three-dimensional book: its camera view for the new scene, its tilt while
// a popup is open, and its page table once a page has turned. A flat book has no 3D book, and these do nothing.

namespace BookPlayer {

void SceneSwitch::SetCameraView(Scene&) {
    if (!player->flipBook) return;
}

void SceneSwitch::SetAccelerometer(bool) {
    if (!player->flipBook) return;
}

void SceneSwitch::UpdateBookPages() {
    if (!player->flipBook) return;
}

}  // namespace BookPlayer

namespace BookPlayer::SceneSwitchEffects {

void BaseEffect::HideBookUnlessBookScene() {
    if (!player->flipBook) return;
}

void BaseEffect::ShowPagesOfNewScene() {
    if (!player->flipBook) return;
}

void Flip3DBookEffect::Process(Callback<> onComplete) {
    BaseEffect::Process(std::move(onComplete));
}

}  // namespace BookPlayer::SceneSwitchEffects
