/*
 * Builds a scene from its data and carries it through being shown, paused and stopped. The keys
 * are read first, because the later steps of initialization branch on the scene's type. Two lists
 * share the actions: `actions` holds the top level, which is awakened, started and reset, while
 * `allSceneActions` holds every depth and is what gets updated and paused. The popup component
 * runs alongside them, with its data-dependent steps guarded so that a data error stays inside the
 * scene. Popup scenes also enter and leave the render order manager as they are enabled and
 * disabled.
 */
#include "player/tree/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/values/data_error.h"
#include "player/actions/base_action.h"
#include "player/components/camera_component.h"
#include "player/components/mesh_component.h"
#include "player/components/panels/hud_panel.h"
#include "player/hud/hint.h"
#include "player/hud/hud.h"
#include "player/hud/popup_buttons.h"
#include "player/minigames/base_popup.h"
#include "player/player.h"
#include "player/render/render_order_manager.h"
#include "player/tree/base_addon.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "tween/tween.h"

namespace BookPlayer {
namespace {

struct Named {
    const char* name;
    int value;
};

/// The value that `text` names in `table`, or `fallback`.
template <class Enum, size_t N>
Enum Lookup(const Named (&table)[N], std::string_view text, Enum fallback) {
    for (const Named& entry : table) {
        if (text == entry.name) return static_cast<Enum>(entry.value);
    }
    return fallback;
}

// The numbers are positions in the enums of `Scene`, cast back by `Lookup`: "popup" gives 8, which
// is `Type::Popup`. Reordering an enum means renumbering its table.
constexpr Named TYPES[] = {
    {"mainmenu", 0}, {"contents", 1}, {"hud", 2},       {"hud_popup", 3}, {"hud_fullscreen_popup", 4},
    {"scene3d", 5},  {"scene2d", 6},  {"read_page", 7}, {"popup", 8},     {"video", 9}};
constexpr Named FILTERS[] = {{"READ_TO_ME", 1}, {"READ_MYSELF", 2}, {"RATE_BEFORE", 3}, {"RATE_AFTER", 4}};
constexpr Named TRANSITIONS[] = {{"fade", 2}, {"screen_flip", 3}};

}  // namespace

Scene::Scene() = default;
Scene::~Scene() = default;

const char* Scene::TypeName(Type type) {
    // Indexed by the enum's value, so the names must stay in the order of `Type`.
    static constexpr const char* NAMES[] = {"MainMenu", "Contents", "HUD",      "HUDPopup", "HUDFullScreenPopup",
                                            "Scene3D",  "Scene2D",  "ReadPage", "Popup",    "Video"};
    return NAMES[static_cast<int>(type)];
}

bool Scene::IsPageType() const {
    switch (type) {
        case Type::Contents:
        case Type::Scene3D:
        case Type::Scene2D:
        case Type::ReadPage:
        case Type::Video: return true;
        default: return false;
    }
}

bool Scene::HasPageTextures() const {
    return type == Type::Contents || type == Type::Scene3D || type == Type::ReadPage;
}

bool Scene::ShownIn(std::string_view locale) const {
    return !locales || locales->contains(std::string(locale));
}

void Scene::ReadKeys() {
    type = Lookup(TYPES, data["type"].Text(), Type::MainMenu);
    filter = Lookup(FILTERS, data["filter"].Text(), Filter::All);
    transition = Lookup(TRANSITIONS, data["transition"].Text(), Transition::Default);
    if (type == Type::Popup) fullscreen = data.Get<bool>("fullscreen", false);
    const Value& languages = data["locales"];
    if (!languages.Is<List>()) return;
    // From here on the set exists even if nothing goes into it. A list that is empty or holds only
    // empty strings therefore hides the scene in every language, whereas a missing list shows it
    // in all.
    locales.emplace();
    for (const Value& language : languages.As<List>()) {
        if (!language.Text().empty()) locales->emplace(language.Text());
    }
}

void Scene::Initialize() {
    ReadKeys();
    BaseBehaviour::Initialize();
    for (BaseBehaviour* element : ChildrenEnumerator()) {
        // If several elements carry a camera, the last one in the walk is kept.
        if (element->cameraComponent) sceneCamera = element->cameraComponent;
    }
    actions.clear();
    // Only the top level comes back here; the nested actions have by then been stored in
    // `allSceneActions`. Null slots, left by entries that made no action, are dropped.
    if (auto parsed = ParseActions(data, nullptr)) {
        for (Actions::BaseAction* action : *parsed) {
            if (action) actions.emplace_back(action);
        }
    }
    RegisterPageTextures();
    RegisterPopupButtons();
    AddPopup();
    MakeFloor();
    const std::string name = data.Get("name", "");
    Object().SetName(fmt::format("{}{}({})", name, name.empty() ? "" : " ", TypeName(type)));
}

void Scene::AddPopup() {
    const Value& kind = data["popup"];
    if (!kind.Is<std::string_view>()) return;
    popup = Popups::AddPopup(Object(), kind.Text());
    if (!popup) return;
    // The popup gets its scene before its own `Initialize` runs.
    popup->scene = this;
    popupPlayable = GuardPopup([this] { popup->Initialize(); });
}

// A game whose data is wrong must not take the book down with it: its popup still opens, empty, and closes.
bool Scene::GuardPopup(const std::function<void()>& step) {
    try {
        step();
        // Only a `DataError` is turned into false; any other exception passes through to the
        // caller.
        return true;
    } catch (const DataError& error) {
        Log::Error("The game of popup {} cannot be played: {}", Path(), error.what());
        return false;
    }
}

void Scene::Reset() {
    BaseBehaviour::Reset();
    if (popup) popup->Reset();
    for (const auto& action : actions) {
        if (action) action->ResetAction();
    }
}

void Scene::PreparePlaying() {
    Reset();
    if (IsPageType() && player && player->hud && player->hud->popupButtons) player->hud->popupButtons->ResetAll();
    // Must follow the reset, which restores each node's own fields but does not hand the combined
    // values to the meshes.
    Node::UpdateChildrenVisibility(*this);
    // A failure here is logged but leaves `popupPlayable` as it was, so the step is tried again
    // the next time the scene is shown.
    if (popup && popupPlayable) GuardPopup([this] { popup->PreparePlaying(); });
    if (player && player->renderOrderManager) player->renderOrderManager->updateRequired = true;
    if (!player) return;
    // The walk goes over a copy, so it stays valid if an add-on changes the player's list during
    // the call.
    for (const Ref<BaseAddon>& addon : std::vector(player->addons)) {
        if (addon) addon->SceneInitialize(*this);
    }
}

void Scene::AwakeActions() {
    for (const auto& action : actions) {
        if (action) action->Awake();
    }
}

void Scene::StartPlaying() {
    for (const auto& action : actions) {
        if (action) action->AutoStart();
    }
    if (popup) popup->StartPlaying();
}

void Scene::StopPlaying() {
    for (const auto& action : actions) {
        if (action) action->ResetAction();
    }
    if (popup) popup->StopPlaying();
    if (player) {
        // An ordinary popup scene uses the same HUD as a `HUDPopup` scene, and a fullscreen one
        // the same as a `HUDFullScreenPopup` scene. Every other type falls to the main HUD.
        const bool popupHud = type == Type::HUDPopup || (type == Type::Popup && !fullscreen);
        const bool fullScreenHud = type == Type::HUDFullScreenPopup || (type == Type::Popup && fullscreen);
        HUD* serving = popupHud        ? player->popupHud.Get()
                       : fullScreenHud ? player->fullScreenPopupHud.Get()
                                       : player->hud.Get();
        if (serving && serving->hint) serving->hint->Hide();
    }
    // Scene 12 stops the tweens tagged "scene-12" and "scene-12-actions".
    const std::string tag = fmt::format("scene-{}", id);
    Tween::Stop({tag, tag + "-actions"});
}

void Scene::SetPaused(bool value) {
    // Repeating the current value does nothing, so no action receives a second `Pause` or
    // `Unpause` in a row.
    if (value == paused) return;
    paused = value;
    for (size_t i = 0; i < allSceneActions.size(); ++i) {
        if (!allSceneActions[i]) continue;
        value ? allSceneActions[i]->Pause() : allSceneActions[i]->Unpause();
    }
}

void Scene::HideHUDPanels() {
    // The scene's own list only decides whether to act; the panels that get hidden are those of
    // the project's HUD scene.
    if (!hudPanels || !project || !project->hudScene) return;
    const auto& panels = project->hudScene->hudPanels;
    if (!panels) return;
    // Copied so that the walk stays valid if hiding a panel alters the list.
    for (const Ref<HUDPanel>& panel : std::vector(*panels)) {
        if (panel) panel->Hide();
    }
}

void Scene::UpdateHierarchyOrder() {
    int counter = 0;
    for (BaseBehaviour* element : ChildrenEnumerator()) {
        if (element->meshComponent) element->meshComponent->hierarchyIndex = counter;
        // Elements without a mesh use up a number too: in a walk of three where the first and
        // third have meshes, those get 0 and 2. Only the order matters, so gaps do no harm.
        ++counter;
    }
}

std::optional<std::string> Scene::GetLocale(const Value& value) const {
    if (value.Is<std::string_view>()) return std::string(value.Text());
    if (!value.Is<Table>()) return std::nullopt;
    const Table table = value.As<Table>();
    const Value& inLanguage = table[player ? player->locale : "default"];
    if (inLanguage.Is<std::string_view>()) return std::string(inLanguage.Text());
    const Value& fallback = table["default"];
    if (fallback.Is<std::string_view>()) return std::string(fallback.Text());
    return std::nullopt;
}

int Scene::VirtualRenderOrder() const {
    return type == Type::Popup ? POPUP_VIRTUAL_RENDER_ORDER : 0;
}

void Scene::SetRendererSortingOrder(int value) {
    if (value == rendererSortingOrder) return;
    rendererSortingOrder = value;
    if (popup) popup->UpdateRenderOrder(value);
}

void Scene::OnUpdate() {
    // Actions may be added to the list while it is walked, never removed, so an index stays valid.
    for (size_t i = 0; i < allSceneActions.size(); ++i) {
        if (allSceneActions[i]) allSceneActions[i]->Update();
    }
}

void Scene::OnEnable() {
    if (type != Type::Popup || !player || !player->renderOrderManager) return;
    // Registration comes before the position update, and `OnDisable` takes the scene out again.
    player->renderOrderManager->Register(this);
    player->renderOrderManager->UpdatePosition(this);
}

void Scene::OnDisable() {
    if (type == Type::Popup && player && player->renderOrderManager) player->renderOrderManager->UnRegister(this);
}

void Scene::OnDestroy() {
    leftPage = nullptr;
    rightPage = nullptr;
}

}  // namespace BookPlayer
