#pragma once

#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// Turns to the scene that its "scene" names, opens it when it is a popup, or turns to the next page when it names
/// none. It fires nothing itself: the page change ends the page's actions.
class ChangeSceneAction final : public BaseAction {
public:
    void Start() override;
    /// A scene shown before or after rating gives way to the book's scene for whether the application was rated.
    Scene* GetRateScene(Scene* scene) const;
};

}  // namespace BookPlayer::Actions
