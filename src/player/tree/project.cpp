/*
 * Turns a book's data into live scenes and keeps the list of those that count as pages.
 * Initialization builds the scenes, filters them into `pages`, prepares their actions and lastly
 * asks for the 3D book's textures, each step relying on the one before. The `references` table is
 * filled by registration and read by the find methods, which is how an authored id reaches an
 * element or action in another scene. `UpdatePages` can run again at any time, since it starts
 * from an empty list and then passes the result to the flip book, the HUD and the reading state.
 */
#include "player/tree/project.h"

#include "engine/render/texture.h"
#include "foundation/values/data_error.h"
#include "player/actions/base_action.h"
#include "player/components/pages_panel/pages_panel_component.h"
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "player/store_binding.h"
#include "player/transitions/flipbook/book.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"

namespace BookPlayer {

void Project::Initialize() {
    project = this;
    uuid = data.Get("uuid", "");
    const std::string kind = data.Get("type", "");
    // Any type other than "3d", a missing one included, makes a 2D book.
    type = kind == "3d" ? ProjectType::ThreeD : ProjectType::TwoD;
    augmented = data.Get<bool>("augmented", false);
    CreateScenes();
    UpdatePages();
    // Targets may lie in any scene, so actions are prepared only once every scene exists.
    for (const Ref<Scene>& scene : scenes) {
        for (const Ref<Actions::BaseAction>& action : scene->actions) {
            if (action) action->Prepare();
        }
    }
    RegisterBookTextures();
}

namespace {

using BookTextureSetter = void (FlipBook::Book::*)(TexturePtr);

struct BookTexture {
    const char* setting;
    BookTextureSetter setter;
};

constexpr BookTexture BOOK_TEXTURES[] = {
    {"cover-front", &FlipBook::Book::SetCoverLeft},
    {"cover-back", &FlipBook::Book::SetCoverRight},
    {"cover-inside-left", &FlipBook::Book::SetCoverInsideLeft},
    {"cover-inside-right", &FlipBook::Book::SetCoverInsideRight},
    {"cover-binding", &FlipBook::Book::SetCoverBinding},
    {"cover-page-side", &FlipBook::Book::SetPageSide},
    {"background", &FlipBook::Book::SetBackground},
    {"table", &FlipBook::Book::SetTable},
    {"floor", &FlipBook::Book::SetFloor},
};

/// A setting's resource key: a string, or a table by language code whose entry for `locale` counts when it is a
/// non-empty string, else its "default" entry.
std::optional<std::string> SettingKey(const Value& value, const std::string& locale) {
    if (value.Is<std::string_view>()) return std::string(value.Text());
    if (!value.Is<Table>()) return std::nullopt;
    const Table table = value.As<Table>();
    // An empty entry for the locale falls through to the default: with {"en": "", "default": "a"}
    // and locale "en" the key is "a". `Scene::GetLocale` differs here, as it accepts the empty
    // string.
    if (const Value& own = table[locale]; own.Is<std::string_view>() && !own.Text().empty()) {
        return std::string(own.Text());
    }
    if (const Value& fallback = table["default"]; fallback.Is<std::string_view>()) return std::string(fallback.Text());
    return std::nullopt;
}

}  // namespace

// The room and the cover of the 3D book wear the textures that the book's settings name.
void Project::RegisterBookTextures() {
    const Value& settings = data["settings"];
    if (!Is3D() || !settings.Is<Table>() || !player || !player->assetsManager) return;
    for (const BookTexture& entry : BOOK_TEXTURES) {
        const std::optional<std::string> key = SettingKey(settings.As<Table>()[entry.setting], player->locale);
        if (!key) continue;
        player->assetsManager->Register<TexturePtr>(this, *key,
                                                    Bind(this, [this, setter = entry.setter](TexturePtr texture) {
                                                        if (player && player->flipBook) {
                                                            (player->flipBook.Get()->*setter)(std::move(texture));
                                                        }
                                                    }));
    }
}

void Project::CreateScenes() {
    const Value& list = data["scenes"];
    if (!list.Is<List>()) throw DataError("the book has no list of scenes");
    for (const Value& entry : list.As<List>()) {
        // The number in the message is the count of scenes already made, which equals the
        // zero-based index of the bad entry: after two good scenes it reads "scene 2".
        if (!entry.Is<Table>()) throw DataError(fmt::format("scene {} is not a table", scenes.size()));
        Scene& scene = CreateChild<Scene>(entry.As<Table>());
        scenes.emplace_back(&scene);
        children.emplace_back(&scene);
        // This reads the type and the languages of the scene, so it has to follow the scene's
        // creation.
        RememberSpecialScene(scene);
        scene.UpdateHierarchyOrder();
    }
}

void Project::RememberSpecialScene(Scene& scene) {
    // A scene hidden in the current language is passed over, so a book may carry one HUD per
    // language. If several scenes of one type fit, the last in data order wins.
    if (!scene.ShownIn(player ? player->locale : "default")) return;
    switch (scene.type) {
        case Scene::Type::MainMenu: mainMenuScene = &scene; break;
        case Scene::Type::HUD: hudScene = &scene; break;
        case Scene::Type::HUDPopup: hudPopupScene = &scene; break;
        case Scene::Type::HUDFullScreenPopup: hudFullScreenPopupScene = &scene; break;
        default: break;
    }
}

bool Project::PassesPageTests(const Scene& scene) const {
    if (!scene.isEnabled || !scene.IsPageType()) return false;
    if (!scene.ShownIn(player ? player->locale : "default")) return false;
    // Without a player the reader counts as being read to, so `ReadToMe` scenes pass and
    // `ReadMySelf` scenes do not. Without a store binding neither of the two rating filters
    // passes.
    const bool readMyself = player && player->readMyself;
    const PlayerStoreBinding* binding = player ? player->playerStoreBinding.Get() : nullptr;
    switch (scene.filter) {
        case Scene::Filter::All: return true;
        case Scene::Filter::ReadToMe: return !readMyself;
        case Scene::Filter::ReadMySelf: return readMyself;
        case Scene::Filter::RateBefore: return binding && !binding->IsRated();
        case Scene::Filter::RateAfter: return binding && binding->IsRated();
    }
    return false;
}

void Project::UpdatePages() {
    pages.clear();
    for (const Ref<Scene>& scene : scenes) {
        if (scene && PassesPageTests(*scene)) pages.push_back(scene);
    }
    // The new list must be complete before this point, because the flip book, the panels and the
    // HUD are all told to refresh from here on.
    if (player && player->flipBook) player->flipBook->UpdatePages();
    // A strip of thumbnails on screen lays itself out again for the new list.
    if (player) {
        for (auto* panel : player->Object().GetComponentsInChildren<Components::PagesPanelComponent>()) {
            panel->updateRequired = true;
        }
        player->UpdateHudState();
    }
    if (player && player->state) {
        IntArray ids = IntArray::New(pages.size());
        for (const Ref<Scene>& page : pages) ids.Add(page->id);
        player->state.Set("pages", ids);
    }
}

BaseBehaviour* Project::FindElement(int id) const {
    const auto found = references.find(id);
    return found == references.end() ? nullptr : found->second.element.Get();
}

Node* Project::FindNode(int id) const {
    // The id of a scene gives null here, since a `Scene` is not a `Node`.
    return dynamic_cast<Node*>(FindElement(id));
}

Actions::BaseAction* Project::FindAction(int id) const {
    const auto found = references.find(id);
    return found == references.end() ? nullptr : found->second.action.Get();
}

void Project::Register(int id, Actions::BaseAction& action) {
    // The whole entry is replaced. If element 7 is registered and then action 7, `FindElement(7)`
    // returns null and `FindAction(7)` returns the action.
    references[id] = {nullptr, &action};
}

int Project::PageIndexOf(const Scene* scene) const {
    for (size_t i = 0; i < pages.size(); ++i) {
        // The test of `scene` makes a null argument give -1 instead of matching an empty reference
        // in the list.
        if (scene && pages[i].Get() == scene) return static_cast<int>(i);
    }
    return -1;
}

int Project::SceneIndexOf(const Scene* scene) const {
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (scene && scenes[i].Get() == scene) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace BookPlayer
