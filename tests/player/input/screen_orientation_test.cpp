/*
 * Drives the orientation manager in a 1280 by 720 window and checks what it does to the screen. A
 * test sets the pull of gravity, requests an orientation, then reads back the screen area, the
 * side the screen is turned to and the changes the listener heard. The request chooses between
 * portrait and landscape, while the pull chooses which of the two sides of it is used.
 */
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "player/input/screen_orientation_manager.h"
#include "support/engine_test.h"

namespace {

using namespace BookPlayer;
using Orientation = ScreenOrientationManager::ScreenOrientation;
using Held = ScreenOrientationManager::DeviceOrientation;

class ScreenOrientationTest : public EngineTest {
protected:
    ScreenOrientationTest() : EngineTest({1280, 720}) {
        // Keeps the changes in the order they arrive, so a test can see both a missing and a
        // repeated notice.
        manager.onOrientationChange.Add(Unowned([this](Orientation value) { heard.push_back(value); }));
    }

    static void Hold(Vec3 pull) { Service<Input>().SetAcceleration(pull); }

    ScreenOrientationManager& manager = SceneObject::Create().AddComponent<ScreenOrientationManager>();
    std::vector<Orientation> heard;
};

TEST_F(ScreenOrientationTest, APortraitRequestGivesTheLargestCentredPortraitAreaAndTellsTheLayout) {
    EXPECT_EQ(manager.Orientation(), Orientation::Landscape);
    // Landscape is already in force, so the repeated request must not reach the listener.
    manager.SetOrientation(Orientation::Landscape);
    EXPECT_TRUE(heard.empty());

    manager.SetOrientation(Orientation::Portrait);
    EXPECT_THAT(heard, testing::ElementsAre(Orientation::Portrait));
    // The full height of 720 is kept and the width is three quarters of it, 540. The left margin
    // is (1280 - 540) / 2 = 370.
    EXPECT_EQ(Screen::Size(), IntVec2(540, 720));
    EXPECT_EQ(Screen::Origin(), IntVec2(370, 0));
    EXPECT_EQ(manager.CurrentScreenOrientation(), Held::Portrait);
    // Forcing an orientation holds automatic rotation off until a frame has passed, hence one
    // check before the step and one after it.
    EXPECT_FALSE(manager.AutoRotates());
    Step();
    EXPECT_TRUE(manager.AutoRotates());

    manager.SetOrientation(Orientation::Landscape);
    EXPECT_EQ(Screen::Size(), IntVec2(1280, 720));
    EXPECT_EQ(manager.CurrentScreenOrientation(), Held::LandscapeRight);
}

TEST_F(ScreenOrientationTest, TheForcedOrientationKeepsTheSideTheDeviceIsHeldOn) {
    Hold({0, 1, 0});
    EXPECT_EQ(ScreenOrientationManager::PhysicalOrientation(), Held::PortraitUpsideDown);
    // The request only says portrait; the upward pull makes it the upside-down one.
    manager.SetOrientation(Orientation::Portrait);
    EXPECT_EQ(manager.CurrentScreenOrientation(), Held::PortraitUpsideDown);

    Hold({-1, 0, 0});
    manager.SetOrientation(Orientation::Landscape);
    EXPECT_EQ(manager.CurrentScreenOrientation(), Held::LandscapeLeft);

    // Lying flat, the screen stays on its landscape side; from portrait it turns to the right.
    Hold({0, 0, -1});
    // Landscape is already set, so Unknown is used to make a real change that still needs a
    // landscape side.
    manager.SetOrientation(Orientation::Unknown);
    EXPECT_EQ(manager.CurrentScreenOrientation(), Held::LandscapeLeft);
    manager.SetOrientation(Orientation::Portrait);
    manager.SetOrientation(Orientation::Landscape);
    EXPECT_EQ(manager.CurrentScreenOrientation(), Held::LandscapeRight);
}

TEST_F(ScreenOrientationTest, UnknownTurnsTheScreenAsLandscapeButReadsUnknown) {
    // Starting from portrait makes the turn to landscape visible in the checks below.
    manager.SetOrientation(Orientation::Portrait);
    manager.SetOrientation(Orientation::Unknown);
    EXPECT_EQ(manager.Orientation(), Orientation::Unknown);
    EXPECT_FALSE(Screen::IsPortrait());
    EXPECT_THAT(heard, testing::ElementsAre(Orientation::Portrait, Orientation::Unknown));
}

}  // namespace
