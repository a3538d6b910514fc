#pragma once

#include <array>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "player/transitions/flipbook/geometry/geometry.h"

class MeshCollider;
class MeshRenderer;
class Renderer;

namespace FlipBook {

/// The physical book, built from three numbers: how far the cover is open, how far the reader is through the book, and
/// how far the current page has turned. It draws the cover (two boards and a rounded spine), the page block (two
/// stacks and their top pages) and the turning page, places the shadows, and shapes the two page colliders through
/// which a touch finds its point on a page. Each part is rebuilt only when one of its inputs has changed.
///
/// Its own space: x runs across the open book with the spine at 0 and the left half below 0, y along the page height,
/// and z through the thickness, with negative z up, away from the table.
class Cover final : public Component {
public:
    static constexpr float PAGE_WIDTH = CoverLayout::PAGE_WIDTH, PAGE_HEIGHT = 2 * CoverLayout::PAGE_HALF_HEIGHT;
    /// Of the whole page block.
    static constexpr float THICKNESS = CoverLayout::BLOCK_THICKNESS;
    static constexpr float COVER_THICKNESS = 0.03f;
    /// The boards are this much larger than a page.
    static constexpr float COVER_SCALE = 1.05f;
    static constexpr float COVER_ROUNDNESS = 0.01f;
    /// The spine's radius, closed and open.
    static constexpr float COVER_MIN_RAD = CoverLayout::SPINE_MIN_RADIUS, COVER_MAX_RAD = CoverLayout::SPINE_MAX_RADIUS;
    /// The grid of a page surface.
    static constexpr int COLUMNS = 20, ROWS = 20;
    static constexpr int ALL_ROWS = (COLUMNS + 1) * (ROWS + 1);

    using FlipSide = FlipBook::FlipSide;

    // Material slots of the three arrays.
    using CoverSlot = CoverLayout::CoverSlot;
    using PagesSlot = CoverLayout::PagesSlot;
    using FlippingSlot = CoverLayout::FlippingSlot;
    using enum CoverSlot;
    using enum PagesSlot;
    using enum FlippingSlot;

    Cover();
    ~Cover() override;

    // Set where the book is made.

    /// The tilt of the fold line, in degrees, at the start of a turn.
    float flipAngle = 210;
    std::vector<MaterialPtr> coverMaterials, pagesMaterials, flippingPageMaterials;
    Ref<SceneObject> pagesGo, flippingPageGo, leftPageGo, rightPageGo;
    /// The shadow under the cover, and that of the turning page (whose object has a renderer).
    Ref<SceneObject> coverShadow, shadow;

    // Written by others.

    /// 1 closed with the front up, 0 open, -1 closed with the back up. A value outside is clamped and written back.
    float progress = 0;
    /// The share of the pages lying on the left stack, used within [0, 1].
    float bookProgress = 0;
    /// How far the current page has turned; exactly 0 or 1 means that no page turns.
    float pagesProgress = 0;
    FlipSide flipSide = FlipSide::right2left;
    /// Requests: to give the renderers their materials again, to show the turning page and its shadow along with
    /// that, and to rebuild everything.
    bool materialsChanged = false, activateFlippingPages = false, changed = true;

    // Owned by the cover: a copy of each template material. The book's setters write these.
    std::vector<MaterialPtr> coverMaterialsInstance, pagesMaterialsInstance, flippingPageMaterialsInstance;

    // Read by others.

    /// The outer and the spine-side bottom corner of each stack, and each board's hinge.
    Vec3 left0, left1, left2, right0, right1, right2;
    /// The profile of each top page, from the spine outward.
    std::array<Vec3, COLUMNS + 1> leftPagePoints{}, rightPagePoints{};
    /// The surface of each top page: point [j, k] at `(ROWS + 1) * j + k`, j along the profile from the spine, k along
    /// the height from the bottom.
    std::array<Vec3, ALL_ROWS> leftXY{}, rightXY{};
    /// The middle of the turning page's free edge, and that edge's direction plus 90 degrees.
    Vec3 flipPageCornerCenter;
    float flipPageAngle = 0;
    /// The middle of the open pages.
    Vec3 bookCenter;

    /// Refits the left page collider to its mesh; the book calls it after changing the left page. And the right.
    void UpdateLeftPageCollider();
    void UpdateRightPageCollider();

    const MeshPtr& CoverMesh() const { return coverMesh; }
    const MeshPtr& PagesMesh() const { return pagesMesh; }
    const MeshPtr& FlippingPageMesh() const { return flippingPageMesh; }
    const MeshPtr& LeftColliderMesh() const { return leftColliderMesh; }
    /// Each build of a mesh counts one; a frame that changes nothing leaves them all.
    struct Builds {
        int cover = 0, pages = 0, flippingPage = 0, colliders = 0;
    };
    const Builds& BuildCounts() const { return builds; }

protected:
    void OnWake() override;
    /// After the frame's updates, so that the book's writes of this frame show in this frame.
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    /// Builds whatever has changed.
    void Rebuild();
    void MakeRenderers();
    void BuildCover();
    void PlaceCoverShadow();
    void BuildPages();
    void BuildFlippingPage();
    void BuildColliders();
    void ApplyMaterials();

    MeshPtr coverMesh, pagesMesh, flippingPageMesh, leftColliderMesh, rightColliderMesh;
    Ref<MeshRenderer> coverRenderer, pagesRenderer, flippingPageRenderer;
    Ref<Renderer> shadowRenderer;
    Ref<MeshCollider> leftCollider, rightCollider;

    // Work arrays, allocated once and rewritten in place.
    std::vector<Vec3> coverVertices, pagesVertices, flippingVertices, colliderVertices;
    std::vector<Vec2> coverUv, pagesUv, flippingUv;

    bool firstTime = true, pagesFirstTime = true;
    float prevProgress = -999, prevCoverProgress = -999, prevBookProgress = -1, prevPagesProgress = -999;
    Builds builds;
};

}  // namespace FlipBook
