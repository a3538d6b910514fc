#pragma once

#include "player/transitions/scene_switch.h"

namespace BookPlayer::SceneSwitchEffects {

/// Covers one change of the scene switch in three steps: `PreProcess` before the old scene goes, `Process` once the
/// new one is active, and `PostProcess` at the end, which forgets the scenes. Each step runs its completion exactly
/// once. This plain kind animates nothing and only keeps the 3D book in step with the new scene.
class BaseEffect : public Component {
public:
    /// Whether the objects of 3D pages lie down before the change and stand up after it.
    virtual bool ObjectsRevealingRequired() const { return false; }
    virtual void PreProcess(Callback<> onComplete);
    virtual void Process(Callback<> onComplete);
    virtual void PostProcess(Callback<> onComplete);

    Ref<Player> player;
    Ref<SceneSwitch> sceneSwitch;
    SceneSwitch::Direction direction = SceneSwitch::Direction::Forward;
    Ref<Scene> oldScene, newScene;

protected:
    /// The 3D book shows behind contents pages, 3D pages and read pages only.
    static bool IsBookScene(const Scene& scene);
    // The 3D book's part of the plain steps.
    void HideBookUnlessBookScene();
    void ShowPagesOfNewScene();
};

}  // namespace BookPlayer::SceneSwitchEffects

namespace BookPlayer {

template <class T>
T& SceneSwitch::GetEffect() {
    static_assert(std::derived_from<T, SceneSwitchEffects::BaseEffect>);
    if (SceneSwitchEffects::BaseEffect* cached = effectsCache[typeid(T)]) return static_cast<T&>(*cached);
    T& effect = Object().AddComponent<T>();
    effect.player = player;
    effect.sceneSwitch = this;
    effectsCache[typeid(T)] = &effect;
    return effect;
}

}  // namespace BookPlayer
