/*
 * Connects the steps of a switch to the 3D book and drives the page flip.
 * Flip3DBookEffect::Process either opens the book or turns a page, and each route hands on to
 * BaseEffect::Process with the completion, so the switch's chain goes on. The choice between the
 * two rests on the cover's progress, which ShowPagesOfNewScene sets to 0.
 */
#include "player/player.h"
#include "player/transitions/effects/flip_3d_book_effect.h"
#include "player/transitions/flipbook/book.h"
#include "player/transitions/flipbook/camera_control.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

// What the switch asks of the 3D book of a three-dimensional book: its camera view for the new scene, its tilt while
// a popup is open, and its page table once a page has turned. A flat book has no 3D book, and these do nothing.

namespace BookPlayer {

// Every type but Scene3D gets the view from the top, main menus included.
void SceneSwitch::SetCameraView(Scene& scene) {
    if (!player->flipBook || !player->flipBook->cameraControl) return;
    const bool front = scene.type == Scene::Type::Scene3D;
    player->flipBook->cameraControl->SetCameraView(front ? FlipBook::CameraView::Front : FlipBook::CameraView::Top);
}

void SceneSwitch::SetAccelerometer(bool enabled) {
    if (!player->flipBook || !player->flipBook->cameraControl) return;
    player->flipBook->cameraControl->accelerometerEnabled = enabled;
}

void SceneSwitch::UpdateBookPages() {
    if (!player->flipBook) return;
    player->flipBook->UpdatePages();
}

}  // namespace BookPlayer

namespace BookPlayer::SceneSwitchEffects {

// Only hides the book, whereas ShowPagesOfNewScene can also bring it back.
void BaseEffect::HideBookUnlessBookScene() {
    if (!player->flipBook || !newScene || IsBookScene(*newScene)) return;
    player->flipBook->Object().SetActive(false);
}

void BaseEffect::ShowPagesOfNewScene() {
    FlipBook::Book* book = player->flipBook.Get();
    if (!book || !newScene) return;
    // Process reads 0 as a book already open and turns a page instead of opening it.
    if (book->cover) book->cover->progress = 0;
    book->SetLeftPage(newScene->LeftPage());
    book->SetRightPage(newScene->RightPage());
    book->Object().SetActive(IsBookScene(*newScene));
}

void Flip3DBookEffect::Process(Callback<> onComplete) {
    FlipBook::Book* book = player->flipBook.Get();
    if (!book || !book->cover || !newScene) return BaseEffect::Process(std::move(onComplete));
    const int pageIndex = player->project ? player->project->PageIndexOf(newScene.Get()) : -1;
    const Callback<> processed = Bind(this, [this, onComplete] { BaseEffect::Process(onComplete); });
    if (book->cover->progress != 0) {
        // Held apart from `newScene`, which a later change may overwrite during the delay, so that
        // the pages still match `pageIndex`.
        const Ref<Scene> target = newScene;
        Tween::Delay(OPEN_DELAY, Bind(this,
                                      [this, pageIndex, target, processed] {
                                          FlipBook::Book* opened = player->flipBook.Get();
                                          // The chain must go on even when the book or the scene
                                          // has gone.
                                          if (!opened || !target) return processed();
                                          opened->OpenBook(pageIndex, target->LeftPage(), target->RightPage(),
                                                           processed);
                                      }))
            .Start(this);
        return;
    }
    const bool forward = direction == SceneSwitch::Direction::Forward;
    // Without an old scene both old pages are null. Otherwise they must last through the flip,
    // which is why SceneSwitch::PostProcess unloads page resources only afterwards.
    const MaterialPtr oldLeft = oldScene ? oldScene->LeftPage() : nullptr;
    const MaterialPtr oldRight = oldScene ? oldScene->RightPage() : nullptr;
    book->FlipPage(pageIndex, forward ? FlipBook::Cover::FlipSide::right2left : FlipBook::Cover::FlipSide::left2right,
                   oldLeft, oldRight, newScene->LeftPage(), newScene->RightPage(), processed);
}

}  // namespace BookPlayer::SceneSwitchEffects
