/*
 * Lays page materials on the book's block, opens the cover and plays the timed page turn, mostly
 * by writing fields of the shared `cover` object. UpdatePages turns the project's page list into a
 * table of places, in which OpenBook and FlipPage look up their target. FlipPage tweens
 * `pagesProgress`, while the per-frame update blends the stacks from the current place to the
 * target one. Both animations hold `processing` up and lower it before the caller's callback runs.
 */
#include "player/transitions/flipbook/book.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "foundation/scene/scenelet_extensions.h"
#include "player/player.h"
#include "player/store_binding.h"
#include "player/transitions/flipbook/camera_control.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace FlipBook {

// The room's materials are reset here, so a texture given through SetBackground, SetFloor or
// SetTable before the start is overwritten by the default.
void Book::OnStart() {
    if (backgroundMaterial) backgroundMaterial->SetMainTexture(defaultBackground);
    if (floorMaterial) floorMaterial->SetMainTexture(defaultFloor);
    if (tableMaterial) tableMaterial->SetMainTexture(defaultTable);
    UpdatePages();
}

void Book::OnDisable() {
    leftFlippingPage = nullptr;
    rightFlippingPage = nullptr;
}

// Pages before the first 3D page spread over the first half of the book, the 3D pages sit in its middle, and the
// pages after the last 3D page spread over the second half, the last one at its very end.
void Book::UpdatePages() {
    const BookPlayer::Project* project = player ? player->project.Get() : nullptr;
    const int count = project ? static_cast<int>(project->pages.size()) : 0;
    pagesProgress.assign(count, 0.0f);
    // An empty project, or no player at all, ends here, so the lines below use both pointers
    // unchecked.
    if (count == 0) {
        if (cover) cover->bookProgress = 0;
        return;
    }
    int first = count - 1, pastLast = 0;
    for (int k = count - 1; k >= 0; --k) {
        if (project->pages[k]->type == BookPlayer::Scene::Type::Scene3D) first = k;
    }
    for (int k = 0; k < count; ++k) {
        if (project->pages[k]->type == BookPlayer::Scene::Type::Scene3D) pastLast = k + 1;
    }
    // With five pages of which 2 and 3 are 3D, `first` is 2 and `pastLast` is 4, and the places
    // come out as 0, 0.25, 0.5, 0.5 and 1. If page 0 is 3D, `first` is 0 and this loop never
    // divides; if the final page is 3D, the last loop does not run.
    for (int k = 0; k < first; ++k) pagesProgress[k] = k * 0.5f / first;
    for (int k = first; k < pastLast; ++k) pagesProgress[k] = 0.5f;
    for (int k = pastLast; k < count; ++k) pagesProgress[k] = (k - pastLast + 1) * 0.5f / (count - pastLast) + 0.5f;
    // Both ends of the blend get the same value, so the stacks stand still until a turn sets a new
    // target.
    currentBookProgress = targetBookProgress = ProgressOfPage(player->GetCurrentPageIndex());
    if (cover) cover->bookProgress = currentBookProgress;
}

// A negative index reads as the first page; an index past the table, or an empty table, gives 0.
float Book::ProgressOfPage(int pageIndex) const {
    const int index = std::max(pageIndex, 0);
    return index < static_cast<int>(pagesProgress.size()) ? pagesProgress[index] : 0.0f;
}

// Starts from wherever the cover stands, 1 or -1 when closed, and ends at 0, fully open. Without a
// cover the callback runs at once.
void Book::OpenCover(Callback<> onComplete) {
    if (!cover) return onComplete();
    processing = true;
    Tween::Value(OPEN_TIME)
        .From(cover->progress)
        .To(0)
        .OnUpdate(Bind(this, [this](float value) { cover->progress = value; }))
        .OnComplete(Bind(this,
                         [this, onComplete = std::move(onComplete)] {
                             // Cleared first, so that a callback which starts another turn keeps
                             // the flag it raises.
                             processing = false;
                             onComplete();
                         }))
        .Start(this);
}

void Book::OpenBook(int newPageIndex, MaterialPtr leftPage, MaterialPtr rightPage, Callback<> onComplete) {
    SetLeftPage(std::move(leftPage));
    SetRightPage(std::move(rightPage));
    currentBookProgress = targetBookProgress = ProgressOfPage(newPageIndex);
    if (cover) cover->bookProgress = currentBookProgress;
    OpenCover(std::move(onComplete));
}

// Forward, the turning leaf carries the old right page on one face and the new left page on the
// other; the old left page stays on the block until the leaf lands on it. Backward, the sides
// swap.
void Book::FlipPage(int newPageIndex, Cover::FlipSide flipSide, const MaterialPtr& oldLeftPage,
                    const MaterialPtr& oldRightPage, const MaterialPtr& newLeftPage, const MaterialPtr& newRightPage,
                    Callback<> onComplete) {
    if (!cover) return onComplete();
    const bool forward = flipSide == Cover::FlipSide::right2left;
    cover->flipSide = flipSide;
    cover->activateFlippingPages = true;
    targetBookProgress = ProgressOfPage(newPageIndex);
    if (flipParticles) flipParticles->Play();
    // `flipping` makes the per-frame update move the stacks and particles with the leaf, and
    // `autoFlip` keeps Settle from pushing the progress as it does after a finger lifts.
    processing = flipping = autoFlip = true;
    SetLeftFlippingPage(forward ? newLeftPage : oldLeftPage);
    SetRightFlippingPage(forward ? oldRightPage : newRightPage);
    // An earlier turn may have left this at 1, and EndPageTurn takes exactly 0 or 1 as the end of
    // a turn by hand. Running from 0.01 to 0.99 keeps it from acting on this one.
    cover->pagesProgress = 0.01f;
    PlayFlipSound();
    // Held through a pointer because the update lambda is not mutable and must still remember that
    // it has run.
    auto revealed = std::make_shared<bool>(false);
    Tween::Value(FLIP_TIME)
        .From(0.01f)
        .To(0.99f)
        .OnUpdate(Bind(this,
                       [this, revealed, forward, newLeftPage, newRightPage](float value) {
                           cover->pagesProgress = value;
                           if (std::exchange(*revealed, true)) return;
                           // The page that the turning one uncovers is laid down as soon as it starts to lift.
                           forward ? SetRightPage(newRightPage) : SetLeftPage(newLeftPage);
                       }))
        .OnComplete(Bind(this,
                         [this, forward, newLeftPage, newRightPage, onComplete = std::move(onComplete)] {
                             forward ? SetLeftPage(newLeftPage) : SetRightPage(newRightPage);
                             cover->pagesProgress = 1;
                             SetEmission(false);
                             // Lowered in the same callback that writes 1 above, so EndPageTurn
                             // does not take that 1 for a finished turn by hand.
                             autoFlip = flipping = processing = false;
                             currentBookProgress = targetBookProgress;
                             onComplete();
                         }))
        .Start(this);
}

void Book::SetLeftPage(MaterialPtr material) {
    if (!cover || cover->pagesMaterialsInstance.size() <= Cover::LEFT_PAGE) return;
    cover->pagesMaterialsInstance[Cover::LEFT_PAGE] = std::move(material);
    cover->materialsChanged = true;
    cover->UpdateLeftPageCollider();
}

void Book::SetRightPage(MaterialPtr material) {
    if (!cover || cover->pagesMaterialsInstance.size() <= Cover::RIGHT_PAGE) return;
    cover->pagesMaterialsInstance[Cover::RIGHT_PAGE] = std::move(material);
    cover->materialsChanged = true;
    cover->UpdateRightPageCollider();
}

void Book::SetLeftFlippingPage(const MaterialPtr& material) {
    FlippingCopy(leftFlippingPage, material, Cover::LEFT_FACE);
}

void Book::SetRightFlippingPage(const MaterialPtr& material) {
    FlippingCopy(rightFlippingPage, material, Cover::RIGHT_FACE);
}

// The copy is made once and then takes each new page's shader and values, so a turn allocates nothing.
void Book::FlippingCopy(MaterialPtr& copy, const MaterialPtr& material, Cover::FlippingSlot slot) {
    if (!material || !cover) return;
    if (!copy) {
        copy = material->Clone();
    } else {
        *copy = *material;
    }
    // Changed on the copy only: the page's own material also goes on the block and must keep its
    // queue there.
    copy->SetQueue(FLIPPING_PAGE_QUEUE);
    if (cover->flippingPageMaterialsInstance.size() > static_cast<size_t>(slot)) {
        cover->flippingPageMaterialsInstance[slot] = copy;
    }
    cover->materialsChanged = true;
}

void Book::PlayFlipSound() {
    if (!pageFlipSound) return;
    const BookPlayer::PlayerStoreBinding* binding = player ? player->playerStoreBinding.Get() : nullptr;
    SceneletExtensions::PlaySound(*this, pageFlipSound, binding ? binding->SoundFXVolume() : 1.0f);
}

void Book::SetEmission(bool on) {
    if (flipParticles) flipParticles->emission.enabled = on;
}

// The cover setters below come through here; a slot beyond the list, or one without a material,
// drops the texture silently.
void Book::SetCoverTexture(Cover::CoverSlot slot, TexturePtr texture) {
    if (!cover || cover->coverMaterialsInstance.size() <= static_cast<size_t>(slot)) return;
    if (const MaterialPtr& material = cover->coverMaterialsInstance[slot]) material->SetMainTexture(std::move(texture));
}

void Book::SetCoverLeft(TexturePtr texture) {
    SetCoverTexture(Cover::FRONT_COVER, std::move(texture));
}

void Book::SetCoverRight(TexturePtr texture) {
    SetCoverTexture(Cover::BACK_COVER, std::move(texture));
}

void Book::SetCoverInsideLeft(TexturePtr texture) {
    SetCoverTexture(Cover::INSIDE_FRONT, std::move(texture));
}

void Book::SetCoverInsideRight(TexturePtr texture) {
    SetCoverTexture(Cover::INSIDE_BACK, std::move(texture));
}

void Book::SetCoverBinding(TexturePtr texture) {
    SetCoverTexture(Cover::SPINE, std::move(texture));
}

void Book::SetPageSide(TexturePtr texture) {
    if (!cover || cover->pagesMaterialsInstance.empty()) return;
    if (const MaterialPtr& edges = cover->pagesMaterialsInstance[Cover::PAGE_EDGES]) {
        edges->SetMainTexture(std::move(texture));
    }
}

void Book::SetBackground(TexturePtr texture) {
    if (backgroundMaterial) backgroundMaterial->SetMainTexture(std::move(texture));
}

void Book::SetTable(TexturePtr texture) {
    if (tableMaterial) tableMaterial->SetMainTexture(std::move(texture));
}

void Book::SetFloor(TexturePtr texture) {
    if (floorMaterial) floorMaterial->SetMainTexture(std::move(texture));
}

}  // namespace FlipBook
