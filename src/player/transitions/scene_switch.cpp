/*
 * Carries a scene change through as a chain of callbacks that share one Change. Switch waits for
 * the HUD, stops the old scene, runs the effect's first step, swaps resources, activates the new
 * scene, runs the rest of the effect and ends in Finish; RestartScene takes the same chain without
 * the swap. ImmediateSwitch goes a shorter way through ActivateImmediately to the same Finish.
 * Effects are cached by kind, so their scene fields hold what was last written to them. These
 * three entry points clear the player's global raycaster scene, and Finish sets it again.
 */
#include "player/transitions/scene_switch.h"

#include "engine/audio/audio_mixer.h"
#include "player/actions/base_action.h"
#include "player/player.h"
#include "player/render/draw_preparation.h"
#include "player/resources/assets_manager.h"
#include "player/transitions/effects/flip_3d_book_effect.h"
#include "player/transitions/effects/screen_fade_effect.h"
#include "player/transitions/effects/screen_flip_effect.h"
#include "player/transitions/scene_switch_change.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace BookPlayer {

namespace {

constexpr const char* SCENE_VOLUME = "sceneVolume";
constexpr const char* HUD_PANEL_TAG = "hud-panel";
constexpr float FADE_IN_TIME = 0.5f, FADE_OUT_TIME = 1;

// The opposite of the filter later given to Unload, so a key and tag pair matches exactly one of
// the two. The old pages must last until that second call, as Flip3DBookEffect still hands them to
// the flip.
bool IsNotPageResource(const std::string& key, const std::string& tag) {
    return !AssetsManager::IsPageResource(key, tag);
}

}  // namespace

// Reads the effect only for an existing 3D scene. ShowPopup and HidePopup start their change
// without an effect, and their steps never ask.
bool SceneSwitch::Change::Reveals(const Scene* scene) const {
    return scene && scene->type == Scene::Type::Scene3D && effect->ObjectsRevealingRequired();
}

void SceneSwitch::Initialize() {
    const bool bookFlips = player->project && player->project->Is3D() && player->flipBook;
    if (bookFlips) {
        defaultEffect = &GetEffect<SceneSwitchEffects::Flip3DBookEffect>();
        return;
    }
    defaultEffect = &GetEffect<SceneSwitchEffects::ScreenFadeEffect>();
    player->defaultSceneSwitchEffect = Player::DefaultSceneSwitchEffect::Fade;
}

// A scene's own transition wins over the menu rule, and the menu rule over the default. A main
// menu marked ScreenFlip therefore still flips, while one marked Default fades even in a 3D book.
SceneSwitchEffects::BaseEffect& SceneSwitch::ChooseEffect(Scene* oldScene, Scene& newScene) {
    SceneSwitchEffects::BaseEffect* effect = defaultEffect;
    if (!effect) effect = &GetEffect<SceneSwitchEffects::ScreenFadeEffect>();
    const bool menu = (oldScene && oldScene->type == Scene::Type::MainMenu) || newScene.type == Scene::Type::MainMenu;
    if (menu) effect = &GetEffect<SceneSwitchEffects::ScreenFadeEffect>();
    switch (newScene.transition) {
        case Scene::Transition::ScreenFlip:
            if (player->flipBook) return GetEffect<SceneSwitchEffects::Flip3DBookEffect>();
            return GetEffect<SceneSwitchEffects::ScreenFlipEffect>();
        case Scene::Transition::Fade: return GetEffect<SceneSwitchEffects::ScreenFadeEffect>();
        case Scene::Transition::None: return GetEffect<SceneSwitchEffects::BaseEffect>();
        case Scene::Transition::Default: break;
    }
    return *effect;
}

void SceneSwitch::Switch(Scene* oldScene, Scene& newScene, Direction direction, Callback<> onMiddle,
                         Callback<> onComplete) {
    SceneSwitchEffects::BaseEffect& effect = ChooseEffect(oldScene, newScene);
    effect.oldScene = oldScene;
    effect.newScene = &newScene;
    effect.direction = direction;
    const auto change =
        std::make_shared<Change>(Change{oldScene, &newScene, &effect, std::move(onMiddle), std::move(onComplete)});
    player->SetGlobalRaycasterScene(nullptr);
    Fade(SCENE_VOLUME, 0);
    WaitForHudToHide(Bind(this, [this, change] { StopOldScene(change); }));
}

void SceneSwitch::RestartScene(Scene& scene, Callback<> onMiddle, Callback<> onComplete) {
    const auto change =
        std::make_shared<Change>(Change{nullptr, &scene, &GetEffect<SceneSwitchEffects::ScreenFadeEffect>(),
                                        std::move(onMiddle), std::move(onComplete), true});
    player->SetGlobalRaycasterScene(nullptr);
    Fade(SCENE_VOLUME, 0);
    WaitForHudToHide(Bind(this, [this, change] { StopOldScene(change); }));
}

// A restart carries no old scene, so the one to stop is the new scene; before a book's first page
// there is nothing to stop.
void SceneSwitch::StopOldScene(const ChangePtr& change) {
    Scene* stopping = change->restart ? change->newScene.Get() : change->oldScene.Get();
    if (stopping) stopping->StopPlaying();
    PreProcess(change);
}

void SceneSwitch::PreProcess(const ChangePtr& change) {
    const Callback<> next = Bind(this, [this, change] {
        if (!change->effect) return;
        change->effect->PreProcess(
            Bind(this, [this, change] { change->restart ? ActivateNewScene(change) : SwitchResources(change); }));
    });
    // The objects lie down before the effect starts, so `next` is then run by the conceal's
    // completion and not here.
    if (change->Reveals(change->oldScene)) return ConcealObjects(*change->oldScene, next);
    next();
}

void SceneSwitch::SwitchResources(const ChangePtr& change) {
    player->assetsManager->SwitchScene(change->oldScene, change->newScene,
                                       Bind(this, [this, change] { ActivateNewScene(change); }), nullptr,
                                       Unowned(IsNotPageResource));
}

void SceneSwitch::ActivateNewScene(const ChangePtr& change) {
    Scene* scene = change->newScene;
    if (!scene) return;
    if (change->restart) {
        // Switched off so that SetActive(true) below is a fresh activation and not a call on an
        // object that is already active.
        scene->Object().SetActive(false);
    } else if (change->oldScene) {
        change->oldScene->Object().SetActive(false);
    }
    scene->PreparePlaying();
    scene->Object().SetActive(true);
    scene->AwakeActions();
    // A book's first scene comes up while the book opens, and so can bear the cost of what the changes after it need.
    if (!change->oldScene && !change->restart) ReserveSpareTextures(scene->Object());
    if (change->Reveals(scene)) PrepareRevealing(*scene);
    // SetCameraView would turn the camera to Top for a popup, so restarting one that lies over a
    // 3D page leaves the view alone.
    if (!change->restart || scene->type != Scene::Type::Popup) SetCameraView(*scene);
    change->onMiddle();
    // By now the old scene is switched off and the new one on, so the new scene's listeners hear
    // of the change and the old scene's do not.
    InvokeChangeSceneActions(*scene);
    ProcessEffect(change);
}

void SceneSwitch::ProcessEffect(const ChangePtr& change) {
    change->effect->Process(Bind(this, [this, change] {
        UpdateBookPages();
        if (!change->effect) return;
        change->effect->PostProcess(Bind(this, [this, change] { PostProcess(change); }));
    }));
}

void SceneSwitch::PostProcess(const ChangePtr& change) {
    if (!change->restart && change->oldScene) {
        player->assetsManager->Unload(change->oldScene, nullptr, nullptr, Unowned(&AssetsManager::IsPageResource));
    }
    Fade(SCENE_VOLUME, 1);
    if (change->Reveals(change->newScene)) {
        return RevealObjects(*change->newScene, Bind(this, [this, change] { Finish(change); }));
    }
    Finish(change);
}

// Also runs when the new scene has gone: the raycaster scene is then set to null and `onComplete`
// is still called.
void SceneSwitch::Finish(const ChangePtr& change) {
    Scene* scene = change->newScene;
    player->SetGlobalRaycasterScene(scene);
    if (scene) scene->StartPlaying();
    change->onComplete();
}

void SceneSwitch::ImmediateSwitch(Scene* oldScene, Scene& newScene, Callback<> onMiddle, Callback<> onComplete) {
    SceneSwitchEffects::BaseEffect& effect =
        defaultEffect ? *defaultEffect : GetEffect<SceneSwitchEffects::ScreenFadeEffect>();
    effect.oldScene = oldScene;
    effect.newScene = &newScene;
    const auto change =
        std::make_shared<Change>(Change{oldScene, &newScene, &effect, std::move(onMiddle), std::move(onComplete)});
    player->SetGlobalRaycasterScene(nullptr);
    if (oldScene) oldScene->StopPlaying();
    Fade(SCENE_VOLUME, 0);
    const Callback<> next = Bind(this, [this, change] {
        change->effect->PreProcess(Bind(this, [this, change] {
            player->assetsManager->SwitchScene(change->oldScene, change->newScene,
                                               Bind(this, [this, change] { ActivateImmediately(change); }), nullptr,
                                               Unowned(IsNotPageResource));
        }));
    });
    // Concealing acts on 3D pages only, so it needs no look at the old scene's kind here.
    if (oldScene && effect.ObjectsRevealingRequired()) return ConcealObjects(*oldScene, next);
    next();
}

void SceneSwitch::ActivateImmediately(const ChangePtr& change) {
    Scene* scene = change->newScene;
    if (!scene) return;
    if (change->oldScene) change->oldScene->Object().SetActive(false);
    scene->PreparePlaying();
    scene->Object().SetActive(true);
    scene->AwakeActions();
    InvokeChangeSceneActions(*scene);
    const bool reveals = change->effect && change->effect->ObjectsRevealingRequired();
    if (reveals) PrepareRevealing(*scene);
    SetCameraView(*scene);
    // No further effect step follows on this path, so the old pages can go at once instead of
    // after PostProcess.
    if (change->oldScene)
        player->assetsManager->Unload(change->oldScene, nullptr, nullptr, Unowned(&AssetsManager::IsPageResource));
    Fade(SCENE_VOLUME, 1);
    // Comes after the listeners here, whereas ActivateNewScene calls `onMiddle` before them.
    change->onMiddle();
    if (reveals) return RevealObjects(*scene, Bind(this, [this, change] { Finish(change); }));
    Finish(change);
}

void SceneSwitch::InvokeChangeSceneActions(Scene& targetScene) {
    if (!player->project) return;
    for (const Ref<Scene>& scene : player->project->scenes) {
        if (!scene || !scene->Object().ActiveInHierarchy()) continue;
        for (const auto& action : scene->allSceneActions) {
            if (auto* listener = dynamic_cast<SceneChangeListener*>(action.get())) listener->OnSceneChange(targetScene);
        }
    }
}

void SceneSwitch::WaitForHudToHide(Callback<> onComplete) {
    StartTask(RunHudWait(std::move(onComplete)));
}

// The callback is taken by value because the coroutine runs on after its caller has returned. The
// first wait leaves panels time to start moving; a tween running from 0.1 to 0.6 seconds then
// holds `onComplete` back until the end of a frame past 0.6.
Task SceneSwitch::RunHudWait(Callback<> onComplete) {
    co_await Seconds(HUD_WAIT);
    while (Tween::IsRunning({HUD_PANEL_TAG})) co_await EndOfFrame();
    onComplete();
}

void SceneSwitch::FadeAudio(AudioMixer& audioMixer, std::string_view name, float targetVolume) {
    const std::optional<float> level = audioMixer.GetFloat(name);
    if (!level) return;
    Tween::Stop(audioMixer, name);
    // Level 1 gives 0 decibels, 0.5 gives -20 and 0 gives -40.
    const float decibels = (1 - Clamp01(targetVolume)) * SILENT_DECIBELS;
    // Starts from the level just read, so a fade cut short turns round without a jump. Only a
    // target of exactly 1 gets the shorter time. The name is copied into the callback because the
    // view may not outlive this call.
    Tween::Value(targetVolume == 1 ? FADE_IN_TIME : FADE_OUT_TIME)
        .From(*level)
        .To(decibels)
        .OnUpdate(Bind(&audioMixer, [&audioMixer, parameter = std::string(name)](
                                        float value) { audioMixer.SetFloat(parameter, value); }))
        .Tags({name})
        .Start(audioMixer);
}

void SceneSwitch::Fade(std::string_view name, float targetVolume) {
    if (player->audioMixer) FadeAudio(*player->audioMixer, name, targetVolume);
}

}  // namespace BookPlayer
