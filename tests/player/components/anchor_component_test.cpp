/*
 * Checks how far an anchored node moves for a given window shape, side and orientation, and how
 * the screen size is adjusted before that. Anchored makes a fresh node for every call and returns
 * its shift, so the cases do not build on each other.
 */
#include "player/components/anchor_component.h"

#include "engine/platform/window.h"
#include "player/support/book_view.h"

namespace {

using namespace BookPlayer;
using Components::AnchorComponent;
using Orientation = ScreenOrientationManager::ScreenOrientation;

class AnchorComponentTest : public BookViewTest {
protected:
    // Returns the movement away from the node's starting place at (1, 2, 0). The position is
    // updated once more after Reset, so a shift that was added again on every update would come
    // out too large.
    Vec3 Anchored(IntVec2 window, const char* side, Orientation requested = Orientation::Landscape) {
        Service<Window>().Resize(window);
        orientation.SetOrientation(requested);
        Node& node = AddNode(page, {1, 2, 0});
        auto& anchor = node.Object().AddComponent<AnchorComponent>();
        anchor.node = node;
        anchor.data = Table{{"side", side}, {"zoom", 0.5f}};
        anchor.Reset();
        anchor.UpdatePosition(requested);  // nothing accumulates
        return node.Object().Position() - Vec3(1, 2, 0);
    }

    Scene& page = AddScene(Kind::Scene2D);
};

TEST_F(AnchorComponentTest, NodesKeepToTheirEdgeOnScreensOfEveryShape) {
    struct Case {
        IntVec2 window;
        const char* side;
        Vec3 shift;
    };
    // A 2048 x 1536 window is 4:3, narrower than 16:9, so both sides move inwards by 3.25: left by
    // +3.25 and right by -3.25. At 16:9 and on the wider 2400 x 1080 nothing moves.
    for (const Case& each : std::initializer_list<Case>{{{2048, 1536}, "left", {3.25f, 0, 0}},
                                                        {{2048, 1536}, "right", {-3.25f, 0, 0}},
                                                        {{2048, 1536}, "top", {}},
                                                        {{1920, 1080}, "left", {}},
                                                        {{2400, 1080}, "left", {}},
                                                        {{2400, 1080}, "right", {}}}) {
        SCOPED_TRACE(testing::Message() << each.window.x << "x" << each.window.y << " " << each.side);
        EXPECT_THAT(Anchored(each.window, each.side), Near(each.shift, 1e-4f));
    }
}

TEST_F(AnchorComponentTest, InPortraitOnlyTopAndBottomMove) {
    // 4:3 in portrait: the 1536 x 2048 area of a 2048 x 2048 window.
    EXPECT_THAT(Anchored({1536, 2048}, "top", Orientation::Portrait), Near(Vec3(0, -3.25f, 0), 1e-4f));
    // The bottom moves up as far as the top moves down, both towards the middle, while a left
    // anchor stays where it is.
    EXPECT_THAT(Anchored({1536, 2048}, "bottom", Orientation::Portrait), Near(Vec3(0, 3.25f, 0), 1e-4f));
    EXPECT_THAT(Anchored({1536, 2048}, "left", Orientation::Portrait), Near(Vec3(), 1e-4f));
}

// CheckScreenSize rewrites the width and height it is given. A size of 2436 x 1125, about 2.17 to
// 1, becomes 16 x 9, but with the last argument true this happens on Ios and not on the platform
// the test starts with.
TEST_F(AnchorComponentTest, OnlyTheTallPhoneCountsAsWideForButtons) {
    float width = 2436, height = 1125;
    AnchorComponent::CheckScreenSize(width, height, Orientation::Landscape, true);
    EXPECT_EQ(width, 2436);  // a desktop is no such phone
    device.kind = PlatformKind::Ios;
    float phoneWidth = 2436, phoneHeight = 1125;
    AnchorComponent::CheckScreenSize(phoneWidth, phoneHeight, Orientation::Landscape, true);
    EXPECT_EQ(phoneWidth, 16);
    EXPECT_EQ(phoneHeight, 9);
    // The first call left the width at 2436, so the same variables serve again, this time without
    // the last argument.
    AnchorComponent::CheckScreenSize(width, height, Orientation::Landscape);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 9);
    // A 3:4 portrait screen is no long phone and keeps its width.
    float narrowWidth = 1536, narrowHeight = 2048;
    AnchorComponent::CheckScreenSize(narrowWidth, narrowHeight, Orientation::Portrait);
    EXPECT_EQ(narrowWidth, 1536);
}

}  // namespace
