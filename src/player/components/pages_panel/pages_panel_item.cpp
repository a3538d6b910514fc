/*
 * Draws one thumbnail as a textured quad and turns a short, nearly still press on it into a switch
 * to its page. The panel fills in `node`, `panelComponent` and `sceneId`, then calls Initialize,
 * and only then hands over textures. Pointer handlers change the light for the moment, while
 * OnUpdate sets it again from the player's current scene.
 */
#include "player/components/pages_panel/pages_panel_item.h"

#include "engine/collision/mesh_collider.h"
#include "engine/core/frame.h"
#include "engine/render/mesh_renderer.h"
#include "player/components/pages_panel/pages_panel_component.h"
#include "player/player.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer {
namespace {

constexpr PropertyId ACTIVE = "_Active", BUTTON_TEXTURE = "_ButtonTex";

}  // namespace

void PagesPanelItem::Initialize(float width, float height) {
    material = Material::Create("BookPlayer/PagesPanelItem");
    // The quad is centred on its object, so a 10 by 8 thumbnail reaches from -5 to 5 and from -4
    // to 4. The panel's `start` allows for this with half the size.
    const float w = width / 2, h = height / 2;
    const Vec3 corners[] = {{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}};
    const Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const int triangles[] = {0, 1, 2, 2, 3, 0};
    mesh = std::make_shared<Mesh>();
    mesh->SetPositions(corners);
    mesh->SetUv0(uvs);
    mesh->SetTriangles(triangles);
    MeshRenderer& renderer = Object().AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetMaterial(material);
    meshRenderer = renderer;
    if (panelComponent) renderer.SetSortingOrder(panelComponent->sortingOrder);
    Object().SetLayer(Components::PagesPanelComponent::LayerFor(GetScene(), Object().Layer()));
    Object().AddComponent<MeshCollider>(mesh);
}

void PagesPanelItem::SetRenderSortingOrder(int renderSortingOrder) {
    if (meshRenderer) meshRenderer->SetSortingOrder(renderSortingOrder);
}

void PagesPanelItem::SetActive(bool value) {
    // OnUpdate calls this each frame, so an unchanged value is not written to the material again.
    if (value == active && material) return;
    active = value;
    if (material) material->SetFloat(ACTIVE, value ? 1.0f : 0.0f);
}

void PagesPanelItem::SetImageTexture(const TexturePtr& texture) {
    // With no material, before Initialize or after OnDestroy, the texture is dropped and not
    // remembered.
    if (material) material->SetMainTexture(texture);
}

void PagesPanelItem::SetButtonTexture(const TexturePtr& texture) {
    if (material) material->SetTexture(BUTTON_TEXTURE, texture);
}

Scene* PagesPanelItem::GetScene() const {
    return node ? node->scene.Get() : nullptr;
}

int PagesPanelItem::GetSortingOrder() const {
    return panelComponent ? panelComponent->sortingOrder + 1 : 1;
}

bool PagesPanelItem::IsCurrent() const {
    const Player* player = Player::Instance();
    return player && player->currentScene && player->currentScene->id == sceneId;
}

void PagesPanelItem::OnUpdate() {
    // Lights the current page's thumbnail again after a pointer exit or a drag has put it out.
    SetActive(IsCurrent());
}

void PagesPanelItem::OnPointerDown(const Ui::PointerEvent& event) {
    SetActive(true);
    // OnPointerClick measures the tap from this place and time; unscaled time keeps the limit
    // independent of the game's time scale.
    pressPosition = event.position;
    pressTime = static_cast<float>(Time::UnscaledNow());
}

void PagesPanelItem::OnPointerUp(const Ui::PointerEvent&) {
    SetActive(false);
}

void PagesPanelItem::OnPointerEnter(const Ui::PointerEvent&) {
    SetActive(false);
}

void PagesPanelItem::OnPointerExit(const Ui::PointerEvent&) {
    SetActive(false);
}

void PagesPanelItem::OnBeginDrag(const Ui::PointerEvent&) {
    SetActive(false);
}

void PagesPanelItem::OnPointerClick(const Ui::PointerEvent& event) {
    // Only a greater distance is refused: a press at (100, 100) and a click at (106, 108) are
    // exactly 10 apart and still count.
    if (glm::distance(event.position, pressPosition) > TAP_DISTANCE) return;
    if (static_cast<float>(Time::UnscaledNow()) - pressTime > TAP_TIME) return;
    Player* player = Player::Instance();
    if (!player || !node || !node->project) return;
    // The page is looked up by id at the time of the tap; if the project has no such scene,
    // nothing happens.
    for (const Ref<Scene>& scene : node->project->scenes) {
        if (scene && scene->id == sceneId) {
            player->SwitchToScene(scene.Get());
            return;
        }
    }
}

void PagesPanelItem::OnDestroy() {
    material = nullptr;
    mesh = nullptr;
}

}  // namespace BookPlayer
