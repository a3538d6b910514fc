/*
 * Plays single actions without a book and checks the events they fire or the state they leave.
 * Each test sets up its action with Play, moves the pointer, a node or the scene, and then reads
 * Fired.
 */
#include "action_test.h"
#include "engine/ui/events/event_system.h"
#include "player/actions/scene/choose_color_action.h"

namespace {

using Strings = std::vector<std::string>;
using BookPlayer::Actions::ChooseColorAction;

class TouchAndSceneActionsTest : public ActionTest {};

// The first three drags each miss one condition: 60 across is too short, 260 across with a count
// of 40 is too slow, and the third goes upright.
TEST_F(TouchAndSceneActionsTest, ASwipeFiresOnlyForAQuickFlickAcrossAQuarterOfTheScreen) {
    Service<Ui::EventSystem>();
    Play({Probed(Action("Swipe", 1, {{"autostart", true}}), {"Right", "Left"})});
    Drag({40, 120}, {100, 120}, 3);
    Drag({40, 120}, {300, 120}, 40);
    Drag({40, 120}, {40, 230}, 3);
    EXPECT_EQ(Fired(), Strings{});
    Drag({40, 120}, {140, 120}, 3);
    Drag({40, 120}, {140, 120}, 3);
    // Two equal swipes give one event: the first uses the action up until Start arms it again. A
    // swipe made while the scene is paused does not use it up.
    EXPECT_EQ(Fired(), Strings{"1:Right"});
    Invoke(1, "Start");
    scene->SetPaused(true);
    Drag({300, 120}, {200, 120}, 3);
    scene->SetPaused(false);
    Drag({300, 120}, {200, 120}, 3);
    EXPECT_EQ(Fired(), Strings{"1:Left"});
}

// The first check only notes the position and fires nothing. Moving from (1, 1) to (-1, 1.5) then
// gives Left and Up together, and a check without a move gives None. Stop forgets the position, so
// the next check is a first one again.
TEST_F(TouchAndSceneActionsTest, ADirectionCheckReportsTheMoveSinceTheLastCheck) {
    Play({Probed(Action("CheckDirection", 1, {{"object", 5}}), {"None", "Right", "Left", "Up", "Down", "Start"})},
         {Quad(5, {1, 1, 0})});
    Invoke(1, "Start");
    EXPECT_EQ(Fired(), Strings{});
    NodeById(5).Object().SetLocalPosition({-1, 1.5f, 0});
    Invoke(1, "Start");
    Invoke(1, "Start");
    EXPECT_EQ(Fired(), (Strings{"1:Left", "1:Up", "1:Start", "1:None", "1:Start"}));
    Invoke(1, "Stop");
    Invoke(1, "Start");
    EXPECT_EQ(Fired(), Strings{});
}

TEST_F(TouchAndSceneActionsTest, AChosenColourOutlivesTheBook) {
    EXPECT_EQ(ChooseColorAction::SelectedColor(), Color32(Colors::WHITE));
    const Color32 red{200, 10, 10, 255};
    Play({Probed(Action("ChooseColor", 1, {{"color", red}}), {"Start", "Complete"})});
    Invoke(1, "Start");
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete"}));
    project->Object().Parent()->Destroy();
    Step();
    EXPECT_EQ(ChooseColorAction::SelectedColor(), red);
}

}  // namespace
