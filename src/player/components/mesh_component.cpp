/*
 * Builds a node's mesh, draws it and gives touches and triggers something to hit. `Initialize`
 * creates the mesh before the renderer, which is handed the finished mesh and materials.
 * Visibility has two sources, the node's state kept in `rendererEnabled` and the component's own
 * `internalVisible`, and the renderer shows the mesh when both agree. Colliders are made late,
 * when touches or triggers first need them. Materials come from the pool or are the node's own
 * until `MaterialsClone` replaces them on screen with private copies, which `Reset` discards.
 */
#include "player/components/mesh_component.h"

#include <stdexcept>

#include "engine/collision/box_collider.h"
#include "engine/collision/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/values/data_error.h"
#include "player/components/trigger_collider.h"
#include "player/player.h"
#include "player/render/layers.h"
#include "player/render/material_pool.h"
#include "player/render/render_order_manager.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"

namespace BookPlayer::Components {
namespace {

// Scene types without a layer of their own leave the object on its current one.
int LayerOf(Scene::Type type, int current) {
    switch (type) {
        case Scene::Type::HUD: return Constants::Layer::HUD;
        case Scene::Type::HUDPopup: return Constants::Layer::HUDPopup;
        case Scene::Type::HUDFullScreenPopup: return Constants::Layer::HUDFullScreenPopup;
        case Scene::Type::Popup: return Constants::Layer::Popup;
        default: return current;
    }
}

}  // namespace

// Each entry of "indices" is one submesh, stored either as a packed array or as a general list of
// numbers. An empty entry still yields an empty submesh, so the later ones keep their numbers.
std::vector<std::vector<int>> ReadIndices(const Table& record) {
    std::vector<std::vector<int>> submeshes;
    for (const Value& entry : record.Get<List>("indices")) {
        if (entry.Is<IntArray>()) {
            const IntArray indices = entry.As<IntArray>();
            submeshes.emplace_back(indices.begin(), indices.end());
        } else {
            std::vector<int>& indices = submeshes.emplace_back();
            for (const Value& index : entry.As<List>("indices")) indices.push_back(index.AsInt(0, "indices"));
        }
    }
    return submeshes;
}

// Appends to the triangles a copy of each with its first two corners swapped, which reverses the
// winding: 0, 1, 2 also yields 1, 0, 2. A test that accepts one facing only then hits from either
// side. One or two leftover indices at the end are not mirrored.
std::vector<int> FacingBothWays(std::span<const int> triangles) {
    std::vector<int> both(triangles.begin(), triangles.end());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        both.insert(both.end(), {triangles[t + 1], triangles[t], triangles[t + 2]});
    }
    return both;
}

void MeshComponent::Initialize() {
    defaultOpacity = data.GetFloat("opacity", 1);
    color = data.GetColor32("color", Colors::WHITE, defaultOpacity);
    // The order is read from the node's record, not from this component's; without a node it is 0.
    renderOrder = sortingOrder = node && node->data ? node->data.GetInt("render_order") : 0;
    coloring = data.Get<bool>("coloring", false);
    CreateMesh();
    CreateRenderer();
    SetRendererSortingOrder(sortingOrder);
    if (Scene* scene = GetScene()) Object().SetLayer(LayerOf(scene->type, Object().Layer()));
}

Scene* MeshComponent::GetScene() const {
    return node ? node->scene.Get() : nullptr;
}

std::string MeshComponent::GetShaderName(const Table& record) const {
    return ForScene(record.Get("shader", DefaultShader()));
}

// In a popup scene a shader "Default" becomes "DefaultPopup"; all other scene types keep the name.
std::string MeshComponent::ForScene(std::string shader) const {
    const Scene* scene = GetScene();
    if (scene && scene->type == Scene::Type::Popup) shader += "Popup";
    return shader;
}

void MeshComponent::CreateMesh() {
    // A record with both "width" and "vertices" is built from its vertices.
    data.Has("width") && !data.Has("vertices") ? CreateQuadMesh() : CreateVertexMesh();
}

void MeshComponent::CreateVertexMesh() {
    if (!data.Has("materials")) {
        const Player* player = Player::Instance();
        const Value& variant = data[player && data.Has(player->locale) ? player->locale : "default"];
        // The language variant replaces `data` for good, so the reads below and the later collider
        // building take their vertices and indices from the same variant.
        if (variant.Is<Table>()) data = variant.As<Table>();
    }
    if (data.Has("materials")) {
        const std::string shader = GetShaderName(data);
        const List entries = data.Get<List>("materials");
        // Each slot starts as null and stays so without a pool or a node. The slot number also
        // goes into the callback, so that a later change finds its place.
        materials.assign(entries.size(), nullptr);
        MaterialPool* pool = Player::Instance() ? Player::Instance()->materialPool.Get() : nullptr;
        for (size_t i = 0; i < entries.size() && pool && node; ++i) {
            const Table entry = entries[i].As<Table>("materials");
            const std::string key(entry.Get<std::string_view>("key"));
            const Value& second = entry["key2"];
            materials[i] = pool->Register<int>(
                *node, shader, key, second.Is<std::string_view>() ? std::optional(second.Text()) : std::nullopt,
                Bind(this, &MeshComponent::OnMaterialChanged), static_cast<int>(i));
        }
    }
    const Vec3Array vertices = data.Get<Vec3Array>("vertices");
    mesh = std::make_shared<Mesh>();
    mesh->SetPositions({vertices.begin(), vertices.size()});
    const Vec2Array uv0 = data.Get<Vec2Array>("uv0"), uv1 = data.Get<Vec2Array>("uv1");
    mesh->SetUv0({uv0.begin(), uv0.size()});
    mesh->SetUv1({uv1.begin(), uv1.size()});
    // One colour per vertex is kept here, so that `UpdateVisibility` can change the alpha and send
    // the whole array again.
    colors.assign(vertices.size(), color);
    WriteColors();
    const std::vector<std::vector<int>> submeshes = ReadIndices(data);
    // A record without "indices" still gets one submesh, which stays empty.
    mesh->SetSubmeshCount(std::max<int>(1, static_cast<int>(submeshes.size())));
    try {
        // The positions must already be set, since the indices are checked against them. One out
        // of range is bad book data and is reported as a `DataError`.
        for (size_t k = 0; k < submeshes.size(); ++k) mesh->SetTriangles(submeshes[k], static_cast<int>(k));
    } catch (const std::out_of_range&) {
        throw DataError(fmt::format("a mesh index lies outside its {} vertices", vertices.size()));
    }
}

void MeshComponent::CreateQuadMesh() {
    const MaterialPtr material = Material::Create("BookPlayer/" + GetShaderName(data));
    materials.assign(1, material);
    const Vec2 pivot = data.Get<Vec2>("pivot", Vec2());
    // The pivot shifts the quad away from the node's origin: width 200, height 100 and pivot (10,
    // 0) give x from -90 to 110 and y from -50 to 50.
    const float w = data.GetFloat("width") / 2, h = data.GetFloat("height") / 2;
    const Vec3 corners[] = {{-w + pivot.x, -h + pivot.y, 0},
                            {w + pivot.x, -h + pivot.y, 0},
                            {w + pivot.x, h + pivot.y, 0},
                            {-w + pivot.x, h + pivot.y, 0}};
    const Vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh = std::make_shared<Mesh>();
    mesh->SetPositions(corners);
    mesh->SetUv0(uvs);
    // Both triangles share the diagonal from corner 0 to corner 2 and run the same way round.
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    mesh->SetTriangles(triangles);
    colors.assign(4, color);
    WriteColors();
}

void MeshComponent::WriteColors() {
    if (mesh) mesh->SetColors(colors);
}

void MeshComponent::CreateRenderer() {
    MeshRenderer& renderer = Object().AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetMaterials(materials);
    meshRenderer = &renderer;
}

void MeshComponent::OnMaterialChanged(const MaterialPtr& material, int index) {
    if (materialsClone.empty() || index < 0 || index >= static_cast<int>(materialsClone.size()) || !material) return;
    *materialsClone[index] = *material;
    ShowMaterials();
}

void MeshComponent::ShowMaterials() {
    if (meshRenderer) meshRenderer->SetMaterials(materialsClone.empty() ? materials : materialsClone);
}

void MeshComponent::SetOpacity(float value) {
    defaultOpacity = value;
    // The value is applied by way of the node, because the visible alpha is the product of this
    // opacity and the node's.
    if (node) node->UpdateVisibility();
}

bool MeshComponent::NodeShown() const {
    // A component without a node counts as shown.
    return !node || (node->visible && node->opacity != 0);
}

void MeshComponent::SetVisible(bool value) {
    if (value == internalVisible) return;
    internalVisible = value;
    if (meshRenderer) meshRenderer->SetEnabled(rendererEnabled && internalVisible);
    const bool touchable = TakesTouches(rendererEnabled && internalVisible);
    // The collider is built the first time the mesh can take touches, so meshes that never do go
    // without one.
    if (!meshCollider && touchable) CreateCollider();
    if (meshCollider) meshCollider->SetEnabled(touchable);
    if (triggerCollider) triggerCollider->SetIsEnabled(internalVisible);
}

bool MeshComponent::VisibleInHierarchy() const {
    return node && node->visible && meshRenderer && meshRenderer->Enabled();
}

bool MeshComponent::IsEmpty() const {
    return !mesh || mesh->VertexCount() == 0;
}

void MeshComponent::UpdateVisibility(bool visible, float opacity) {
    const bool shown = visible && opacity != 0;
    if (meshRenderer) {
        // The node's part is stored by itself, so a later `SetVisible` can combine it with
        // `internalVisible` without asking the node again.
        rendererEnabled = shown;
        meshRenderer->SetEnabled(shown && internalVisible);
    }
    if (!meshCollider && TakesTouches(shown)) CreateCollider();
    if (meshCollider) meshCollider->SetEnabled(TakesTouches(shown));
    if (mesh) {
        // An own opacity of 0.5 under a node opacity of 0.8 gives alpha 102. Products above 1 or
        // below 0 are held at 255 and 0.
        const auto alpha = static_cast<uint8_t>(std::clamp(ToInt(defaultOpacity * opacity * 255.0f), 0, 255));
        // The vertex colours are sent again only when the alpha byte really changes, so calls that
        // alter nothing visible cost no mesh update.
        if (alpha != color.a) {
            color.a = alpha;
            for (Color32& each : colors) each.a = alpha;
            WriteColors();
        }
    }
    if (triggerCollider) triggerCollider->SetIsEnabled(shown);
}

void MeshComponent::SetColliderReferenceCount(int value) {
    if (value == colliderReferenceCount) return;
    // A count below zero is held at zero, so surplus removals do not swallow a later addition.
    colliderReferenceCount = std::max(value, 0);
    // Interest alone is not enough: the collider is switched on only while the mesh is also drawn
    // and its node shown, so hidden meshes do not catch touches.
    const bool wanted = colliderReferenceCount > 0 && (!meshRenderer || meshRenderer->Enabled()) && NodeShown();
    if (wanted && !meshCollider) CreateCollider();
    if (meshCollider) meshCollider->SetEnabled(wanted);
}

void MeshComponent::CreateCollider() {
    if (meshCollider) return;
    CreateColliderMesh();
    MeshCollider& collider = Object().AddComponent<MeshCollider>(colliderMesh);
    // It starts switched off, and the caller enables it according to its own conditions.
    collider.SetEnabled(false);
    meshCollider = &collider;
}

void MeshComponent::CreateColliderMesh() {
    // A quad made from "width" and "height" has no "indices": its own two triangles are what a touch must hit.
    const bool quad = data && data.Has("width") && !data.Has("vertices");
    // The collision mesh is made once and kept. Without a drawn mesh or any triangles to copy,
    // `colliderMesh` stays null.
    if (colliderMesh || !data || !(data.Has("indices") || quad) || !mesh) return;
    // A mesh of its own is needed because its triangles are doubled to face both ways. The
    // positions are copied, so later changes to the drawn mesh do not carry over.
    auto made = std::make_shared<Mesh>();
    std::vector<Vec3> positions;
    for (const Vertex& vertex : mesh->Vertices()) positions.push_back(vertex.position);
    made->SetPositions(positions);
    const std::vector<std::vector<int>> submeshes =
        quad ? std::vector<std::vector<int>>{{mesh->Triangles().begin(), mesh->Triangles().end()}} : ReadIndices(data);
    made->SetSubmeshCount(std::max<int>(1, static_cast<int>(submeshes.size())));
    for (size_t k = 0; k < submeshes.size(); ++k) {
        made->SetTriangles(FacingBothWays(submeshes[k]), static_cast<int>(k));
    }
    colliderMesh = made;
}

// The first call copies each material, so changes to the copies stay with this component. Null
// slots remain null to keep the numbering, and with no materials the result is empty and the next
// call tries again.
const std::vector<MaterialPtr>& MeshComponent::MaterialsClone() {
    if (!materialsClone.empty() || materials.empty()) return materialsClone;
    for (const MaterialPtr& material : materials) materialsClone.push_back(material ? material->Clone() : nullptr);
    ShowMaterials();
    return materialsClone;
}

float MeshComponent::GetZ(const SceneObject& object) {
    float z = 0;
    // Plain sum of the local z values up to the root, without regard to scale or rotation: z -2
    // under a parent at z 5 gives 3.
    for (const SceneObject* each = &object; each; each = each->Parent()) z += each->LocalPosition().z;
    return z;
}

int MeshComponent::VirtualRenderOrder() const {
    // -1 stands for no override.
    const int index = hierarchyIndexOverride != -1 ? hierarchyIndexOverride : hierarchyIndex;
    // The next render order, less how far back the node lies; summed in this order to keep every book's ranks, and
    // in 64 bits, since book data can push the order to the end of the range.
    const float farness = std::clamp(GetZ(Object()) / Z_SPAN + 0.5f, 0.0f, 1.0f);
    // Render order 2 with no shift gives 3 for the nearest depth, 2.5 at z 0 and 2 for the
    // farthest, so a node farther back ranks lower among those of the same order. Depth beyond the
    // span is clamped and cannot reach past the neighbouring order. The hierarchy index, added
    // after the scaling, separates nodes with equal results.
    const float order = static_cast<float>(int64_t{renderOrder} + shiftSortingOrder + 1) - farness;
    // Where adding the index would overflow, the sum stops at the end of the range.
    return ToInt(static_cast<double>(ToInt(order * static_cast<float>(RENDER_ORDER_STEP))) + index);
}

int MeshComponent::RendererSortingOrder() const {
    return meshRenderer ? meshRenderer->SortingOrder() : sortingOrder;
}

void MeshComponent::SetRendererSortingOrder(int value) {
    if (meshRenderer) meshRenderer->SetSortingOrder(value);
}

void MeshComponent::AddEvent(Ui::TriggerType triggerType, const Ui::EventTrigger::Entry::Listener& action) {
    auto& trigger = Object().GetOrAddComponent<Ui::EventTrigger>();
    Ui::EventTrigger::Entry& entry = trigger.On(triggerType);
    // Removing first keeps a listener that is added again from being called twice for one event.
    entry.Remove(action);
    entry.Add(action);
    SetColliderReferenceCount(colliderReferenceCount + 1);
}

void MeshComponent::RemoveEvent(Ui::TriggerType triggerType, const Ui::EventTrigger::Entry::Listener& action) {
    // Looks the trigger up without creating one, since an object that has none has nothing to
    // remove.
    auto* trigger = Object().GetComponent<Ui::EventTrigger>();
    if (!trigger || !trigger->HasEntry(triggerType)) return;
    trigger->On(triggerType).Remove(action);
    SetColliderReferenceCount(colliderReferenceCount - 1);
}

void MeshComponent::AddTrigger(MeshComponent* mc, Callback<> onTriggerEnter, Callback<> onTriggerExit,
                               Callback<> onTriggerStay) {
    if (!mc) return;
    // Both sides need a trigger collider before they can be paired, and each keeps it for later
    // pairs. After this loop both pointers are set, so the call below can dereference them.
    for (MeshComponent* side : {this, mc}) {
        if (side->triggerCollider) continue;
        side->CreateColliderMesh();
        // A tap zone has no mesh to copy, so its `colliderMesh` is null here, and the flag tells
        // `Create` which case it has.
        const bool tapZone = side->node && side->node->tapZoneComponent;
        side->triggerCollider = &TriggerCollider::Create(side->Object(), side->colliderMesh, tapZone);
    }
    triggerCollider->AddTrigger(*mc->triggerCollider, std::move(onTriggerEnter), std::move(onTriggerExit),
                                std::move(onTriggerStay));
}

void MeshComponent::RemoveTrigger(MeshComponent* mc) {
    // Only the pairing ends; both trigger colliders stay for other pairs.
    if (triggerCollider && mc && mc->triggerCollider) triggerCollider->RemoveTrigger(*mc->triggerCollider);
}

// Returns the sorting to the authored order and drops run-time overrides. The collider is kept but
// switched off, and discarding the material copies puts the original materials back on the
// renderer.
void MeshComponent::Reset() {
    renderOrder = sortingOrder = node && node->data ? node->data.GetInt("render_order") : 0;
    hierarchyIndexOverride = -1;
    colliderReferenceCount = 0;
    if (meshCollider) meshCollider->SetEnabled(false);
    SetRendererSortingOrder(renderOrder);
    if (materialsClone.empty()) return;
    materialsClone.clear();
    ShowMaterials();
}

void MeshComponent::OnEnable() {
    Player* player = Player::Instance();
    if (node && player && player->renderOrderManager) player->renderOrderManager->Register(this);
}

// Mirrors the conditions of `OnEnable`, so a component without a node is neither entered nor taken
// out.
void MeshComponent::OnDisable() {
    Player* player = Player::Instance();
    if (node && player && player->renderOrderManager) player->renderOrderManager->UnRegister(this);
}

void MeshComponent::OnDestroy() {
    materialsClone.clear();
    mesh = colliderMesh = nullptr;
    // The collider is a component of its own on the object, so it is destroyed explicitly, whereas
    // the meshes are merely released.
    if (meshCollider) meshCollider->Destroy();
    meshCollider = nullptr;
}

// The parameters are written at each enable, so values changed while the glow was running start
// again from these. Null slots are skipped, as `CreateVertexMesh` can leave them.
void GlowMeshComponent::OnEnable() {
    MeshComponent::OnEnable();
    for (const MaterialPtr& material : materials) {
        if (!material) continue;
        material->SetFloat("_Size", 100);
        material->SetFloat("_Center", 2);
        material->SetFloat("_Pow", 0.0001f);
        material->SetFloat("_Opacity", 0.0001f);
    }
}

void TapZoneComponent::CreateMesh() {
    BoxCollider& box = Object().AddComponent<BoxCollider>(SIZE);
    box.SetEnabled(false);
    // The box takes the place of the mesh collider, so `CreateCollider` finds one and returns at
    // once. `mesh` stays null, which also makes `CreateColliderMesh` and `WriteColors` do nothing.
    // The box starts disabled and is switched on by the same visibility and listener rules as
    // other colliders.
    meshCollider = &box;
}

}  // namespace BookPlayer::Components
