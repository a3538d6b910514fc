/*
 * Passes the cover's inputs to the geometry functions, keeps what they return in the members and
 * uploads the vertices. Each build feeds the next: BuildCover sets the stack corners, BuildPages
 * turns them into page profiles and grids, and BuildFlippingPage and BuildColliders read those, so
 * they must run in that order.
 */
#include "engine/collision/mesh_collider.h"
#include "player/transitions/flipbook/cover.h"

// Each build lays a mesh's vertices into the cover's work arrays and hands them to the mesh. Triangles and the turning
// page's texture coordinates never change, so they go to the meshes on the first build only.

namespace FlipBook {

using namespace Geometry;

namespace {

constexpr float SHADOW_REACH = 1.75f, SHADOW_SPREAD = 1.09f, SHADOW_DEPTH = 0.73f, SHADOW_Z = 0.02f;

}  // namespace

void Cover::BuildCover() {
    progress = Clamp(progress, -1, 1);
    // Stored after the clamp, so that it matches the value written back to `progress`.
    prevProgress = progress;
    PlaceCoverShadow();
    const Boards boards = LayBoards(progress, coverVertices, coverUv);
    const std::span<Vec3> spine = std::span(coverVertices).subspan(SPINE_FIRST);
    LaySpine(progress, boards, spine, std::span(coverUv).subspan(SPINE_FIRST));
    const StackCorners& c = boards.corners;
    // The members are matched to the corners by position alone, so both lists must keep the same
    // order.
    std::tie(left0, left1, left2, right0, right1, right2) =
        std::tie(c.left0, c.left1, c.left2, c.right0, c.right1, c.right2);
    if (firstTime) {
        coverMesh->Clear();
        coverMesh->SetPositions(coverVertices);
        coverMesh->SetUv0(coverUv);
        coverMesh->SetSubmeshCount(COVER_SLOTS);
        for (int face = 0; face < BOARD_FACES; ++face) coverMesh->SetTriangles(BoardTriangles(face), face);
        coverMesh->SetTriangles(SpineTriangles(SPINE_FIRST), SPINE);
    } else {
        coverMesh->SetPositions(coverVertices);
    }
    coverMesh->RecalculateNormals();
    firstTime = false;
    ++builds.cover;
}

void Cover::PlaceCoverShadow() {
    if (!coverShadow) return;
    // The sign of k picks the side: at a progress of -1, k is clamped from -1.09 to -1, and the
    // shadow lies at x -1.75 with half its width.
    const float k = Clamp(std::sin(progress * PI / 2) * SHADOW_SPREAD, -1, 1);
    coverShadow->SetLocalScale({Lerp(1.0f, 0.5f, std::abs(k)), SHADOW_DEPTH, 1});
    coverShadow->SetLocalPosition({k * SHADOW_REACH, 0, SHADOW_Z});
}

void Cover::BuildPages() {
    const StackCorners corners{left0, left1, left2, right0, right1, right2};
    const TopPages top = LayPageBlock(progress, bookProgress, corners, pagesVertices, pagesUv);
    leftPagePoints = top.left;
    rightPagePoints = top.right;
    LayPageGrid(leftPagePoints, leftXY);
    LayPageGrid(rightPagePoints, rightXY);
    bookCenter = BookCenter(top);
    pagesMesh->SetPositions(pagesVertices);
    pagesMesh->SetUv0(pagesUv);
    // The flag is still set when BuildFlippingPage runs after this; Rebuild clears it once both
    // have made their triangles.
    if (pagesFirstTime) {
        pagesMesh->SetSubmeshCount(PAGES_SLOTS);
        for (int slot = 0; slot < PAGES_SLOTS; ++slot) pagesMesh->SetTriangles(PageBlockTriangles(slot), slot);
    }
    pagesMesh->RecalculateNormals();
    ++builds.pages;
}

void Cover::BuildFlippingPage() {
    const Turn turn{.pagesProgress = pagesProgress, .side = flipSide, .flipAngle = flipAngle};
    const FreeEdge edge = LayTurningPage(turn, leftXY, rightXY, flippingVertices);
    flipPageCornerCenter = edge.middle;
    flipPageAngle = edge.angle;
    if (shadow) {
        // Worked out from the vertices just laid, so it has to follow LayTurningPage. The shadow
        // keeps the z it was given in the scene.
        const ShadowPlace place = TurningPageShadow(turn, flippingVertices);
        shadow->SetLocalScale({place.scale, 1});
        shadow->SetLocalPosition({place.x, place.height, shadow->LocalPosition().z});
    }
    flippingPageMesh->SetPositions(flippingVertices);
    if (pagesFirstTime) {
        LayTurningPageUv(flippingUv);
        flippingPageMesh->SetUv0(flippingUv);
        flippingPageMesh->SetSubmeshCount(FLIPPING_SLOTS);
        for (int face = 0; face < FLIPPING_SLOTS; ++face) {
            flippingPageMesh->SetTriangles(TurningPageTriangles(face), face);
        }
    }
    flippingPageMesh->RecalculateNormals();
    ++builds.flippingPage;
}

void Cover::BuildColliders() {
    for (const bool left : {true, false}) {
        Mesh& mesh = left ? *leftColliderMesh : *rightColliderMesh;
        // One work array serves both sides, so each strip goes to its mesh before the next is
        // laid.
        LayPageStrip(left ? leftPagePoints : rightPagePoints, colliderVertices);
        mesh.SetPositions(colliderVertices);
        // Asks the mesh itself rather than `pagesFirstTime`: if a page is turning during the first
        // rebuild, the colliders are first built later, when that flag is already cleared.
        if (mesh.Triangles().empty()) mesh.SetTriangles(PageStripTriangles(left));
    }
    ++builds.colliders;
}

}  // namespace FlipBook
