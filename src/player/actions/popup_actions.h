#pragma once

#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// Opens a popup scene and relays how it ended: "Complete" when it was finished, "Stop" otherwise, then "Close".
class PopupAction final : public BaseAction {
public:
    void Initialize() override;
    void Start() override;
    void Complete() override;
    /// When this action's popup is the one showing, closes it as not finished.
    void StopPlaying() override;
    void ResetAction() override;

    /// The popup scene's id; -1 for none.
    int sceneId = -1;
    /// The popup this action opened is expected to close.
    bool isActive = false;
    /// The last popup closed as finished.
    bool isCompleted = false;
};

/// Closes the open popup from inside it: "Complete" as finished, "Close" as not.
class PopupCompleteAction final : public BaseAction {
public:
    void InvokeMethod(std::string_view name) override;
};

/// Lets a popup page decide what follows when its game is won: active from its first start until it is stopped.
class CustomCompleteAction final : public BaseAction {
public:
    void Start() override;
    void Stop() override;

    bool isActive = false;
};

}  // namespace BookPlayer::Actions
