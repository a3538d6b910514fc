/*
 * Copies the colour from its record into one shared service object on each start.
 */
#include "player/actions/scene/choose_color_action.h"

#include "engine/core/services.h"

namespace BookPlayer::Actions {
namespace {

struct SelectedColour {
    Color32 color = Colors::WHITE;
};

}  // namespace

Color32& ChooseColorAction::SelectedColor() {
    return Service<SelectedColour>().color;
}

void ChooseColorAction::Initialize() {
    BaseAction::Initialize();
    color = data.Get<Color32>("color", Colors::WHITE);
}

void ChooseColorAction::Start() {
    BaseAction::Start();
    // Stored before completing, so whatever "Complete" sets going already reads the new colour.
    SelectedColor() = color;
    Complete();
}

}  // namespace BookPlayer::Actions
