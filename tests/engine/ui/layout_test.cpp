/*
 * Checks where anchors and layout groups put their children, using sizes small enough to work out
 * by hand. The first tests show that rectangles follow their parents at once, without a frame,
 * while layout groups arrange their children when Step runs the layout. The table-driven tests
 * change one group again and again, so each case also shows that nothing is left over from the one
 * before. The last test counts rebuilds, to show that a change does no more work than it must.
 */
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "support/canvas_test.h"

namespace {

using namespace Ui;
using Fit = ContentSizeFitter::Fit;
using RectTransformTest = CanvasTest;

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhileInactiveToo) {
    SceneObject& panel = Area(root, {0, 0, 200, 100});
    panel.SetActive(false);
    // The margins take 30 from the width and 5 from the height of the panel, so at 200 by 100 the
    // filler is 170 by 95.
    SceneObject& filler = AddRect(panel).Stretch({.left = 10, .right = 20, .top = 5}).Object();
    SceneObject& corner = AddRect(filler).Place({1, 1}, {-2, -3}, {30, 10}).Object();
    EXPECT_EQ(OnScreen(filler), Rect(10, 0, 170, 95));
    RectOf(panel).SetSize({300, 200});
    EXPECT_EQ(OnScreen(filler), Rect(10, 0, 270, 195));
    // The filler's upper-right corner is now at (280, 195). The offset moves the child's own
    // corner to (278, 192), and its size of 30 by 10 gives (248, 182).
    EXPECT_EQ(OnScreen(corner), Rect(248, 182, 30, 10));
}

TEST_F(RectTransformTest, LocalAndAnchoredPositionsAreOneThing) {
    SceneObject& panel = Area(root, {0, 0, 200, 100});
    RectTransform& child = AddRect(panel);
    EXPECT_EQ(ScreenCenterOf(child.Object()), Vec2(100, 50));
    child.Place({1, 0}, {-10, 5}, {20, 20});
    // The anchor is the panel's lower-right corner, so x is 200 - 10 = 190.
    EXPECT_EQ(child.Object().LocalPosition(), Vec3(190, 5, 0));
    child.Object().SetLocalPosition({150, 7, 3});
    // Written the other way round, 150 - 200 = -50. The depth has no part in the anchored
    // position, but it must survive the resize below.
    EXPECT_EQ(child.AnchoredPosition(), Vec2(-50, 7));
    RectOf(panel).SetSize(HORIZONTAL, 300);
    EXPECT_EQ(child.Object().LocalPosition(), Vec3(250, 7, 3));

    const Rect before = OnScreen(child.Object());
    child.Object().SetParent(root, SceneObject::Keep::WorldPose);
    EXPECT_EQ(OnScreen(child.Object()), before);
    // The anchor now refers to the root, which is 320 wide: 250 - 320 = -70.
    EXPECT_EQ(child.AnchoredPosition(), Vec2(-70, 7));
}

class LayoutTest : public CanvasTest {
public:
    SceneObject& panel = Area(root, {0, 0, 300, 100});
};

TEST_F(LayoutTest, ARowSharesItsWidth) {
    auto& row = panel.AddComponent<HorizontalLayoutGroup>();
    row.SetPadding({.left = 10, .right = 20, .top = 4});
    row.SetSpacing(10);
    row.SetChildAlignment(TextAnchor::MiddleRight);
    row.SetChildForceExpandHeight(false);
    SceneObject &first = panel.AddChild(), &second = panel.AddChild();
    first.AddComponent<LayoutElement>().SetMinSize({20, 0}).SetPreferredSize({100, 40});
    second.AddComponent<LayoutElement>().SetMinSize({60, 96});
    // Its huge minimum would spoil every case if the row did not leave it out.
    panel.AddChild().AddComponent<LayoutElement>().SetMinSize({500, 500}).SetIgnoreLayout(true);

    struct Case {
        float width;
        bool expand;
        Rect first, second;
    };
    for (const Case& each :
         {Case{300, true, {10, 28, 150, 40}, {170, 0, 110, 96}}, Case{300, false, {110, 28, 100, 40}, {220, 0, 60, 96}},
          Case{160, false, {10, 28, 60, 40}, {80, 0, 60, 96}}, Case{50, true, {10, 28, 20, 40}, {40, 0, 60, 96}}}) {
        RectOf(panel).SetSize(HORIZONTAL, each.width);
        row.SetChildForceExpandWidth(each.expand);
        Step();
        EXPECT_EQ(OnScreen(first), each.first) << each.width;
        EXPECT_EQ(OnScreen(second), each.second) << each.width;
    }
}

TEST_F(LayoutTest, AGridFillsFromItsCornerAndSkipsHiddenChildren) {
    using Corner = GridLayoutGroup::Corner;
    using Constraint = GridLayoutGroup::Constraint;
    RectOf(panel).SetSize(HORIZONTAL, 70);
    panel.AddComponent<ContentSizeFitter>(Fit::Unconstrained, Fit::PreferredSize);
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({20, 10});
    grid.SetSpacing({5, 2});
    // The second child is hidden and must leave no gap, so the last of the six takes the fifth
    // cell.
    for (int i = 0; i < 6; ++i) AddRect(panel).Object().SetActive(i != 1);

    struct Case {
        Constraint constraint;
        Axis axis;
        Corner corner;
        float height;
        Vec2 last;
    };
    // Three cells of 20 with gaps of 5 fit into 70, so five cells make two rows, 2 * 10 + 2 = 22
    // high. Two columns make three rows and 34. From the lower right the fifth cell is in the top
    // row, at x 25. Filled downwards in two rows, it opens the third column, at x 50.
    for (const Case& each : {Case{Constraint::Flexible, HORIZONTAL, Corner::UpperLeft, 22, {25, 0}},
                             Case{Constraint::FixedColumnCount, HORIZONTAL, Corner::UpperLeft, 34, {0, 0}},
                             Case{Constraint::FixedColumnCount, HORIZONTAL, Corner::LowerRight, 34, {25, 24}},
                             Case{Constraint::FixedRowCount, VERTICAL, Corner::UpperLeft, 22, {50, 12}}}) {
        grid.SetConstraint(each.constraint);
        grid.SetStartAxis(each.axis);
        grid.SetStartCorner(each.corner);
        Step();
        EXPECT_EQ(RectOf(panel).Size().y, each.height);
        EXPECT_EQ(OnScreen(panel.Child(5)), Rect(each.last.x, each.last.y, 20, 10));
    }
}

TEST_F(LayoutTest, ATextResizesTheGroupsOverItInOneRebuildAndNoOthers) {
    // This group has nothing to do with the text, and would raise the count if it were rebuilt as
    // well.
    Area(root, {0, 0, 50, 50}).AddComponent<VerticalLayoutGroup>();
    panel.AddComponent<VerticalLayoutGroup>();
    panel.AddComponent<ContentSizeFitter>(Fit::Unconstrained, Fit::PreferredSize);
    SceneObject& row = panel.AddChild();
    row.AddComponent<HorizontalLayoutGroup>();
    auto& label = row.AddChild().AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText("Once");
    Step();
    EXPECT_NEAR(RectOf(panel).Size().y, 24, 1);

    // Taken after the first layout, so that only the rebuilds caused by the new text count.
    const int64_t rebuilds = Service<LayoutQueue>().Rebuilds();
    label.SetText("Once upon a time there lived a small grey owl");
    Step();
    // The longer text wraps to a second line, which has to pass through the row and the panel to
    // the fitter within a single step.
    EXPECT_NEAR(RectOf(panel).Size().y, 48, 1);
    Step(3);
    EXPECT_EQ(Service<LayoutQueue>().Rebuilds(), rebuilds + 1);
}

}  // namespace
