/*
 * Opens one page with three scroll windows and checks how progress, content offset and handle
 * position stay tied together. The first window scrolls and has a track and a handle, the second
 * has nothing to scroll, and the third holds its handle without a track. Input comes either as
 * pointer moves in screen points converted from world positions, or as progress and speed set
 * directly. Progress runs from 0 at the top to 1 at the bottom and may leave that range for a
 * while during a stretch.
 */
#include "components_fixture.h"
#include "engine/render/camera.h"
#include "player/components/camera_component.h"
#include "player/components/motion/scroll_button_component.h"
#include "player/components/motion/scroll_component.h"

namespace {

using namespace BookPlayer::Components;
using BookBuilder::Node;

const PropertyId SCROLL{"_Scroll"};

/// A rectangle given by its corners, as a touch shape needs.
Table Corners(float width, float height) {
    const float w = width / 2, h = height / 2;
    return {{"vertices", Vec3Array{{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}}},
            {"indices", List{IntArray{0, 1, 2, 0, 2, 3}}}};
}

/// A window of 4 by 2 onto content three times as tall, with a track of length 4 and a handle on it.
Node Window() {
    // The content is 2 x 3 = 6 tall in a window of 2, which leaves 4 to scroll: offsets from -2 to
    // 2.
    Table window{{"width", 4.0f}, {"height", 2.0f}, {"height_scale", 3.0f}};
    for (const auto& [key, value] : BookBuilder::Quad(4, 2)) window.Set(key, value);
    Table track = BookBuilder::Quad(0.2f, 4);
    track.Set("type", "UIScrollPanel");
    track.Set("height", 4.0f);
    Table handle = Corners(1, 1);
    handle.Set("type", "UIScrollButton");
    return Node("window", 10)
        .Component("scroll", window)
        .Add(Node("track", 11)
                 .At({3, 0, 0})
                 .Component("scroll", track)
                 .Add(Node("handle", 12).Component("scroll", handle).Component("scroll_button", Table::New())));
}

/// A window whose content is no taller than itself, below the other.
Node FlatWindow() {
    // No height scale is given, so there is nothing to scroll.
    Table flat{{"width", 4.0f}, {"height", 2.0f}};
    for (const auto& [key, value] : BookBuilder::Quad(4, 2)) flat.Set(key, value);
    return Node("flat", 20)
        .At({0, -8, 0})
        .Component("scroll", flat)
        .Add(Node("track", 21)
                 .Component("scroll", Table{{"type", "UIScrollPanel"}})
                 .Add(Node("handle", 22).Component("scroll_button", Table::New())));
}

/// A window with nothing to scroll and its handle right under it, with no track between.
Node BareWindow() {
    Table bare{{"width", 4.0f}, {"height", 2.0f}};
    for (const auto& [key, value] : BookBuilder::Quad(4, 2)) bare.Set(key, value);
    return Node("bare", 30)
        .At({0, 8, 0})
        .Component("scroll", bare)
        .Add(Node("handle", 31).Component("scroll_button", Table::New()));
}

class ScrollTest : public ComponentsTest {
protected:
    void SetUp() override { OpenPage({Window(), FlatWindow(), BareWindow()}); }

    ScrollComponent& Scroll() const { return ComponentOf<ScrollComponent>(10); }
    // The offset is read from the cloned material, the one that scrolling changes.
    float Offset() const { return Scroll().MaterialsClone().at(0)->GetFloat(SCROLL); }
    Vec2 Screen(Vec2 world) const {
        return Vec2(SceneById(PAGE).sceneCamera->renderCamera->WorldToScreenPoint({world, 0}));
    }
};

TEST_F(ScrollTest, AWindowScrollsByDragAndItsHandleFollows) {
    ScrollComponent& window = Scroll();
    EXPECT_EQ(window.minValue, -2);
    EXPECT_EQ(window.maxValue, 2);
    EXPECT_EQ(Offset(), -2) << "it opens at the top";
    EXPECT_EQ(window.materials.at(0)->GetShader().Name(), "BookPlayer/ScrollText");
    const ScrollButtonComponent& handle = ComponentOf<ScrollButtonComponent>(12);
    // The handle finds its window across the track between them, and the track as its panel.
    EXPECT_EQ(handle.parentScroll.Get(), &window);
    EXPECT_EQ(handle.scrollPanel.Get(), &ComponentOf<ScrollComponent>(11));
    EXPECT_TRUE(NodeById(11).Object().ActiveSelf()) << "there is something to scroll";

    // The drag begins once the pointer has moved far enough; from then on the content follows it.
    Press(Screen({0, -0.5f}));
    MoveTo(Screen({0, 1}), 5);
    const float begun = window.Progress();
    // Progress is compared from a point where the drag is already under way, so the distance
    // needed to begin it does not count. One unit of the 4 that can scroll is 0.25.
    MoveTo(Screen({0, 2}), 10);
    EXPECT_NEAR(window.Progress() - begun, 0.25f, 0.02f) << "a drag of one unit up is a quarter of the way";
    EXPECT_NEAR(Offset(), -2 + 4 * window.Progress(), 1e-4f);
    // The handle runs the other way, from 2 at the top of its track of 4 down to -2.
    EXPECT_NEAR(handle.Object().LocalPosition().y, 2 - 4 * window.Progress(), 1e-4f);
    const float dragged = window.Progress();
    // Holding the pointer still for some frames lets the measured speed die down; released at
    // once, the content would glide on.
    Step(5);
    Release();
    Run(2s);
    EXPECT_NEAR(window.Progress(), dragged, 0.02f) << "a drag that came to rest leaves no speed";
    EXPECT_EQ(window.speed, 0);
}

TEST_F(ScrollTest, BeyondAnEndTheContentStretchesAndSpringsBack) {
    ScrollComponent& window = Scroll();
    window.SetProgress(-0.2f);
    // Progress -0.2 would put the offset at -2 - 0.8 = -2.8. Only half of the overshoot is shown,
    // which gives -2.4, and the handle stays at the end of its track.
    EXPECT_FLOAT_EQ(Offset(), -2.4f) << "the rubber band shows half of it";
    EXPECT_FLOAT_EQ(ComponentOf<ScrollButtonComponent>(12).Object().LocalPosition().y, 2);
    Step();
    // Each frame takes away a share of 10 x the frame time from the overshoot.
    EXPECT_NEAR(window.Progress(), -0.2f * (1 - 10 * FRAME.count()), 1e-4f);
    Run(1s);
    EXPECT_NEAR(window.Progress(), 0, 1e-3f);

    window.speed = 0.05f;
    Step();
    EXPECT_NEAR(window.speed, 0.0475f, 1e-5f) << "a flick slows by a twentieth a frame";
    Run(3s);
    EXPECT_EQ(window.speed, 0);
    // The flick may carry the content to the end, but the spring leaves it no further than that.
    EXPECT_LE(window.Progress(), 1.0f + 1e-3f);
}

TEST_F(ScrollTest, DraggingTheHandleDownScrollsTheWindow) {
    ComponentOf<ScrollButtonComponent>(12).SetProgress(0.25f);
    // A quarter of the track of 4 below the top: 2 - 1 = 1. The 1.5 further on is held to 1, which
    // is the bottom at -2.
    EXPECT_FLOAT_EQ(NodeById(12).Object().LocalPosition().y, 1);
    ComponentOf<ScrollButtonComponent>(12).SetProgress(1.5f);
    EXPECT_FLOAT_EQ(NodeById(12).Object().LocalPosition().y, -2);
    // Puts the handle back at the top, where the press at (3, 2) expects it.
    ComponentOf<ScrollButtonComponent>(12).SetProgress(0);

    Press(Screen({3, 2}));
    MoveTo(Screen({3, 0.5f}), 5);
    const float begun = Scroll().Progress();
    MoveTo(Screen({3, -0.5f}), 10);
    EXPECT_NEAR(Scroll().Progress() - begun, 0.25f, 0.03f) << "one unit down a track of four";
    MoveTo(Screen({3, -8}), 5);
    EXPECT_FLOAT_EQ(Scroll().Progress(), 1) << "a handle stays on its track";
    Release();
}

TEST_F(ScrollTest, AWindowWithNothingToScrollHidesItsTrackAndIgnoresDrags) {
    EXPECT_FALSE(NodeById(21).Object().ActiveSelf());
    // The drag starts inside the flat window, whose centre is at y -8, so it is the missing range
    // that keeps progress at 0.
    Drag(Screen({0, -8}), Screen({0, -5}));
    EXPECT_EQ(ComponentOf<ScrollComponent>(20).Progress(), 0);
}

TEST_F(ScrollTest, AHandleRightUnderAWindowHidesItselfAndNotTheWindow) {
    // A handle with nothing to scroll hides the track above it. Here its parent is the window
    // itself, which must stay visible, so the handle hides only its own node.
    EXPECT_TRUE(NodeById(30).Object().ActiveInHierarchy()) << "the window is not the handle's bar";
    EXPECT_FALSE(NodeById(31).Object().ActiveSelf());
}

}  // namespace
