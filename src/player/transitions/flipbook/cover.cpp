/*
 * Gives the book its renderers, meshes, colliders and material copies on waking, then, late in
 * each frame, rebuilds the meshes whose inputs have changed. The order inside a rebuild matters:
 * the cover leaves its hinge corners for the page block, and the page block leaves the page
 * surfaces from which the turning page and the colliders are shaped. Writing an input or a flag
 * builds nothing at once; it takes effect at the next late update.
 */
#include "player/transitions/flipbook/cover.h"

#include "engine/collision/mesh_collider.h"
#include "engine/render/mesh_renderer.h"

namespace FlipBook {

using namespace CoverLayout;

// The work arrays get their full size here because the builders fill them by index and through
// spans, which cannot grow them.
Cover::Cover()
    : coverVertices(COVER_VERTICES),
      pagesVertices(PAGES_VERTICES),
      flippingVertices(FLIPPING_VERTICES),
      colliderVertices(COLLIDER_VERTICES),
      coverUv(COVER_VERTICES),
      pagesUv(PAGES_VERTICES),
      flippingUv(FLIPPING_VERTICES) {}

Cover::~Cover() = default;

namespace {

// A null material stays as a null entry, so every later material keeps its slot number.
std::vector<MaterialPtr> Copies(const std::vector<MaterialPtr>& materials) {
    std::vector<MaterialPtr> copies;
    copies.reserve(materials.size());
    for (const MaterialPtr& material : materials) copies.push_back(material ? material->Clone() : nullptr);
    return copies;
}

// The cover and the renderer share one mesh through `mesh`, so later builds write into it without
// giving it to the renderer again.
MeshRenderer& AddDrawnMesh(SceneObject& object, const std::vector<MaterialPtr>& materials, MeshPtr& mesh) {
    mesh = std::make_shared<Mesh>();
    auto& renderer = object.GetOrAddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetMaterials(materials);
    return renderer;
}

MeshCollider& AddPageCollider(SceneObject* object, MeshPtr& mesh) {
    mesh = std::make_shared<Mesh>();
    return object->AddComponent<MeshCollider>(mesh);
}

}  // namespace

void Cover::OnWake() {
    coverMaterialsInstance = Copies(coverMaterials);
    pagesMaterialsInstance = Copies(pagesMaterials);
    flippingPageMaterialsInstance = Copies(flippingPageMaterials);
    MakeRenderers();
}

void Cover::MakeRenderers() {
    coverRenderer = AddDrawnMesh(Object(), coverMaterialsInstance, coverMesh);
    if (coverShadow) {
        if (auto* renderer = coverShadow->GetComponent<Renderer>()) renderer->SetEnabled(true);
    }
    if (pagesGo) pagesRenderer = AddDrawnMesh(*pagesGo, pagesMaterialsInstance, pagesMesh);
    if (shadow) shadowRenderer = shadow->GetComponent<Renderer>();
    if (auto* shadowMesh = dynamic_cast<MeshRenderer*>(shadowRenderer.Get())) {
        // Beneath the turning page, whose faces draw at 2900, and above the page block.
        if (MaterialPtr material = shadowMesh->GetMaterial()) material->SetQueue(SHADOW_QUEUE);
    }
    if (flippingPageGo) {
        flippingPageRenderer = AddDrawnMesh(*flippingPageGo, flippingPageMaterialsInstance, flippingPageMesh);
    }
    // The page block is always there; its colliders need a mesh even without an object to hold them.
    if (!pagesMesh) pagesMesh = std::make_shared<Mesh>();
    // The builders write through these pointers without testing them, so the meshes must exist
    // even when their objects do not.
    if (!flippingPageMesh) flippingPageMesh = std::make_shared<Mesh>();
    if (leftPageGo) leftCollider = AddPageCollider(leftPageGo.Get(), leftColliderMesh);
    if (rightPageGo) rightCollider = AddPageCollider(rightPageGo.Get(), rightColliderMesh);
    if (!leftColliderMesh) leftColliderMesh = std::make_shared<Mesh>();
    if (!rightColliderMesh) rightColliderMesh = std::make_shared<Mesh>();
}

void Cover::OnDestroy() {
    // The copies are the cover's own; dropping them frees their textures with the last holder.
    coverMaterialsInstance.clear();
    pagesMaterialsInstance.clear();
    flippingPageMaterialsInstance.clear();
    // The colliders sit on the page objects, so they are made to let go of the meshes before the
    // cover drops its own hold.
    if (leftCollider) leftCollider->SetMesh(nullptr);
    if (rightCollider) rightCollider->SetMesh(nullptr);
    leftColliderMesh.reset();
    rightColliderMesh.reset();
}

void Cover::UpdateLeftPageCollider() {
    // A mesh collider reads its mesh as it is at each ray, so giving it the mesh again is all a refit takes.
    if (leftCollider) leftCollider->SetMesh(leftColliderMesh);
    if (rightCollider) rightCollider->SetMesh(rightColliderMesh);
}

void Cover::UpdateRightPageCollider() {
    if (rightCollider) rightCollider->SetMesh(rightColliderMesh);
    if (leftCollider) leftCollider->SetMesh(leftColliderMesh);
}

void Cover::OnLateUpdate() {
    Rebuild();
}

void Cover::Rebuild() {
    if (!coverMesh) return;
    if (progress != prevProgress || changed) BuildCover();
    // BuildCover has already clamped `progress`: a written 1.5 is compared here as 1. `flipSide`
    // and `flipAngle` are not compared, so changing one of them alone needs `changed` to show.
    const bool same = progress == prevCoverProgress && bookProgress == prevBookProgress &&
                      pagesProgress == prevPagesProgress && !changed && !materialsChanged;
    if (same) return;
    prevCoverProgress = progress;
    prevBookProgress = bookProgress;
    prevPagesProgress = pagesProgress;

    BuildPages();
    const bool turning = pagesProgress > 0 && pagesProgress < 1;
    // The first pass builds the turning page even at rest, because that build also gives its mesh
    // the triangles and texture coordinates. `pagesFirstTime` may therefore be cleared only after
    // both page builds.
    if (turning || pagesFirstTime) BuildFlippingPage();
    if (flippingPageRenderer) flippingPageRenderer->SetEnabled(turning);
    if (shadowRenderer) shadowRenderer->SetEnabled(turning);
    if (pagesProgress == 0 || pagesProgress == 1) BuildColliders();
    if (materialsChanged) ApplyMaterials();
    pagesFirstTime = false;
    changed = false;
}

void Cover::ApplyMaterials() {
    if (flippingPageRenderer) flippingPageRenderer->SetMaterials(flippingPageMaterialsInstance);
    if (pagesRenderer) pagesRenderer->SetMaterials(pagesMaterialsInstance);
    if (coverRenderer) coverRenderer->SetMaterials(coverMaterialsInstance);
    materialsChanged = false;
    // `activateFlippingPages` is looked at only here, so it waits until `materialsChanged` is set
    // too; the objects then appear with their new materials already in place.
    if (!activateFlippingPages) return;
    if (flippingPageGo) flippingPageGo->SetActive(true);
    if (shadow) shadow->SetActive(true);
    activateFlippingPages = false;
}

}  // namespace FlipBook
