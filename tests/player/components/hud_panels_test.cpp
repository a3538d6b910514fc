/*
 * Tests the panels of a HUD: drawers that slide between two positions, a toggle panel that shows
 * and hides its children, and the links that let one drawer move other panels. The project is
 * built from plain tables without a book file, and the panel components are added to its nodes by
 * hand. Tests call the panels directly, run the frames of the animation and read positions and
 * opacities from the nodes.
 */
#include "player/components/panels/panel_movement.h"
#include "player/components/panels/panel_toggle.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/engine_test.h"
#include "tween/tween.h"

namespace {

using namespace BookPlayer;
using Misc::PanelMovement;
using Misc::PanelToggle;

Table Quad(int id, Vec3 position = {}, List nodes = nullptr) {
    Table node{
        {"id", id}, {"position", position}, {"components", Table{{"mesh", Table{{"width", 2.0f}, {"height", 2.0f}}}}}};
    // A leaf gets no "nodes" entry at all, since a null list is skipped.
    if (nodes) node.Set("nodes", nodes);
    return node;
}

/// A HUD with two drawers (10 and 11) and a toggle panel (20) whose children 21 and 22 are authored away from it.
class HudPanelsTest : public EngineTest {
protected:
    HudPanelsTest() {
        BaseBehaviour& root = SceneObject::Create("Root").AddComponent<BaseBehaviour>();
        project = root.CreateChild<Project>(
            Table{{"uuid", "book"},
                  {"scenes", List{Table{{"id", 1},
                                        {"type", "hud"},
                                        {"nodes", List{Quad(10), Quad(11),
                                                       Quad(20, {}, {Quad(21, {4, 0, 0}), Quad(22, {0, 3, 0})})}}}}}});
        hud = project->hudScene;
        hud->Object().SetActive(true);
        first = &AddDrawer(10, {0, 100, 0});
        second = &AddDrawer(11, {50, 0, 0});
        toggle = &project->FindNode(20)->Object().AddComponent<PanelToggle>();
        // The component was added before it knew its node. Switching it off and on after Attach
        // makes it go through enabling again, this time with the node known.
        toggle->Attach(*project->FindNode(20));
        toggle->SetEnabled(false);
        toggle->SetEnabled(true);
        Step();
    }

    // The authored position counts as closed and `movement` is an offset from it. Both ends are
    // set before Attach, so the panel knows its travel by the time it joins the HUD.
    PanelMovement& AddDrawer(int id, Vec3 movement) {
        Node& node = *project->FindNode(id);
        auto& drawer = node.Object().AddComponent<PanelMovement>();
        drawer.closedPosition = node.Object().LocalPosition();
        drawer.openPosition = drawer.closedPosition + movement;
        drawer.Attach(node);
        return drawer;
    }

    Vec3 At(int id) { return project->FindNode(id)->Object().LocalPosition(); }
    float OpacityOf(int id) { return project->FindNode(id)->Opacity(); }

    Ref<Project> project;
    Ref<Scene> hud;
    PanelMovement *first = nullptr, *second = nullptr;
    PanelToggle* toggle = nullptr;
};

TEST_F(HudPanelsTest, ADrawerSlidesOpenEasingOutAndClosesOnTheNextToggle) {
    ASSERT_TRUE(hud->hudPanels);
    // The two drawers and the toggle panel are listed. The children 21 and 22 are plain nodes and
    // do not count.
    EXPECT_EQ(hud->hudPanels->size(), 3u);
    first->Toggle();
    EXPECT_TRUE(first->Visible());
    Run(0.25s);
    EXPECT_GT(At(10).y, 80);  // past the middle at half time: it slows towards the end
    EXPECT_LT(At(10).y, 100);
    Run(0.3s);
    EXPECT_THAT(At(10), Near(Vec3(0, 100, 0)));

    first->Toggle();
    EXPECT_FALSE(first->Visible());
    // The slide takes just over half a second at most, so 0.6 seconds is enough for it to end.
    Run(0.6s);
    EXPECT_THAT(At(10), Near(Vec3(0, 0, 0)));
}

TEST_F(HudPanelsTest, ATogglePanelBringsItsChildrenOutFromTheMiddle) {
    EXPECT_EQ(OpacityOf(21), 0);
    toggle->type = PanelToggle::Type::MoveFromCenter;
    // The new type takes effect on enabling, so the panel is switched off and on again once it is
    // set.
    toggle->SetEnabled(false);
    toggle->SetEnabled(true);
    // Child 21 is authored at x = 4 and waits at the panel's middle while the panel is hidden.
    EXPECT_THAT(At(21), Near(Vec3(0, 0, 0)));

    toggle->Show();
    Run(0.3s);
    EXPECT_THAT(At(21), Near(Vec3(4, 0, 0)));
    EXPECT_THAT(At(22), Near(Vec3(0, 3, 0)));
    EXPECT_EQ(OpacityOf(21), 1);
    EXPECT_EQ(OpacityOf(22), 1);

    toggle->Hide();
    Run(0.3s);
    EXPECT_THAT(At(22), Near(Vec3(0, 0, 0)));
    EXPECT_EQ(OpacityOf(22), 0);
}

TEST_F(HudPanelsTest, LinkedPanelsFollowTheDrawersShareOfItsTravel) {
    first->linkedPanelIds = {20, 11};
    first->SetProgress(0.5f);
    first->UpdateLinkedPanels();  // half way along is a quarter of the squared travel
    EXPECT_FALSE(toggle->Visible());
    // Progress 0.5 squared is 0.25, and 0.25 of drawer 11's travel of 50 is 12.5. The toggle panel
    // has no part-way state and stays hidden at that share.
    EXPECT_THAT(At(11), Near(Vec3(12.5f, 0, 0)));

    // 0.75 squared is 0.5625, which is enough to show the toggle panel where 0.25 was not.
    first->SetProgress(0.75f);
    first->UpdateLinkedPanels();
    EXPECT_TRUE(toggle->Visible());

    // Hiding the leading drawer takes its linked panels along, so neither the toggle panel nor
    // drawer 11 is hidden by a call of its own.
    first->HidePanel();
    Run(0.6s);
    EXPECT_FALSE(toggle->Visible());
    EXPECT_FALSE(second->Visible());
    EXPECT_THAT(At(11), Near(Vec3(0, 0, 0)));
}

TEST_F(HudPanelsTest, ACycleOfLinkedDrawersIsCutOffWithOneLine) {
    // Each drawer names the other, so showing drawer 10 reaches 11 and then comes back to 10. The
    // chain has to stop there, or the two would call each other without end.
    first->linkedPanelIds = {11};
    second->linkedPanelIds = {10};
    first->ShowPanel();
    EXPECT_EQ(Logged("linked panels lead back to"), 1);
    EXPECT_TRUE(first->Visible());
    EXPECT_TRUE(second->Visible());
    Run(0.6s);
    EXPECT_THAT(At(11), Near(Vec3(50, 0, 0)));

    second->HidePanel();
    // The count runs on from the line logged above: this second pass round the cycle, started from
    // the other drawer, adds one more.
    EXPECT_EQ(Logged("linked panels lead back to"), 2);
    EXPECT_FALSE(first->Visible());
}

TEST_F(HudPanelsTest, HidingTheHudsPanelsClosesEveryOneAndADisabledPanelLeavesTheList) {
    first->ShowPanel();
    toggle->Show();
    Run(0.6s);
    hud->HideHUDPanels();
    // Read before another frame runs: the panels close by an animation under this tag and do not
    // jump shut.
    EXPECT_TRUE(Tween::IsRunning({"hud-panel"}));
    Run(0.6s);
    EXPECT_FALSE(first->Visible());
    EXPECT_FALSE(toggle->Visible());
    EXPECT_THAT(At(10), Near(Vec3(0, 0, 0)));
    EXPECT_EQ(OpacityOf(21), 0);

    // Disabling takes drawer 11 out of the list and leaves drawer 10 and the toggle panel.
    second->SetEnabled(false);
    EXPECT_EQ(hud->hudPanels->size(), 2u);
}

}  // namespace
