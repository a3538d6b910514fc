#pragma once

#include "player/actions/base_action.h"
#include "player/transitions/scene_switch.h"

namespace BookPlayer::Actions {

/// Fires "Start" when the book switches to, or restarts, the scene that its "scene" names (any scene for -1). It
/// needs no arming: its own start does nothing.
class SceneAction final : public BaseAction, public SceneChangeListener {
public:
    void Initialize() override;
    void Start() override {}
    /// Told by the scene switch of every change, with the scene being shown.
    void OnSceneChange(Scene& targetScene) override;

    int sceneId = -1;
};

/// Restarts the current scene, or the open popup: "Start" at once, "Complete" once the restart has finished.
class RestartSceneAction final : public BaseAction {
public:
    void Start() override;

private:
    void Restarted();
};

}  // namespace BookPlayer::Actions
