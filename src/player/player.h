#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "foundation/values/date_time.h"
#include "player/input/screen_orientation_manager.h"
#include "player/settings_behaviour.h"
#include "player/transitions/scene_switch.h"

class AudioClip;
class AudioMixer;
struct AudioMixerGroup;
class Font;

namespace FlipBook {
class Book;
}

namespace BookPlayer {

class AssetsManager;
class AudioManager;
class BaseAddon;
class HUD;
class MaterialPool;
class PlayerStoreBinding;
class PopupCanvas;
class QualityManager;
class RenderOrderManager;

/// The one book player. A host loads a converted book folder; the player builds the book's tree under itself, opens
/// the start page and then performs every change of what the child sees, one at a time.
class Player final : public SettingsBehaviour {
public:
    /// Why a load failed.
    enum class Error { FailedToLoad, InvalidProject, UnsupportedVersion };

    static constexpr std::array<int, 4> SUPPORTED_CONVERTER_VERSIONS{1, 2, 3, 4};

    /// The player of the running application, or null.
    static Player* Instance();

    Player();

    // Loading and unloading (player_load.cpp).

    /// Reads the book folder `folder`, builds the book and opens its start page, or the page that `savedState` (a
    /// reading state from an earlier run) names. Ignored, calling nothing, while a book is loaded or the player is
    /// busy. `onComplete` runs once the start page shows; `onFail` once, when the load fails.
    void Load(const std::string& id, const std::string& folder, Callback<> onComplete = nullptr,
              Callback<Error> onFail = nullptr, Table savedState = nullptr);
    /// Waits for a running change, stops the book and tears it down; at once with no book or while busy.
    void Unload(Callback<> onComplete = nullptr);
    /// Opens the settings store and makes the managers that are missing. Run by every `Load`.
    void Initialize() override;
    /// Calls `onComplete` once no scene change runs: at once, or in a later frame.
    void WaitLoadingToFinish(Callback<> onComplete);
    static bool IsVersionSupported(int version);
    /// A book is loaded and its last load reached the start page.
    bool Loaded() const;

    // Navigation, popups and the HUD (player_navigation.cpp).

    void SwitchToScene(Scene* scene, Callback<> onComplete = nullptr, bool updatePages = false);
    void SwitchToPage(int pageIndex, Callback<> onComplete = nullptr);
    void NextPage();
    void PreviousPage();
    /// The main menu, or back to the host when the book has none.
    void SwitchToMainMenu(Callback<> onComplete = nullptr);
    /// Replays the open popup, or else the current scene.
    void RestartScene(Callback<> onComplete = nullptr);
    void ShowPopup(Scene* popupScene);
    /// Closes the open popup: `complete` when it was finished, not merely closed. `onComplete` runs once it has.
    void HidePopup(Callback<> onComplete, bool complete = false);
    void HidePopup() { HidePopup(nullptr, false); }
    void SetCurrentScene(Scene* scene);
    /// Shows or hides the HUD camera and the previous and next buttons for the current scene.
    void UpdateHudState();
    /// The scene whose objects the 3D book's (and the augmented-reality) camera may hit.
    void SetGlobalRaycasterScene(Scene* scene);

    Scene* GetCurrentScene() const;
    Scene* GetCurrentPopup() const;
    /// The current scene's place in the page list; -1 when it is no page.
    int GetCurrentPageIndex() const;
    Scene* GetCurrentPage() const;
    bool IsFirstPage() const;
    bool IsLastPage() const;

    // Set where the player's scene is made.
    Ref<MaterialPool> materialPool;
    Template<FlipBook::Book> flipBookTemplate;
    /// The floor of augmented-reality scenes; its first mesh renderer takes the floor image.
    Template<Component> arFloorTemplate;
    Ref<HUD> hud, popupHud, fullScreenPopupHud;
    Ref<PopupCanvas> popupCanvas;
    enum class DefaultSceneSwitchEffect { Fade, FlipBook };
    DefaultSceneSwitchEffect defaultSceneSwitchEffect = DefaultSceneSwitchEffect::FlipBook;
    Ref<PlayerStoreBinding> playerStoreBinding;
    std::shared_ptr<AudioClip> clickSound;
    Ref<AudioMixer> audioMixer;
    std::shared_ptr<AudioMixerGroup> sceneAudioGroup, popupAudioGroup;
    /// The first is the default font.
    std::vector<std::shared_ptr<Font>> fonts;
    /// The layers that scene cameras' raycasters look at.
    uint32_t raycasterEventMask = ~0u;

    Event<> onStartSceneChange, onDoneSceneChange;
    std::string projectId;
    std::string path;
    /// The book's language; the host sets it before `Load`, which keeps it only when the book offers it.
    std::string locale = "default";
    /// The add-on components that are enabled, each once.
    std::vector<Ref<BaseAddon>> addons;
    Ref<FlipBook::Book> flipBook;

    // The per-player managers: set where the scene is made, or added on first need.
    Ref<SceneSwitch> sceneSwitch;
    Ref<AssetsManager> assetsManager;
    Ref<AudioManager> audioManager;
    Ref<RenderOrderManager> renderOrderManager;
    std::shared_ptr<QualityManager> qualityManager;
    Ref<ScreenOrientationManager> screenOrientationManager;

    DateTime builtTime;
    /// The reading state of the loaded book: "uuid", "pages", "current-page-index", "current-page-name",
    /// "read-pages". Null while no book is loaded.
    Table state;
    bool readMyself = false;
    /// A scene switch, restart or popup change is running.
    bool loading = false;
    /// The 3D book opens its cover or turns a page: no switch or restart starts meanwhile.
    bool BookProcessing() const;
    /// A load or unload is running.
    bool busy = false;
    bool developerMode = false;
    Ref<Scene> currentPopup, currentScene;
    /// The requested orientation when the load began, restored by the unload.
    ScreenOrientationManager::ScreenOrientation initialScreenOrientation{};
    bool loaded = false;

protected:
    void OnWake() override;

private:
    struct LoadRequest;

    /// The scenes that popups paused. The page may change under a popup, so the scene that a popup covered is not
    /// always the current one when it closes.
    std::vector<Ref<Scene>> pausedByPopups;

    void AddMissingManagers();
    void OnData(const std::shared_ptr<LoadRequest>& request, const Table& table);
    /// Builds the project from `table`; false, after tearing down, when the book is malformed or has no pages.
    bool BuildProject(const std::shared_ptr<LoadRequest>& request, const Table& table);
    void MakeFlipBook();
    /// The camera of augmented-reality books, named "ARCamera", anywhere in the player's tree; null without one.
    SceneObject* FindArCamera() const;
    /// Shows or hides it: it draws only while such a book is open.
    void ShowArCamera(bool shown);
    /// Closes the 3D book on its front, with nothing turned.
    void CloseFlipBook();
    /// Whether a page of the book changes with the screen flip.
    bool TurnsFlatPages() const;
    void StartBook(const std::shared_ptr<LoadRequest>& request);
    Task OpenStartPageWhenFree(std::shared_ptr<LoadRequest> request);
    int StartPageIndex() const;
    /// Switches to the start page; false when the book has no page left to open, and the load has failed.
    bool OpenStartPage(const std::shared_ptr<LoadRequest>& request);
    void FailWithoutPages(const std::shared_ptr<LoadRequest>& request);
    void FailLoad(const std::shared_ptr<LoadRequest>& request, Error error, bool tearDown);
    void FadeLoadingScreen(bool shown);
    void StopBook(Callback<> onComplete);
    void TearDown();
    void ReloadInLanguage(Scene& target, Callback<> onComplete);
    /// Pauses the current scene under a popup, once, and keeps it for the popup's close to resume.
    void PauseCurrentScene();
    void FinishPopupAction(Scene& popupScene, bool complete);
    void RecordPage(Scene& scene, int pageIndex);
};

}  // namespace BookPlayer
