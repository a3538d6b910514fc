/*
 * Turns a button's data into a normal and an optional pressed mesh, keeps an anchored button near
 * the screen's edges, and lets a sound switch show its state through the pressed look. CreateMesh
 * builds the looks and starts with the normal one; SetActive later swaps mesh and materials on the
 * same renderer. Reset picks the look, then the anchored place, then the panel parts, because a
 * drawer takes the place where the button stands as its closed one. While enabled, the button
 * listens to the player's audio and orientation events, which lead back to SetActive and
 * AutoAnchor.
 */
#include "player/components/button_component.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "player/audio/audio_manager.h"
#include "player/components/anchor_component.h"
#include "player/components/camera_component.h"
#include "player/components/panels/panel_movement.h"
#include "player/components/panels/panel_toggle.h"
#include "player/player.h"
#include "player/render/material_pool.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace BookPlayer::Components {
namespace {

using Orientation = ScreenOrientationManager::ScreenOrientation;

constexpr std::pair<std::string_view, ButtonComponent::Type> TYPE_NAMES[] = {
    {"EXIT", ButtonComponent::Type::Exit},
    {"CONTENTS", ButtonComponent::Type::Contents},
    {"SETTINGS", ButtonComponent::Type::Settings},
    {"MAIN_MENU", ButtonComponent::Type::MainMenu},
    {"RESTART_SCENE", ButtonComponent::Type::RestartScene},
    {"READ_TO_ME", ButtonComponent::Type::ReadToMe},
    {"READ_MYSELF", ButtonComponent::Type::ReadMyself},
    {"PREV", ButtonComponent::Type::Previous},
    {"NEXT", ButtonComponent::Type::Next},
    {"URL", ButtonComponent::Type::Url},
    {"PANEL", ButtonComponent::Type::Panel},
    {"TOGGLE_PANEL", ButtonComponent::Type::TogglePanel},
    {"SWIPE_LEFT", ButtonComponent::Type::SwipeLeft},
    {"SWIPE_RIGHT", ButtonComponent::Type::SwipeRight},
    {"POPUP_COMPLETE", ButtonComponent::Type::PopupComplete},
    {"POPUP_CLOSE", ButtonComponent::Type::PopupClose},
    {"RATE", ButtonComponent::Type::Rate},
    {"SOCIAL", ButtonComponent::Type::Social},
    {"UI_TEXT_EXPAND", ButtonComponent::Type::UITextExpand},
    {"UI_TEXT_COLLAPSE", ButtonComponent::Type::UITextCollapse},
    {"UI_TEXT_FONT_P", ButtonComponent::Type::UITextSizePlus},
    {"UI_TEXT_FONT_M", ButtonComponent::Type::UITextSizeMinus},
};

// Anchored buttons are authored for a 16:9 screen; these move them out to the edges of another shape.
constexpr float WIDE_SCREEN = 1.7777778f;
constexpr float EDGE_SHIFT = 26;
constexpr float PORTRAIT_INSET = 11.375f;

/// Moves a non-zero coordinate outward by `shift`.
float Outward(float value, float shift) {
    // Zero counts as centred and stays put on that axis. A negative shift pulls the coordinate
    // toward zero: 20 with -11.375 gives 8.625, and -20 gives -8.625.
    if (value > 0) return value + shift;
    if (value < 0) return value - shift;
    return value;
}

/// The triangles of `indices`, then each again with its first two corners swapped, so that it faces both ways.
std::vector<int> TwoSided(const IntArray& indices) {
    std::vector<int> both(indices.begin(), indices.end());
    // Testing i + 2 against the size leaves out an incomplete last triple and copes with an empty
    // list, where an unsigned size() - 2 would wrap round. The corners 0, 1, 2 give 0, 1, 2, 1, 0,
    // 2.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        both.insert(both.end(), {indices[i + 1], indices[i], indices[i + 2]});
    }
    return both;
}

}  // namespace

ButtonComponent::Type ButtonComponent::TypeFromName(std::string_view name) {
    for (const auto& [typeName, value] : TYPE_NAMES) {
        if (typeName == name) return value;
    }
    return Type::None;
}

void ButtonComponent::CreateMesh() {
    defaultOpacity = data.GetFloat("opacity", 1);
    color = data.GetColor32("color", Colors::WHITE, defaultOpacity);
    type = TypeFromName(data["ui_type"].As<std::string_view>("ui_type"));
    if (data.Has("normal")) {
        CreateSubMesh("normal", true, normalMesh, normalMaterials);
        CreateSubMesh("active", false, activeMesh, activeMaterials);
        mesh = normalMesh;
        materials = normalMaterials;
    }
    tags.reset();
    if (const Value& list = data["tags"]; list.Is<List>()) {
        tags.emplace();
        for (const Value& tag : list.As<List>()) {
            // An entry that is not a string keeps its slot as nullopt. TagsOn looks it up as an
            // empty tag, while AudioStateChange never matches it.
            tags->push_back(tag.Is<std::string_view>() ? std::optional<std::string>(tag.Text()) : std::nullopt);
        }
    }
}

void ButtonComponent::CreateSubMesh(std::string_view key, bool generateCollider, MeshPtr& look,
                                    std::vector<MaterialPtr>& lookMaterials) {
    look = nullptr;
    lookMaterials.clear();
    const Value& table = data[key];
    if (!table.Is<Table>()) return;
    const Table variant = LookVariant(table.As<Table>());
    if (!variant) return;

    const std::string shader = GetShaderName(variant);
    if (const Value& list = variant["materials"]; !list.IsNull()) {
        int index = 0;
        for (const Value& entry : list.As<List>("materials")) {
            const Table record = entry.As<Table>("materials");
            const std::string mainKey(record["key"].As<std::string_view>("key"));
            const Value& second = record["key2"];
            const auto secondKey = second.Is<std::string_view>() ? std::optional(second.Text()) : std::nullopt;
            lookMaterials.push_back(node->player->materialPool->Register<int>(
                *node, shader, mainKey, secondKey, Bind(this, &ButtonComponent::OnLookMaterialChanged), index++));
        }
    }

    const Vec3Array vertices = variant["vertices"].As<Vec3Array>("vertices");
    // The colours are shared by both looks and end up with the size of the last one built;
    // SetActive adapts them when the vertex counts differ.
    colors.assign(vertices.size(), color);
    look = std::make_shared<Mesh>();
    look->SetPositions({vertices.begin(), vertices.size()});
    const Vec2Array uv0 = variant["uv0"].As<Vec2Array>("uv0"), uv1 = variant["uv1"].As<Vec2Array>("uv1");
    if (!uv0.empty()) look->SetUv0({uv0.begin(), uv0.size()});
    if (!uv1.empty()) look->SetUv1({uv1.begin(), uv1.size()});
    look->SetColors(colors);
    const List submeshes = variant["indices"].As<List>("indices");
    look->SetSubmeshCount(std::max<int>(1, static_cast<int>(submeshes.size())));
    for (size_t i = 0; i < submeshes.size(); ++i) {
        const IntArray indices = submeshes[i].As<IntArray>("indices");
        look->SetTriangles({indices.begin(), indices.size()}, static_cast<int>(i));
    }
    // Only the normal look asks for a collider, so the touch shape stays the same while the
    // pressed look is shown.
    if (generateCollider) colliderMesh = TwoSidedCopy(*look, submeshes);
}

// A look holds its own materials, or one variant of itself per language.
Table ButtonComponent::LookVariant(const Table& look) const {
    if (look.Has("materials")) return look;
    const std::string& locale = node->player->locale;
    if (look.Has(locale)) {
        // An entry for the language wins even if it is not a table; it then yields an empty table,
        // not the default. Only a language with no entry falls through to "default".
        const Value& variant = look[locale];
        return variant.Is<Table>() ? variant.As<Table>() : Table();
    }
    return look["default"].As<Table>("default");
}

MeshPtr ButtonComponent::TwoSidedCopy(const Mesh& look, const List& submeshes) {
    auto collider = std::make_shared<Mesh>();
    std::vector<Vec3> positions;
    for (const Vertex& vertex : look.Vertices()) positions.push_back(vertex.position);
    collider->SetPositions(positions);
    collider->SetSubmeshCount(std::max<int>(1, static_cast<int>(submeshes.size())));
    for (size_t i = 0; i < submeshes.size(); ++i) {
        collider->SetTriangles(TwoSided(submeshes[i].As<IntArray>("indices")), static_cast<int>(i));
    }
    return collider;
}

void ButtonComponent::OnLookMaterialChanged(const MaterialPtr& shared, int index) {
    // A slot beyond the clones is ignored. The shared material's values go into the existing
    // clone, so whoever holds that clone keeps the same object.
    if (materialsClone.empty() || !shared || index >= static_cast<int>(materialsClone.size())) return;
    *materialsClone[index] = *shared;
    ShowMaterials();
}

void ButtonComponent::CreateRenderer() {
    if (data.Has("normal")) MeshComponent::CreateRenderer();
}

void ButtonComponent::SetActive(bool value) {
    if (value == active) return;
    // The flag changes even when no look can be swapped, so Active() follows the request for a
    // button without a pressed look.
    active = value;
    if ((active && !activeMesh) || !meshRenderer || !mesh) return;
    mesh = active ? activeMesh : normalMesh;
    meshRenderer->SetMesh(mesh);
    meshRenderer->SetMaterials(active ? activeMaterials : normalMaterials);
    // Resizing keeps the vertex colours already in use and gives only added vertices the plain
    // colour. The array must match the new mesh before it is handed over.
    if (static_cast<int>(colors.size()) != mesh->VertexCount()) colors.resize(mesh->VertexCount(), color);
    mesh->SetColors(colors);
}

void ButtonComponent::Reset() {
    MeshComponent::Reset();
    isOver = false;
    SetColliderReferenceCount(ColliderReferenceCount() + 1);
    // Raising the flag first lets SetActive(false) get past its equality test, so the normal look
    // is applied again even if the flag was already false.
    active = true;
    SetActive(!TagsOn());
    if (Scene* scene = node->scene; scene && scene->sceneCamera) AutoAnchor(scene->sceneCamera->screenOrientation);
    if (type == Type::Panel) ResetPanelMovement();
    if (type == Type::TogglePanel) ResetPanelToggle();
}

void ButtonComponent::ResetPanelMovement() {
    auto& drawer = Object().GetOrAddComponent<Misc::PanelMovement>();
    panelMovement = drawer;
    drawer.Attach(*node);
    UpdatePanelMovementPosition();
    const IntArray linked = data["linked_panels"].As<IntArray>("linked_panels");
    drawer.linkedPanelIds.assign(linked.begin(), linked.end());
}

void ButtonComponent::ResetPanelToggle() {
    auto& toggle = Object().GetOrAddComponent<Misc::PanelToggle>();
    toggle.Attach(*node);
    const bool fades = data["fade_type"].Or<int>(0) == 0;
    toggle.type = fades ? Misc::PanelToggle::Type::Fade : Misc::PanelToggle::Type::MoveFromCenter;
}

// One tag that is off is enough for false, and callers ask for the pressed look then. Buttons of
// other roles, a switch without tags and a player without audio count as on.
bool ButtonComponent::TagsOn() const {
    if (!IsSoundSwitch() || !tags) return true;
    const AudioManager* audio = node->player->audioManager;
    for (const std::optional<std::string>& tag : *tags) {
        if (audio && !audio->Get(tag.value_or(""))) return false;
    }
    return true;
}

void ButtonComponent::OnEnable() {
    MeshComponent::OnEnable();
    Player* player = node ? node->player.Get() : nullptr;
    if (!player) return;
    if (IsSoundSwitch() && tags && player->audioManager) {
        player->audioManager->onChange.Add(Bind(this, &ButtonComponent::AudioStateChange));
    }
    if (player->screenOrientationManager) {
        player->screenOrientationManager->onOrientationChange.Add(Bind(this, &ButtonComponent::OnOrientationChange));
        // A turn of the screen while the button was disabled went unheard, so it is placed anew
        // here, without a glide.
        AutoAnchor(player->screenOrientationManager->Orientation());
    }
    UpdatePanelMovementPosition();
}

void ButtonComponent::OnDisable() {
    MeshComponent::OnDisable();
    Player* player = node ? node->player.Get() : nullptr;
    if (!player) return;
    if (player->audioManager) player->audioManager->onChange.RemoveOwnedBy(this);
    if (player->screenOrientationManager) player->screenOrientationManager->onOrientationChange.RemoveOwnedBy(this);
}

void ButtonComponent::OnDestroy() {
    MeshComponent::OnDestroy();
    normalMesh = activeMesh = nullptr;
}

void ButtonComponent::AudioStateChange(const std::string& tag, bool) {
    if (!tags) return;
    // The new value is ignored because the look depends on the whole list: if one tag comes on
    // while another is still off, the pressed look stays.
    const bool listed = std::ranges::any_of(
        *tags, [&](const std::optional<std::string>& each) { return each && NormalTag(*each) == NormalTag(tag); });
    if (listed) SetActive(!TagsOn());
}

void ButtonComponent::UpdatePanelMovementPosition() {
    if (!panelMovement) return;
    panelMovement->closedPosition = Object().LocalPosition();
    const Vec2 movement = data["movement"].As<Vec2>("movement");
    // The movement is an offset: standing at (0, -10, 0) with a movement of (0, 12), the drawer
    // opens at (0, 2, 0).
    panelMovement->openPosition = panelMovement->closedPosition + Vec3(movement, 0);
}

void ButtonComponent::OnOrientationChange(ScreenOrientationManager::ScreenOrientation orientation) {
    AutoAnchor(orientation, true);
}

void ButtonComponent::AutoAnchor(ScreenOrientationManager::ScreenOrientation orientation, bool animated) {
    if (!data["anchored"].Or<bool>(false)) return;
    SceneObject& object = Object();
    const Vec3 before = object.Position();
    // Going back to the authored position first keeps the shifts of earlier calls from adding up.
    // The target is then worked out in world space.
    object.SetLocalPosition(node->data["position"].Or<Vec3>(Vec3()));
    Vec3 target = object.Position();
    const auto size = Vec2(Screen::Size());
    const float longSide = std::max(size.x, size.y), shortSide = std::min(size.x, size.y);
    if (orientation == Orientation::Portrait) {
        float width = shortSide, height = longSide;
        AnchorComponent::CheckScreenSize(width, height, Orientation::Portrait, true);
        target.x = Outward(target.x, -PORTRAIT_INSET);
        // A height/width ratio of 16:9 moves y outward by the inset of 11.375 alone; a ratio of 2
        // adds 0.125 * 26 = 3.25 and gives 14.625. x moves inward by the inset.
        target.y = Outward(target.y, ((height / width) / -WIDE_SCREEN + 1) * -EDGE_SHIFT + PORTRAIT_INSET);
    } else {
        float width = longSide, height = shortSide;
        AnchorComponent::CheckScreenSize(width, height, orientation, true);
        // A width/height ratio of 2 moves x outward by 3.25, 16:9 by about nothing, and 4:3 inward
        // by 6.5. y keeps its authored place.
        target.x = Outward(target.x, -((width / height) / -WIDE_SCREEN + 1) * EDGE_SHIFT);
    }
    const bool moves = target.x != before.x || target.y != before.y;
    if (animated && moves && object.ActiveInHierarchy()) {
        // The tween runs in the parent's space, so the world target is converted. The drawer's
        // places are refreshed on completion, because they are read from where the button stands.
        const Vec3 local = object.Parent() ? object.Parent()->InverseTransformPoint(target) : target;
        Tween::Move(object, ANCHOR_GLIDE_TIME)
            .To(local.x, local.y)
            .Local()
            .AddTag(fmt::format("scene-{}", node->scene->id))
            .OnComplete(Bind(this, &ButtonComponent::UpdatePanelMovementPosition))
            .Start();
        return;
    }
    // Needed even when the target equals the old place, since the button was put back at its
    // authored position above.
    object.SetPosition(target);
    UpdatePanelMovementPosition();
}

// For the children karaoke, button, this button, the result is 3. An earlier child with both
// components counts twice. The number is cached on the first call, so later changes to the scene's
// children do not alter it.
int ButtonComponent::GetKaraokeIndex() {
    if (karaokeIndex >= 0) return karaokeIndex;
    int count = 1;
    for (const Ref<BaseBehaviour>& child : node->scene->children) {
        if (!child) continue;
        if (child->karaokeComponent) ++count;
        if (!child->buttonComponent) continue;
        if (child->buttonComponent.Get() == this) break;
        ++count;
    }
    return karaokeIndex = count;
}

}  // namespace BookPlayer::Components
