/*
 * Drives the player through a book's life. Open passes it the stored state; Loaded puts the book's
 * id into that state, rebuilds the contents list and fades the cover out; UnloadBook saves, covers
 * and unloads, in that order. Buttons in the contents list carry their scene's id as the object
 * name, and ShowContents uses it to find the scene again.
 */
#include "devtools/player_test.h"

#include <ctime>

#include "devtools/build_date.h"
#include "engine/application.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "foundation/prefs/prefs.h"
#include "player/player.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace PlayerTest {

namespace {

using BookPlayer::Scene;

constexpr int FRAME_RATE = 60;

std::string StateKey(std::string_view id) {
    return std::string(PlayerTest::STATE_KEY_PREFIX) + std::string(id);
}

/// As in "Mar 09 18:30:00 2024", in universal time.
std::string BuildTime(const DateTime& time) {
    const auto seconds = static_cast<std::time_t>(time.seconds);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%b %d %H:%M:%S %Y", &parts);
    return text;
}

// The label's markup tells the kinds apart: red for the three HUD types, dark yellow for popups,
// plain text for the rest.
std::string Label(const Scene& scene) {
    const std::string& name = scene.data.Get("name", "");
    switch (scene.type) {
        case Scene::Type::HUD:
        case Scene::Type::HUDPopup:
        case Scene::Type::HUDFullScreenPopup: return "<color=#ff0000>" + name + "</color>";
        case Scene::Type::Popup: return "<color=#c0c000>" + name + "</color>";
        default: return name;
    }
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Null when the button has too few children, so callers test the result and a template may do
// without the note.
Ui::Text* ChildText(SceneObject& button, int child) {
    return child < button.ChildCount() ? button.Child(child).GetComponentInChildren<Ui::Text>(true) : nullptr;
}

}  // namespace

void PlayerTest::OnStart() {
    Application::SetTargetFrameRate(FRAME_RATE);
    Service<FrameEvents>().onPause.Add(Bind(this, &PlayerTest::OnPause));
    // Application raises onQuit before it unloads the scenes, so the state can be saved while they
    // still stand.
    Service<FrameEvents>().onQuit.Add(Bind(this, &PlayerTest::SaveBookState));
    OpenLocalBook();
}

void PlayerTest::OnDestroy() {
    SaveBookState();
}

// Saves on pausing and on resuming alike, as the flag makes no difference.
void PlayerTest::OnPause(bool) {
    SaveBookState();
}

// The value is kept here as well, so that OpenLocalBook can pass it on if there is no player yet.
// LoadBook does not set the player's locale itself.
void PlayerTest::SetLanguage(std::string value) {
    locale = std::move(value);
    if (player) player->locale = locale;
}

// Starts afresh, so that reopening from the loading panel leaves nothing of it over the book.
void PlayerTest::OpenLocalBook() {
    HideContents();
    SetActive(uiBook, false);
    SetActive(uiGo, false);
    if (fadeScreen) fadeScreen->Object().SetActive(false);
    if (player) player->locale = locale;
    Log::Info("Book folder: {}", localBookFolder);
    // If loading fails, uiGo comes back and the cover is shown opaque: from 1 to 1 nothing fades.
    Open(std::string(LOCAL_BOOK_ID), localBookFolder, Bind(this, [this] {
             SetActive(uiGo, true);
             ShowCover(1, 1, nullptr);
         }));
}

void PlayerTest::LoadBookMain() {
    LoadBook(buildServerUrl + "/builds/out/");
}

void PlayerTest::LoadBookStaging() {
    LoadBook(buildServerUrl + "/builds/out_staging/");
}

void PlayerTest::LoadBook(const std::string& url) {
    if (!inputField || inputField->GetText().empty()) return OpenLocalBook();
    const bool isWebP = webP && webP->IsOn();
    Log::Info("{} / isWebP: {}", lowQuality ? lowQuality->Caption() : "", isWebP);
    // Without a drop-down the full resolution is loaded, whose folder has no suffix.
    const int resolution = lowQuality ? lowQuality->Value() : FULL;
    const char* suffix = resolution == MEDIUM ? "-mediumres" : resolution == LOW ? "-lowres" : "";
    // For "demo" with WebP on and MEDIUM chosen, the id is "demo-webp" and the folder ends in
    // "demo-webp-mediumres". The state is stored by id, so the resolutions of a book share one
    // reading state, while its WebP build has its own.
    const std::string id = inputField->GetText() + (isWebP ? "-webp" : "");
    const std::string folder = url + id + suffix;
    Log::Info("Book folder: {}", folder);
    SetActive(uiGo, false);
    // A failed load leaves by the same way as a book that is closed: cover, unload, then uiGo with
    // an empty input field.
    Open(id, folder, Bind(this, &PlayerTest::UnloadBook));
}

void PlayerTest::Open(const std::string& id, const std::string& folder, Callback<> onFail) {
    if (!player) return;
    player->developerMode = true;
    // The id is captured by value, since the caller's string may be gone when loading ends.
    player->Load(id, folder, Bind(this, [this, id] { Loaded(id); }),
                 Bind(this, [onFail = std::move(onFail)](BookPlayer::Player::Error) { onFail(); }), StoredState(id));
}

Table PlayerTest::StoredState(const std::string& id) const {
    return Prefs::Get<Table>(StateKey(id), Table(nullptr));
}

void PlayerTest::Loaded(const std::string& id) {
    // The id travels inside the state, so SaveBookState can build the key without another record
    // of which book is open.
    if (player->state) player->state.Set("id", id);
    UpdateContents();
    if (buildDate) {
        // A time no later than the default DateTime counts as none. The empty suffix then also
        // clears what the book before had left.
        const bool built = player->builtTime.seconds > DateTime().seconds;
        buildDate->SetSuffix(built ? ", Book: " + BuildTime(player->builtTime) : "");
    }
    // uiBook appears when the fade has ended. Without a fade screen, ShowCover runs this callback
    // at once.
    ShowCover(1, 0, Bind(this, [this] {
                  if (fadeScreen) fadeScreen->Object().SetActive(false);
                  SetActive(uiBook, true);
              }));
}

void PlayerTest::ShowCover(float from, float to, Callback<> then) {
    if (!fadeScreen) return then();
    fadeScreen->Object().SetActive(true);
    // Set before the tween starts, so that the screen does not appear with the alpha of the last
    // fade.
    fadeScreen->SetAlpha(from);
    Tween::Value(FADE_TIME)
        .From(from)
        .To(to)
        .OnUpdate(Bind(fadeScreen, [group = fadeScreen](float alpha) { group->SetAlpha(alpha); }))
        .OnComplete(std::move(then))
        .Start(fadeScreen.Get());
}

void PlayerTest::UnloadBook() {
    // Saved before unloading, because SaveBookState writes nothing unless a book is loaded.
    SaveBookState();
    SetActive(uiBook, false);
    // The book is unloaded after the cover has reached full alpha, so the reader does not see it
    // vanish.
    ShowCover(0, 1, Bind(this, [this] {
                  if (!player) return;
                  player->Unload(Bind(this, [this] {
                      SetActive(uiGo, true);
                      if (inputField) inputField->SetText("");
                  }));
              }));
}

void PlayerTest::SaveBookState() {
    // Pause, quit and destruction may all call this, with or without a book; a repeated call just
    // writes the same key again.
    if (!player || !player->Loaded() || !player->state) return;
    Prefs::Set(StateKey(player->state.Get("id", "")), player->state);
    Prefs::Save();
}

void PlayerTest::UpdateContents() {
    if (!contentsWrapper || !contentsButton) return;
    for (const Ref<SceneObject>& child : contentsWrapper->Children()) {
        if (child) child->Destroy();
    }
    // The old buttons are destroyed before this test, so without a project the list is left empty.
    if (!player || !player->project) return;
    for (const Ref<Scene>& scene : player->project->scenes) {
        if (scene) AddSceneButton(*scene);
    }
}

void PlayerTest::AddSceneButton(const Scene& scene) {
    Ui::Button& control = Instantiate(contentsButton, *contentsWrapper);
    SceneObject& button = control.Object();
    // ShowContents compares this name with scene ids, so it must stay the bare number.
    button.SetName(std::to_string(scene.id));
    button.SetLocalScale(Vec3(1));
    button.SetLocalPosition({});
    if (Ui::Text* label = ChildText(button, 0)) label->SetText(Label(scene));
    // Captures the id, not the scene, so that a click looks it up in the project that is loaded at
    // that time.
    control.onClick.Add(Bind(this, [this, id = scene.id] { Choose(id); }));
}

void PlayerTest::Choose(int sceneId) {
    HideContents();
    if (!player || !player->project) return;
    Scene* scene = nullptr;
    // There is no early exit: if two scenes share an id, the last one is taken.
    for (const Ref<Scene>& each : player->project->scenes) {
        if (each && each->id == sceneId) scene = each;
    }
    if (!scene) return;
    Scene* popup = player->GetCurrentPopup();
    // While a fullscreen popup is open, a choice just closes it; the chosen scene takes a second
    // visit to the contents.
    if (popup && popup->fullscreen) return player->HidePopup();
    // HUD popups are not of this type and go through SwitchToScene like pages.
    if (scene->type == Scene::Type::Popup) return player->ShowPopup(scene);
    player->SwitchToScene(scene);
}

void PlayerTest::ShowContents() {
    SetActive(contents, true);
    // The panel opens even without a book; only the update of its buttons is left out.
    if (!player || !player->project || !contentsWrapper) return;
    const Scene* current = player->GetCurrentScene();
    const Scene* popup = player->GetCurrentPopup();
    for (const Ref<SceneObject>& child : contentsWrapper->Children()) {
        if (!child) continue;
        const std::string& name = child->Name();
        const Scene* scene = nullptr;
        for (const Ref<Scene>& each : player->project->scenes) {
            if (each && std::to_string(each->id) == name) scene = each;
        }
        // What is on display cannot be chosen again: with scene 3 and popup 7 open, buttons "3"
        // and "7" are disabled.
        const bool shown =
            (current && std::to_string(current->id) == name) || (popup && std::to_string(popup->id) == name);
        if (auto* control = child->GetComponent<Ui::Button>()) control->SetInteractable(!shown);
        const bool page = scene && (scene->type == Scene::Type::Scene3D || scene->type == Scene::Type::Scene2D);
        // The text is written in either case, so a note from an earlier opening goes once its
        // scene is enabled.
        if (Ui::Text* note = ChildText(*child, 1)) note->SetText(page && !scene->isEnabled ? "disabled" : "");
    }
}

void PlayerTest::HideContents() {
    SetActive(contents, false);
}

}  // namespace PlayerTest
