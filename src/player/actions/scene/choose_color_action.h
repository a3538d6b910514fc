#pragma once

#include "engine/core/color.h"
#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// Picks the colour that colouring paints with, for the whole player.
class ChooseColorAction final : public BaseAction {
public:
    /// The colour chosen last, white before any choice. It outlives a book and goes with the application.
    static Color32& SelectedColor();

    void Initialize() override;
    void Start() override;

    Color32 color = Colors::WHITE;
};

}  // namespace BookPlayer::Actions
