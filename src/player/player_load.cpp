#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/canvas/canvas.h"
#include "foundation/scene/scenelet_extensions.h"
#include "foundation/values/data_error.h"
#include "player/audio/audio_manager.h"
#include "player/components/camera_component.h"
#include "player/hud/hud.h"
#include "player/hud/popup_canvas.h"
#include "player/input/physics_raycaster_2d.h"
#include "player/player.h"
#include "player/render/draw_preparation.h"
#include "player/render/material_pool.h"
#include "player/render/render_order_manager.h"
#include "player/resources/assets_manager.h"
#include "player/transitions/flipbook/book.h"
#include "player/transitions/flipbook/camera_control.h"
#include "player/transitions/scene_switch.h"
#include "player/transitions/screen_flip.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace BookPlayer {

/// What one call of `Load` was given, for the steps that follow it.
struct Player::LoadRequest {
    Callback<> onComplete;
    Callback<Error> onFail;
    Table state;
    Table table;
    IntArray restoredPages;
    bool hasRestoredPages = false;
};

void Player::Load(const std::string& id, const std::string& folder, Callback<> onComplete, Callback<Error> onFail,
                  Table savedState) {
    if (project || busy) return;
    projectId = id;
    path = folder;
    busy = true;
    Initialize();
    FadeLoadingScreen(true);
    if (screenOrientationManager) initialScreenOrientation = screenOrientationManager->Orientation();
    auto request = std::make_shared<LoadRequest>(std::move(onComplete), std::move(onFail), std::move(savedState));
    assetsManager->Initialize(path, Bind(this, [this, request](const Table& table) { OnData(request, table); }),
                              Bind(this, [this, request] { FailLoad(request, Error::FailedToLoad, false); }));
}

void Player::OnData(const std::shared_ptr<LoadRequest>& request, const Table& table) {
    const Value& version = table["converter_version"];
    if (!IsVersionSupported(version.Is<int>() ? version.As<int>() : 0)) {
        Log::Error("Unsupported converter version");
        return FailLoad(request, Error::UnsupportedVersion, false);
    }
    bool offered = false;
    if (const Value& locales = table["locales"]; locales.Is<List>()) {
        for (const Value& each : locales.As<List>()) {
            offered = offered || (each.Is<std::string_view>() && each.Text() == locale);
        }
    }
    if (!offered) locale = "default";
    builtTime = table.Get<DateTime>("built_at", DateTime());
    audioManager->Set("tips", false);
    const std::string uuid = table.Get("uuid", "");
    const bool sameBook = request->state && request->state.Get("uuid", "") == uuid;
    state = sameBook ? request->state : Table{{"uuid", uuid}};
    if (state["pages"].Is<IntArray>()) {
        request->restoredPages = state["pages"].As<IntArray>();
        request->hasRestoredPages = true;
    }
    request->table = table;
    // The 3D book comes first: the components of the book's pages look for it while they are built.
    const bool augmented = table.Get<bool>("augmented", false);
    if (table.Get("type", "") == "3d" && !augmented) MakeFlipBook();
    if (!BuildProject(request, table)) return;
    ShowArCamera(augmented);
    sceneSwitch->Initialize();
    if (hud) hud->Initialize();
    assetsManager->Load(*project, Bind(this, [this, request] {
        assetsManager->Load(project->hudScene, Bind(this, [this, request] { StartBook(request); }));
    }));
}

bool Player::BuildProject(const std::shared_ptr<LoadRequest>& request, const Table& table) {
    try {
        project = &CreateChild<Project>(table);
    } catch (const std::exception& error) {
        // Whatever the tree had registered goes with the teardown, so the next book starts clean.
        Log::Error("Invalid book {}: {}", path, error.what());
        FailLoad(request, Error::InvalidProject, true);
        return false;
    }
    if (project->pages.empty()) {
        FailWithoutPages(request);
        return false;
    }
    return true;
}

void Player::FailWithoutPages(const std::shared_ptr<LoadRequest>& request) {
    Log::Error("Invalid book {}: no scene is a page", path);
    FailLoad(request, Error::InvalidProject, true);
}

// The book lies closed on its front until the first page opens it; its camera takes the touches of the page.
void Player::MakeFlipBook() {
    if (!flipBookTemplate) return;
    flipBook = &SceneletExtensions::CreateInstance(*this, flipBookTemplate);
    flipBook->player = this;
    CloseFlipBook();
    const FlipBook::CameraControl* rig = flipBook->cameraControl.Get();
    if (!rig || !rig->rayCamera) return;
    auto& raycaster = rig->rayCamera->Object().GetOrAddComponent<Misc::PhysicsRaycaster2D>();
    raycaster.SetEventMask(raycasterEventMask);
}

void Player::ShowArCamera(bool shown) {
    if (SceneObject* arCamera = FindArCamera()) arCamera->SetActive(shown);
}

void Player::CloseFlipBook() {
    if (!flipBook || !flipBook->cover) return;
    flipBook->cover->progress = 1;
    flipBook->cover->bookProgress = 0;
    flipBook->cover->pagesProgress = 0;
}

void Player::FailLoad(const std::shared_ptr<LoadRequest>& request, Error error, bool tearDown) {
    FadeLoadingScreen(false);
    if (tearDown) TearDown();
    busy = false;
    request->onFail(error);
}

void Player::FadeLoadingScreen(bool shown) {
    if (hud && hud->loadingProgressHud) hud->FadeGroup(*hud->loadingProgressHud, shown);
}

bool Player::TurnsFlatPages() const {
    // A 3D book turns its own pages where a flat one would take the screen flip.
    return !flipBook && std::ranges::any_of(project->scenes, [](const Ref<Scene>& scene) {
        return scene && scene->transition == Scene::Transition::ScreenFlip;
    });
}

void Player::StartBook(const std::shared_ptr<LoadRequest>& request) {
    if (!project) return;
    // The pictures that have not arrived yet give some drawables their pooled material later.
    PreparePrograms(Object());
    PrepareScreenCapture();
    RehearseScenes(*project);
    if (TurnsFlatPages()) {
        if (UI::ScreenFlip* flip = UI::ScreenFlip::Find()) flip->Rehearse();
    }
    if (materialPool) {
        for (const auto& [key, material] : materialPool->materials) {
            if (material) material->GetProgram();
        }
    }
    FadeLoadingScreen(false);
    if (Scene* hudScene = project->hudScene) {
        hudScene->PreparePlaying();
        hudScene->Object().SetActive(true);
        if (hudScene->sceneCamera && hudScene->sceneCamera->renderCamera) {
            hudScene->sceneCamera->renderCamera->SetEnabled(false);
        }
        hudScene->StartPlaying();
    }
    StartTask(OpenStartPageWhenFree(request));
}

Task Player::OpenStartPageWhenFree(std::shared_ptr<LoadRequest> request) {
    // A child may take hold of the 3D book's cover while the book loads. No switch starts while the book turns, and
    // one turned away would drop the completion that the store waits for with its loading screen up: the start page
    // waits for the book to come to rest.
    while (loading || BookProcessing()) co_await NextFrame();
    if (!OpenStartPage(request)) co_return;
    data = request->table;
    loaded = true;
    busy = false;
}

int Player::StartPageIndex() const {
    const Value& saved = state["current-page-index"];
    int index = saved.Is<int>() || saved.Is<float>() || saved.Is<double>() ? saved.AsInt() : -1;
    const std::string name = state.Get("current-page-name", "");
    if (name.empty()) return index;
    for (size_t i = 0; i < project->pages.size(); ++i) {
        if (project->pages[i]->Object().Name() == name) return static_cast<int>(i);
    }
    return -1;
}

bool Player::OpenStartPage(const std::shared_ptr<LoadRequest>& request) {
    int index = StartPageIndex();
    if (index >= 0) {
        if (request->hasRestoredPages) {
            const IntArray& ids = request->restoredPages;
            for (const Ref<Scene>& scene : project->scenes) {
                scene->isEnabled = std::ranges::find(ids, scene->id) != ids.end();
            }
            project->UpdatePages();
            // A saved list that names no page of this book (one made before the book was updated) is dropped.
            if (project->pages.empty()) {
                for (const Ref<Scene>& scene : project->scenes) scene->isEnabled = true;
                project->UpdatePages();
            }
        }
        // A page beyond the list (the list may have shrunk) opens the first page rather than nothing at all.
        if (index >= static_cast<int>(project->pages.size())) index = 0;
        if (!project->pages.empty()) {
            SwitchToPage(index, request->onComplete);
            return true;
        }
    }
    // The HUD's actions have run by now, and a scenario among them may have kept no scene as a page.
    if (project->pages.empty()) {
        FailWithoutPages(request);
        return false;
    }
    // A 3D book whose first page is flat shows that page's cover, closed, for the child to open.
    const bool coverFirst = project->Is3D() && project->pages.front()->type != Scene::Type::Scene3D;
    if (coverFirst) {
        SwitchToPage(0, Bind(this, [this, onComplete = request->onComplete] {
                         CloseFlipBook();
                         onComplete();
                     }));
    } else if (project->mainMenuScene) {
        SwitchToMainMenu(request->onComplete);
    } else {
        SwitchToPage(0, request->onComplete);
    }
    return true;
}

void Player::Unload(Callback<> onComplete) {
    if (!project || busy) return onComplete();
    busy = true;
    WaitLoadingToFinish(Bind(this, [this, onComplete = std::move(onComplete)] {
        StopBook(Bind(this, [this, onComplete] {
            TearDown();
            busy = false;
            onComplete();
        }));
    }));
}

void Player::StopBook(Callback<> onComplete) {
    if (currentPopup) currentPopup->StopPlaying();
    if (currentScene) currentScene->StopPlaying();
    WaitLoadingToFinish(std::move(onComplete));
}

void Player::TearDown() {
    if (project) project->Object().SetActive(false);
    if (screenOrientationManager) screenOrientationManager->SetOrientation(initialScreenOrientation);
    Tween::Stop({"hud-panel"});
    if (renderOrderManager) renderOrderManager->RemoveAll();
    if (materialPool) materialPool->RemoveAll();
    if (audioManager) audioManager->RemoveAll();
    if (assetsManager) assetsManager->UnloadAll();
    if (project) project->Object().Destroy();
    if (flipBook) flipBook->Object().Destroy();
    flipBook = nullptr;
    ShowArCamera(false);
    project = nullptr;
    currentPopup = nullptr;
    currentScene = nullptr;
    pausedByPopups.clear();
    children.clear();
    if (hud) hud->Unload();
    UnloadSettings();
    // The popup's two canvases go back to how a popup camera leaves them when it lets them go; their holder stays
    // active, since opening a popup activates only the canvases and the next book's boards draw on them.
    if (popupCanvas) {
        for (Ui::Canvas* canvas : {popupCanvas->canvas.Get(), popupCanvas->fadeCanvas.Get()}) {
            if (!canvas) continue;
            canvas->SetCamera(nullptr);
            canvas->Object().SetActive(false);
        }
    }
    loaded = false;
    addons.clear();
    state = nullptr;
    if (assetsManager) assetsManager->MemoryCleanup();
}

}  // namespace BookPlayer
