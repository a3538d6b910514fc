#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/collision/collider.h"
#include "engine/core/callback.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "player/transitions/flipbook/cover.h"

class AudioClip;
class ParticleSystem;

namespace BookPlayer {
class Player;
class Scene;
namespace Components {
class ButtonComponent;
}
}  // namespace BookPlayer

namespace FlipBook {

class CameraControl;

/// A three-dimensional book lying open on a table: its two visible pages show the current page scene, rendered into
/// the scene's two page materials. The book keeps every page's place in the book (how thick each stack is), opens the
/// cover and turns pages when the scene switch asks, lets the child turn a page or close the cover with a finger and
/// then switches to the new page at once, passes taps on the pictures of the pages to the page's buttons, and wears
/// the room and cover textures that the book's settings name.
///
/// While it is busy (`processing`) the player refuses switches and restarts, and page buttons refuse taps.
class Book final : public Component {
public:
    /// The pause between a page turn's start and its end, and the cover's opening.
    static constexpr float FLIP_TIME = 0.5f, OPEN_TIME = 0.5f;
    /// The render queue of the turning page's faces, above the page block.
    static constexpr int FLIPPING_PAGE_QUEUE = 2900;

    // Set where the book is made.
    Ref<Cover> cover;
    Ref<CameraControl> cameraControl;
    /// The page materials that a scene copies when it has none of its own.
    MaterialPtr defaultLeftPage, defaultRightPage;
    MaterialPtr backgroundMaterial, floorMaterial, tableMaterial;
    TexturePtr defaultBackground, defaultFloor, defaultTable;
    /// Follows the free corner of a turning page.
    Ref<ParticleSystem> flipParticles;
    std::shared_ptr<AudioClip> pageFlipSound;

    /// Set by the player right after making the book; nothing happens without it.
    Ref<BookPlayer::Player> player;
    /// The cover opens, a page turns or the book is turned by hand.
    bool processing = false;

    /// Every page's place in the book, from 0 to 1, in page order.
    std::vector<float> pagesProgress;
    /// The place of the page shown before and after the running turn.
    float currentBookProgress = 0, targetBookProgress = 0;

    /// Rebuilds the place of every page from the project's page list and moves the stacks to the current page's.
    void UpdatePages();
    /// Opens the cover from either closed side, then `onComplete`.
    void OpenCover(Callback<> onComplete = nullptr);
    /// Lays the pages of `newPageIndex` on the block and opens the cover onto them.
    void OpenBook(int newPageIndex, MaterialPtr leftPage, MaterialPtr rightPage, Callback<> onComplete);
    /// Turns one page over: forward (`right2left`) the old right page turns onto the left, revealing the new pages.
    void FlipPage(int newPageIndex, Cover::FlipSide flipSide, const MaterialPtr& oldLeftPage,
                  const MaterialPtr& oldRightPage, const MaterialPtr& newLeftPage, const MaterialPtr& newRightPage,
                  Callback<> onComplete);

    /// The pictures on the top pages of the block.
    void SetLeftPage(MaterialPtr material);
    void SetRightPage(MaterialPtr material);
    /// The faces of the turning page: the book's own copies of `material`.
    void SetLeftFlippingPage(const MaterialPtr& material);
    void SetRightFlippingPage(const MaterialPtr& material);

    // The textures that the book's settings name; null clears one.
    void SetCoverLeft(TexturePtr texture);
    void SetCoverRight(TexturePtr texture);
    void SetCoverInsideLeft(TexturePtr texture);
    void SetCoverInsideRight(TexturePtr texture);
    void SetCoverBinding(TexturePtr texture);
    void SetPageSide(TexturePtr texture);
    void SetBackground(TexturePtr texture);
    void SetTable(TexturePtr texture);
    void SetFloor(TexturePtr texture);

    // The state of a turn, public for tests.
    bool flipping = false, flippingByFinger = false, coverFlipping = false, autoFlip = false;
    bool loading = false, cancelLoading = false;
    /// The page that a turn by hand goes to; -1 for a cover flip.
    int flipTargetPage = -1;
    /// Smoothed finger speed in world units a frame, positive in the direction of the turn.
    float flipSpeed = 0;

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Pointer;

    void FollowTurningPage();
    void HandleHit(const RaycastHit& hit, const Pointer& pointer);
    void TapPage(const RaycastHit& hit, const Pointer& pointer);
    void TapCover(const Pointer& pointer);
    /// A release near the press and soon after it.
    bool IsTap(const Pointer& pointer) const;
    void TryStartTurn(Vec3 point, const Pointer& pointer);
    void DragPage(Vec3 point);
    void DragCover(Vec3 point);
    void LiftFinger();
    void Settle();
    void EndPageTurn();
    void EndCoverFlip();

    void StartFlippingByHand();
    void OnPageResourcesLoaded();
    void FlipByHandProgress(float progress);
    void CancelFlippingByHand();
    void CompleteFlippingByHand();

    void PlayFlipSound();
    void SetEmission(bool on);
    float ProgressOfPage(int pageIndex) const;
    void FlippingCopy(MaterialPtr& copy, const MaterialPtr& material, Cover::FlippingSlot slot);
    void SetCoverTexture(Cover::CoverSlot slot, TexturePtr texture);

    MaterialPtr leftFlippingPage, rightFlippingPage;
    Vec3 flipStartPoint, mouseDownPosition;
    float mouseDownTime = 0, flipPrevPos = 0;
    bool pageHit = false, bookHit = false;
    std::array<RaycastHit, 8> hits{};
    Ref<BookPlayer::Components::ButtonComponent> activeButton;
    Ref<BookPlayer::Scene> loadedScene;
};

}  // namespace FlipBook
