/*
 * Puts the target page's pictures on the leaf during a drag and settles the outcome. The touch
 * code sets the target page and flip side, then calls StartFlippingByHand; once the leaf rests at
 * 0 or 1 and `loading` is down, it calls CancelFlippingByHand or CompleteFlippingByHand.
 * `loadedScene` carries the target between these calls.
 */
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "player/transitions/flipbook/book.h"
#include "player/transitions/scene_switch.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

// A page turned by the child's finger. The pictures of the page that it goes to load while the finger drags; a page
// let go of falls back and gives them up again, and a page turned over switches to its scene at once.

namespace FlipBook {
namespace {

// Load and both Unload calls take the same filter, so that the drag gives up the same kind of
// resources it asked for.
BookPlayer::AssetsManager::Filter PageResources() {
    return Unowned(&BookPlayer::AssetsManager::IsPageResource);
}

}  // namespace

void Book::StartFlippingByHand() {
    if (coverFlipping) return;
    const auto& pages = player->project->pages;
    targetBookProgress = ProgressOfPage(flipTargetPage);
    loadedScene =
        flipTargetPage >= 0 && flipTargetPage < static_cast<int>(pages.size()) ? pages[flipTargetPage].Get() : nullptr;
    // The leaf's copies may still hold the last turn's pictures, so it stays hidden until
    // OnPageResourcesLoaded has replaced them.
    if (cover->flippingPageGo) cover->flippingPageGo->SetActive(false);
    if (cover->shadow) cover->shadow->SetActive(false);
    cover->activateFlippingPages = false;
    // Raised before the load, since without an assets manager OnPageResourcesLoaded runs right
    // here and lowers it; raised afterwards, it would stay up and EndPageTurn would keep waiting.
    loading = true;
    cancelLoading = false;
    if (!player->assetsManager) return OnPageResourcesLoaded();
    player->assetsManager->Load(loadedScene.Get(), Bind(this, &Book::OnPageResourcesLoaded), PageResources());
}

void Book::OnPageResourcesLoaded() {
    // With `cancelLoading` set, the leaf came to rest before the pictures arrived: it stays
    // hidden, and lowering `loading` lets EndPageTurn finish.
    if (cancelLoading || !loadedScene) {
        loading = false;
        return;
    }
    BookPlayer::Scene* current = player->GetCurrentPage();
    if (cover->flipSide == Cover::FlipSide::right2left) {
        if (current) SetRightFlippingPage(current->RightPage());
        SetLeftFlippingPage(loadedScene->LeftPage());
        SetRightPage(loadedScene->RightPage());
    } else {
        if (current) SetLeftFlippingPage(current->LeftPage());
        SetRightFlippingPage(loadedScene->RightPage());
        SetLeftPage(loadedScene->LeftPage());
    }
    if (!flipping) processing = false;
    cover->activateFlippingPages = true;
    loading = false;
}

void Book::CancelFlippingByHand() {
    if (loadedScene && player->assetsManager) {
        player->assetsManager->Unload(loadedScene.Get(), nullptr, nullptr, PageResources());
    }
    // The drag laid one of the target's pages under the leaf, so the current pair goes back on the
    // block.
    if (BookPlayer::Scene* current = player->GetCurrentPage()) {
        SetLeftPage(current->LeftPage());
        SetRightPage(current->RightPage());
    }
    cancelLoading = true;
}

void Book::CompleteFlippingByHand() {
    currentBookProgress = targetBookProgress;
    if (!loadedScene || !player->sceneSwitch) return;
    // EndPageTurn has just cleared this; it goes up again until the switch's second callback.
    processing = true;
    SetLeftPage(loadedScene->LeftPage());
    SetRightPage(loadedScene->RightPage());
    // The callback keeps its own reference, because the next turn by hand overwrites
    // `loadedScene`.
    const Ref<BookPlayer::Scene> target = loadedScene;
    player->sceneSwitch->ImmediateSwitch(player->GetCurrentPage(), *loadedScene,
                                         Bind(this,
                                              [this, target] {
                                                  // The switch now holds the page's pictures itself.
                                                  if (!target) return;
                                                  if (player->assetsManager) {
                                                      player->assetsManager->Unload(target.Get(), nullptr, nullptr,
                                                                                    PageResources());
                                                  }
                                                  player->SetCurrentScene(target);
                                              }),
                                         Bind(this, [this] { processing = false; }));
}

}  // namespace FlipBook
