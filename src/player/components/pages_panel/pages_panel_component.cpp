/*
 * Builds a strip of page thumbnails from the project's scene records and passes textures, layer
 * and sorting order on to them. Initialize reads the size and step, makes the scroller object,
 * hangs the thumbnails under it and then sizes the collider by their number, each stage relying on
 * the one before. Thumbnails are first placed in record order; Layout later closes the gaps of
 * disabled pages. Dragging moves the scroller, so the thumbnails keep their own positions under
 * it.
 */
#include "player/components/pages_panel/pages_panel_component.h"

#include <algorithm>
#include <cmath>

#include "engine/collision/box_collider.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "player/components/pages_panel/pages_panel_item.h"
#include "player/player.h"
#include "player/render/layers.h"
#include "player/resources/assets_manager.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer::Components {
namespace {

/// The panel's collider reaches this far along the strip beyond one thumbnail, at most.
constexpr float COLLIDER_REACH = 100;
// A shorter strip is counted as this many thumbnails when the collider's reach is worked out.
constexpr int COLLIDER_MIN_COUNT = 20;
/// "anchored" panels move by this much for each unit of difference between the screen's shape and 16:9.
constexpr float WIDE_ASPECT = 1.7777778f, ANCHOR_SHIFT = 26;

bool Listed(const Table& record) {
    // A page has to ask for its thumbnail: without the flag it gets none, whatever its type.
    if (!record.Get<bool>("has_thumbnail", false)) return false;
    const std::string_view type = record.Get<std::string_view>("type", "");
    return std::ranges::none_of(PagesPanelComponent::UNLISTED_TYPES, [&](const char* each) { return type == each; });
}

}  // namespace

int PagesPanelComponent::LayerFor(const Scene* scene, int current) {
    using Layer = Constants::Layer;
    // Without a scene the panel is treated as on a 2D scene, and so keeps its current layer.
    switch (scene ? scene->type : Scene::Type::Scene2D) {
        case Scene::Type::HUD: return Layer::HUD;
        case Scene::Type::HUDPopup: return Layer::HUDPopup;
        case Scene::Type::HUDFullScreenPopup: return Layer::HUDFullScreenPopup;
        case Scene::Type::Popup: return Layer::Popup;
        default: return current;
    }
}

void PagesPanelComponent::Initialize() {
    Player* player = Player::Instance();
    AssetsManager* loader = player ? player->assetsManager.Get() : nullptr;
    if (loader && node && node->project) {
        loader->Register<TexturePtr>(node->project.Get(), data.Get<std::string_view>("image", ""),
                                     Bind(this, &PagesPanelComponent::SetButtonTexture));
    }
    size = data.Get<Vec2>("size", Vec2());
    ReadStep();
    // Set before CreateThumbnails, since a thumbnail copies `sortingOrder` to its renderer when it
    // is built.
    renderOrder = sortingOrder = node && node->data ? node->data.GetInt("render_order") : 0;
    SceneObject& holder = Object().AddChild("scroller");
    scroller = holder;
    CreateThumbnails();
    Object().SetLayer(LayerFor(GetScene(), Object().Layer()));
    AddCollider();
}

// Turns the gap given in "step" into the distance between thumbnail centres, along the longer axis
// only; a tie counts as vertical. With size (10, 8) and step (2, 0), `start` becomes (7, 0) and
// `step` (12, 0), so the centres lie at x = 7, 19, 31.
void PagesPanelComponent::ReadStep() {
    step = data.Get<Vec2>("step", Vec2());
    horizontal = std::abs(step.x) > std::abs(step.y);
    (horizontal ? step.y : step.x) = 0;
    start = size / 2.0f + step;
    if (step.x != 0) {
        step.x += size.x;
        start.y = 0;
    }
    if (step.y != 0) {
        step.y += size.y;
        start.x = 0;
    }
}

void PagesPanelComponent::CreateThumbnails() {
    if (!node || !node->project) return;
    for (const Value& each : node->project->data.Get<List>("scenes", List())) {
        const Table record = each.Or<Table>(nullptr);
        // The index is the number of thumbnails made so far, so records passed over leave no hole.
        if (record && Listed(record)) CreateThumbnail(static_cast<int>(items.size()), record.GetInt("id"));
    }
}

PagesPanelItem& PagesPanelComponent::CreateThumbnail(int index, int sceneId) {
    SceneObject& object = scroller->AddChild(fmt::format("Scene-{}", sceneId));
    object.SetLocalPosition(Vec3(start + step * static_cast<float>(index), 0));
    PagesPanelItem& item = object.AddComponent<PagesPanelItem>();
    // Initialize finds the scene through `node` and the sorting order through `panelComponent`, so
    // both are set before it; the textures come after it, because they need the material it makes.
    item.node = node;
    item.panelComponent = this;
    item.sceneId = sceneId;
    item.Initialize(size.x, size.y);
    if (buttonTexture) item.SetButtonTexture(buttonTexture);
    items.emplace_back(&item);
    Player* player = Player::Instance();
    if (player && player->assetsManager && node->project) {
        player->assetsManager->Register<TexturePtr>(
            node->project.Get(), fmt::format("screen-{}", sceneId),
            Bind(&item, [&item](const TexturePtr& texture) { item.SetImageTexture(texture); }));
    }
    return item;
}

void PagesPanelComponent::AddCollider() {
    const float count = static_cast<float>(std::max(COLLIDER_MIN_COUNT, static_cast<int>(items.size())));
    // With a step of 12 and five thumbnails, 12 * 2 * 20 = 480 is cut to 100. Across the strip the
    // collider is only 2 larger than a thumbnail.
    const float a = horizontal ? std::min(COLLIDER_REACH, step.x * 2 * count) : 0;
    const float b = horizontal ? 0 : std::min(COLLIDER_REACH, step.y * 2 * count);
    meshCollider = &Object().AddComponent<BoxCollider>(Vec3(size.x + 2 + a, size.y + 2 + b, 0));
}

void PagesPanelComponent::SetButtonTexture(const TexturePtr& texture) {
    // Kept for thumbnails made after the texture arrives; those already made get it below.
    buttonTexture = texture;
    if (texture) texture->SetWrap(TextureWrap::Clamp);
    for (const Ref<PagesPanelItem>& item : items) {
        if (item) item->SetButtonTexture(texture);
    }
}

void PagesPanelComponent::Reset() {
    MeshComponent::Reset();
    if (data.Get<bool>("anchored", false)) {
        const Vec2 screen = Screen::Size();
        // At 16:9 this is 0. At 4:3 it is (1 - 0.75) * 26 = 6.5, which moves the panel towards x =
        // 0 from either side; on wider screens it is negative and moves the panel outwards.
        const float k = (screen.x / screen.y / -WIDE_ASPECT + 1) * ANCHOR_SHIFT;
        Vec3 position = Object().Position();
        position.x += position.x >= 0 ? -k : k;
        Object().SetPosition(position);
    }
    SetColliderReferenceCount(1);
}

int PagesPanelComponent::RendererSortingOrder() const {
    return meshRenderer ? meshRenderer->SortingOrder() : sortingOrder;
}

void PagesPanelComponent::SetRendererSortingOrder(int value) {
    if (meshRenderer) meshRenderer->SetSortingOrder(value);
    for (const Ref<PagesPanelItem>& item : items) {
        // Thumbnails inactive in the hierarchy keep the order they had.
        if (item && item->Object().ActiveInHierarchy()) item->SetRenderSortingOrder(value);
    }
}

void PagesPanelComponent::OnEnable() {
    MeshComponent::OnEnable();
    // Makes the next Layout run even if the current page is still the same.
    updateRequired = true;
}

}  // namespace BookPlayer::Components
