#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

class AudioMixer;

namespace BookPlayer {

class Player;
class Scene;
class Node;

namespace SceneSwitchEffects {
class BaseEffect;
}

/// An action that fires when the book switches to a scene: the switch tells every one in the shown scenes.
class SceneChangeListener {
public:
    virtual void OnSceneChange(Scene& targetScene) = 0;

protected:
    ~SceneChangeListener() = default;
};

/// Performs every change of what the player shows: page changes, a page turned by hand, restarts, and popups opening
/// and closing. Each operation is a chain of steps joined by completions, so no frame waits: the old scene stops, the
/// page sound fades, an effect covers the change, resources load and go, and the new scene starts. `onMiddle` runs
/// once in the middle of a change and `onComplete` once at its end. The switch keeps no busy flag: the player keeps
/// two changes apart.
class SceneSwitch final : public Component {
public:
    enum class Direction { Forward = 0, Backward = 1 };

    /// One animated group of a 3D page for the reveal and conceal: a mesh node and the mesh nodes below it.
    struct VisibleNode {
        Ref<Node> node;
        float order = 0;
        std::vector<Ref<Node>> children;
    };

    /// Seconds before the switch looks at the HUD panels for the first time.
    static constexpr float HUD_WAIT = 0.2f;
    /// What a level of 0 means for a mixer parameter: a level v gives (1 - v) times this.
    static constexpr float SILENT_DECIBELS = -40;

    /// Once per loaded book, after its 3D book has been made: chooses the default effect.
    void Initialize();

    /// The one effect of kind `T`, made on the switch's object at the first request.
    template <class T>
    T& GetEffect();

    /// A page change. `oldScene` is null for the first page of a book.
    void Switch(Scene* oldScene, Scene& newScene, Direction direction, Callback<> onMiddle, Callback<> onComplete);
    /// A page change after the 3D book's page was turned by hand: no HUD wait, and only the effect's first step.
    void ImmediateSwitch(Scene* oldScene, Scene& newScene, Callback<> onMiddle, Callback<> onComplete);
    /// Replays one scene in place, behind the fade.
    void RestartScene(Scene& scene, Callback<> onMiddle, Callback<> onComplete);
    /// Does nothing, and calls neither callback, for a scene without a popup component.
    void ShowPopup(Scene& scene, Callback<> onMiddle, Callback<> onComplete);
    void HidePopup(Scene& scene, Callback<> onMiddle, Callback<> onComplete);

    /// Load the resources of the project's HUD popup scenes; at once when there is no such scene.
    void LoadHUDPopup(Callback<> onComplete);
    void LoadHUDFullScreenPopup(Callback<> onComplete);
    /// Tells the scene-change actions of every shown scene where the book is going.
    void InvokeChangeSceneActions(Scene& targetScene);
    /// Runs `onComplete` once no HUD panel is moving, and no sooner than `HUD_WAIT`.
    void WaitForHudToHide(Callback<> onComplete);
    /// Fades one mixer parameter to a level from 0 to 1, replacing a fade of it that runs. A missing parameter is
    /// left alone.
    static void FadeAudio(AudioMixer& audioMixer, std::string_view name, float targetVolume);

    // Laying the objects of a 3D page down before it goes, and standing them up once it shows.
    std::vector<VisibleNode> VisibleNodes(Scene& scene) const;
    void PrepareRevealing(Scene& scene);
    void RevealObjects(Scene& scene, Callback<> onComplete);
    void ConcealObjects(Scene& scene, Callback<> onComplete);
    void RevealObject(const VisibleNode& group, float delay);
    void ConcealObject(const VisibleNode& group, float delay);

    Ref<Player> player;
    Ref<SceneSwitchEffects::BaseEffect> defaultEffect;
    std::map<std::type_index, Ref<SceneSwitchEffects::BaseEffect>> effectsCache;

private:
    struct Change;
    using ChangePtr = std::shared_ptr<Change>;

    SceneSwitchEffects::BaseEffect& ChooseEffect(Scene* oldScene, Scene& newScene);

    // The steps of a page change and a restart, in order.
    void StopOldScene(const ChangePtr& change);
    void PreProcess(const ChangePtr& change);
    void SwitchResources(const ChangePtr& change);
    void ActivateNewScene(const ChangePtr& change);
    void ProcessEffect(const ChangePtr& change);
    void PostProcess(const ChangePtr& change);
    void Finish(const ChangePtr& change);
    // A page turned by hand.
    void ActivateImmediately(const ChangePtr& change);
    // Popups.
    void OpenWindowedPopup(const ChangePtr& change);
    void OpenFullScreenPopup(const ChangePtr& change);
    void ShowPopupScene(const ChangePtr& change, Scene* hudScene);
    void PopupShown(const ChangePtr& change);
    void CloseFullScreenPopup(const ChangePtr& change);
    void CloseWindowedPopup(const ChangePtr& change);

    void SetCameraView(Scene& scene);
    void SetAccelerometer(bool enabled);
    void UpdateBookPages();
    void Fade(std::string_view name, float targetVolume);
    Task RunHudWait(Callback<> onComplete);
};

}  // namespace BookPlayer
