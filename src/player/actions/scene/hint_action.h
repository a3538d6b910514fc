#pragma once

#include <string>

#include "engine/core/color.h"
#include "player/actions/base_action.h"
#include "player/hud/hint.h"

namespace BookPlayer::Actions {

/// Shows a line of text in the hint box of the HUD that serves its scene, with its own size, colour, font and
/// border, and completes after its "time". A hint that another takes the place of, or that is hidden first, does
/// not complete.
class HintAction final : public BaseAction {
public:
    static constexpr const char* WAIT_TAG = "wait-close";

    void Initialize() override;
    void Start() override;
    /// Hides the box when this action's text shows, then the base stop.
    void Stop() override;
    /// Ends the wait, so that a stopped or reset hint never completes.
    void StopPlaying() override;

    std::string text;
    Hint::Position position = Hint::Position::Top;
    bool visible = false;
    int width = 0, height = 0;
    int size = 20;
    Color32 color = Colors::WHITE;
    bool hasBorder = false;
    std::string font;
    Ref<Hint> hint;

private:
    void ReadText();
    void ChooseHint();
    void Hidden();
    /// Stops the wait for the completion, and any that the start under way was about to begin.
    void EndWait();

    bool waiting = false;
};

}  // namespace BookPlayer::Actions
