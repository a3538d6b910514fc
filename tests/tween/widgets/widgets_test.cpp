/*
 * Builds small widgets in a test scene, steps frames and reads back their places, padding, colours
 * and events. The row tests look at a glide both under way and at its end. The switch tests share
 * a fixture whose toggle starts off and whose events land in `changes`. A tapped switch takes its
 * new state at once but announces it only when its knob has settled or its object is switched off,
 * so state and events are checked at different times.
 */
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout_element.h"
#include "support/canvas_test.h"
#include "tween/widgets/animated_layout_groups.h"
#include "tween/widgets/drag_corrector.h"
#include "tween/widgets/safe_area.h"
#include "tween/widgets/slider_switch.h"

namespace {

using namespace Ui;
using testing::ElementsAre;
using testing::IsEmpty;
using WidgetsTest = CanvasTest;

TEST_F(WidgetsTest, ARowsChildrenGlideToTheirPlacesButTakeTheirSizeAtOnce) {
    SceneObject& panel = Area(root, {0, 0, 300, 50});
    auto& row = panel.AddComponent<AnimatedHorizontalLayoutGroup>();
    row.SetChildForceExpandWidth(false);
    row.animate = false;
    for (int i = 0; i < 3; ++i) panel.AddChild().AddComponent<LayoutElement>().SetMinSize({80, 50});
    SceneObject& last = panel.Child(2);
    Step();
    EXPECT_EQ(OnScreen(last), Rect(160, 0, 80, 50));

    row.animate = true;
    // With the middle child gone the last one heads from 160 to 80, so ten frames later it is near
    // 120.
    panel.Child(1).Destroy();
    Step(10);
    const float midway = OnScreen(last).x;
    EXPECT_NEAR(midway, 120, 15);

    panel.Child(0).GetComponent<LayoutElement>()->SetMinSize({200, 50});
    // The new goal of 200 starts a glide from the present place, so two frames move the last child
    // only a little.
    Step(2);
    EXPECT_EQ(OnScreen(panel.Child(0)).width, 200);
    EXPECT_NEAR(OnScreen(last).x, midway, 12);
    Run(0.3s);
    EXPECT_EQ(OnScreen(last), Rect(200, 0, 80, 50));
}

TEST_F(WidgetsTest, APlaceGivenAtOnceEndsTheGlideUnderWay) {
    SceneObject& panel = Area(root, {0, 0, 300, 50});
    auto& row = panel.AddComponent<AnimatedHorizontalLayoutGroup>();
    row.SetChildForceExpandWidth(false);
    for (int i = 0; i < 3; ++i) panel.AddChild().AddComponent<LayoutElement>().SetMinSize({80, 50});
    SceneObject& last = panel.Child(2);
    Run(0.3s);
    panel.Child(1).Destroy();
    Step(5);
    row.animate = false;
    panel.Child(0).GetComponent<LayoutElement>()->SetMinSize({100, 50});
    Step();
    EXPECT_EQ(OnScreen(last), Rect(100, 0, 80, 50));
    // The glide that was cut off was heading for 80. Had it survived, it would pull the child away
    // from 100 during this time.
    Run(0.3s);
    EXPECT_EQ(OnScreen(last), Rect(100, 0, 80, 50));
}

TEST_F(WidgetsTest, AFullSafeAreaLeavesThePaddingAlone) {
    auto& row = root.AddChild().AddComponent<HorizontalLayoutGroup>();
    row.SetPadding(Padding::All(7));
    root.AddComponent<SafeArea>().layoutGroups = {row, nullptr};
    Step();
    EXPECT_EQ(row.GetPadding(), Padding::All(7));
}

TEST_F(WidgetsTest, TheDragThresholdGrowsWithTheDensityUpToALimit) {
    struct Case {
        float dpi;
        int before, after;
    };
    // 250 dpi raises 10 to 15, 480 meets the limit of 20, and 120 does not lower the 10. With 0
    // dpi a threshold of 30 is still cut to 20.
    for (const Case& each : {Case{120, 10, 10}, Case{250, 10, 15}, Case{480, 10, 20}, Case{0, 30, 20}}) {
        Service<EventSystem>().pixelDragThreshold = each.before;
        root.AddComponent<DragCorrector>().dpi = each.dpi;
        Step();
        EXPECT_EQ(Service<EventSystem>().pixelDragThreshold, each.after);
    }
    EXPECT_EQ(Logged("DragCorrector: Screen.dpi = 480, pixelDragThreshold was set from 10 to 20."), 1);
}

class SliderSwitchTest : public CanvasTest {
public:
    SliderSwitchTest() {
        SceneObject& object = toggle.Object();
        toggle.SetHandleRect(&RectOf(Area(object, {})));
        toggle.checkMark = RectOf(Area(object, {}));
        toggle.imgOn = Box(toggle.checkMark->Object(), {-10, 0, 20, 40}, Colors::GREEN).GetComponent<Image>();
        toggle.imgOff = Box(toggle.checkMark->Object(), {-10, 0, 20, 40}, Colors::RED).GetComponent<Image>();
        Record(toggle.valueChanged, changes);
    }

    SliderSwitch& toggle = Box(root, {100, 100, 100, 40}).AddComponent<SliderSwitch>();
    std::vector<bool> changes;
};

TEST_F(SliderSwitchTest, AnUnsteadyTapTogglesAndIsAnnouncedOnceTheKnobHasSettled) {
    // Three pixels stay under the drag threshold, so this counts as a tap.
    Drag({110, 120}, {113, 120});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_THAT(changes, IsEmpty());
    Run(0.6s);
    EXPECT_THAT(changes, ElementsAre(true));
    EXPECT_EQ(toggle.checkMark->AnchorMin().x, 1);
    EXPECT_EQ(toggle.imgOn->GetColor(), Colors::GREEN);
    EXPECT_EQ(toggle.imgOff->GetColor().a, 0);
    // The green image was created first, at index 0, and has to move behind its red sibling in the
    // order.
    EXPECT_EQ(toggle.imgOn->Object().SiblingIndex(), 1);
}

TEST_F(SliderSwitchTest, ADragEndsOnTheNearerSide) {
    // The switch spans x 100 to 200, so its middle is 150. The drags to 145 and 190 end on the
    // side already held, and only those to 155 and 140 raise events.
    for (const auto [x, on] : {std::pair(145, false), {155, true}, {190, true}, {140, false}}) {
        Drag({120, 120}, {x, 120});
        Run(0.6s);
        EXPECT_EQ(toggle.IsOn(), on) << x;
    }
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(SliderSwitchTest, WritingAStateTwiceDropsItsEvent) {
    toggle.SetIsOn(true);
    // Writing the same state again cancels the announcement still pending from the first write.
    toggle.SetIsOn(true);
    Run(0.6s);
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(SliderSwitchTest, AChangeIsAnnouncedThoughTheSwitchGoesBeforeItsKnobSettles) {
    Tap({150, 120});
    Step();
    // Switching the object off brings the pending announcement forward. Switching it on again must
    // not repeat it, and the knob must still reach its end.
    toggle.Object().SetActive(false);
    EXPECT_THAT(changes, ElementsAre(true));
    toggle.Object().SetActive(true);
    Run(0.6s);
    EXPECT_THAT(changes, ElementsAre(true));
    EXPECT_EQ(toggle.checkMark->AnchorMin().x, 1);
}

TEST_F(SliderSwitchTest, NeitherACancelledPressNorABlockedOrInactiveSwitchToggles) {
    Press({190, 120});
    // With the event system off, letting go ends the press without a click.
    Service<EventSystem>().SetEnabled(false);
    Release();
    Service<EventSystem>().SetEnabled(true);
    toggle.SetInteractable(false);
    Tap({150, 120});
    Run(0.6s);
    EXPECT_EQ(toggle.checkMark->AnchorMin().x, 0);

    toggle.SetInteractable(true);
    // This is the switch's own active state, not its object's: the switch stays visible in
    // `disabledColor` and ignores taps.
    toggle.SetActive(false);
    Tap({150, 120});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(toggle.imgOff->GetColor(), toggle.disabledColor);
    EXPECT_EQ(toggle.imgOn->GetColor().a, 0);

    toggle.SetActive(true);
    toggle.SetIsOn(false);
    Step();
    EXPECT_EQ(toggle.imgOff->GetColor(), Colors::RED);
}

}  // namespace
