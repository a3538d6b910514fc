/*
 * Drags nodes with a simulated finger and checks when a drag action starts, completes or aborts,
 * and what it holds on to meanwhile. Invoking Start only arms the action; the Start exit fires
 * when the finger carries the node, and the drop decides between gliding to the target and gliding
 * back. World points are turned into screen points through the camera, so the finger lands on the
 * node as drawn. Arming, dragging and ending also show in the node's collider count, its sorting
 * order and the rig's freeze count.
 */
#include "player/actions/touch/drag_action.h"

#include "action_test.h"
#include "player/actions/touch/drag_and_drop.h"
#include "player/camera_rig.h"
#include "player/components/mesh_component.h"
#include "touch_camera.h"

namespace {

using namespace BookPlayer;
using Actions::DragAction;
using Strings = std::vector<std::string>;

class DragActionTest : public ActionTest {
protected:
    Vec2 ScreenOf(Vec3 world) const { return Vec2(camera.WorldToScreenPoint(world)); }
    Vec2 WorldXY(int node) const { return Vec2(NodeById(node).Object().Position()); }
    int Colliders(int node) const { return NodeById(node).meshComponent->ColliderReferenceCount(); }

    /// A drag of node 10 to (3, 0) that glides for half a second.
    static Table DragTo(int id, Table keys = nullptr) {
        Table record = keys ? keys : Table::New();
        record.Set("objects", List{10});
        // A target given in the keys wins; without one the node has to go to (3, 0, 0).
        if (!record.Has("target_vector")) record.Set("target_vector", Vec3(3, 0, 0));
        record.Set("time", 0.5f);
        return Action("Drag", id, record);
    }

    // How many OnDrag words fire depends on the frames the finger takes, so they are dropped
    // before an exact comparison.
    static Strings WithoutMoves(const Strings& fired) {
        Strings kept;
        for (const std::string& word : fired) {
            if (word.find("OnDrag") == std::string::npos) kept.push_back(word);
        }
        return kept;
    }

    Camera& camera = TouchCamera::Make();
};

TEST_F(DragActionTest, ADropInReachGlidesIntoPlaceCompletesAndDisarms) {
    Play({Probed(DragTo(1, {{"objects", List{10, 11}}}), {"Start", "OnDrag", "Complete", "Abort"})},
         {Shape(10, {-3, 0, 0}), Shape(11, {0, 3, 0})});
    Invoke(1, "Start");
    // Armed but not yet touched: the collider is there to be hit, and no exit has fired.
    EXPECT_EQ(Fired(), Strings{});
    EXPECT_EQ(Colliders(10), 1);
    // The drop is about 0.14 from the target at (3, 0), well in reach.
    Drag(ScreenOf({-3, 0, 0}), ScreenOf({2.9f, 0.1f, 0}));
    const Strings fired = Fired();
    // At least the start and one move, so that front() below has something to read.
    ASSERT_GE(fired.size(), 2u);
    EXPECT_EQ(fired.front(), "1:Start");
    EXPECT_EQ(WithoutMoves(fired), Strings{"1:Start"});
    // The node is still gliding here, and stays raised above the others until it arrives.
    EXPECT_EQ(NodeById(10).meshComponent->shiftSortingOrder, DragAction::DRAGGED_SHIFT_ORDER);
    Run(0.6s);
    EXPECT_EQ(Fired(), Strings{"1:Complete"});
    EXPECT_THAT(WorldXY(10), Near(Vec2(3, 0)));
    EXPECT_EQ(NodeById(10).meshComponent->shiftSortingOrder, 0);
    // The completed action let go of both nodes.
    EXPECT_EQ(Colliders(10), 0);
    EXPECT_EQ(Colliders(11), 0);
    Drag(ScreenOf({0, 3, 0}), ScreenOf({3, 0, 0}));
    EXPECT_EQ(Fired(), Strings{});
    EXPECT_THAT(WorldXY(11), Near(Vec2(0, 3)));
}

TEST_F(DragActionTest, ADropOutOfReachGlidesBackAndAbortsOnArrival) {
    Play({Probed(DragTo(1), {"Start", "Complete", "Abort"})}, {Shape(10, {-3, 0, 0})});
    Invoke(1, "Start");
    // From (1, 1) to the target at (3, 0) is about 2.24, too far to count.
    Drag(ScreenOf({-3, 0, 0}), ScreenOf({1, 1, 0}));
    EXPECT_EQ(Fired(), Strings{"1:Start"});
    // The glide back takes 0.5 s. At 0.3 s the node is still on its way and nothing may fire; at
    // 0.6 s it has arrived.
    Run(0.3s);
    EXPECT_EQ(Fired(), Strings{});
    Run(0.3s);
    EXPECT_EQ(Fired(), Strings{"1:Abort"});
    EXPECT_THAT(NodeById(10).Object().LocalPosition(), Near(Vec3(-3, 0, 0)));
    // Still armed: it can be tried again.
    Drag(ScreenOf({-3, 0, 0}), ScreenOf({3, 0, 0}));
    Run(0.6s);
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete"}));
}

TEST_F(DragActionTest, LeavingTheAreaEndsTheDragAtItsEdgeWhereAMissStays) {
    // A tap zone is 10 units a side at scale 1: this area runs from -2 to 2 about the middle.
    const Table zone{{"id", 30}, {"scale", Vec3(0.4f, 0.4f, 1)}, {"components", Table{{"tapzone", Table::New()}}}};
    Play({Probed(DragTo(1, {{"area_object_id", 30}}), {"Start", "Complete", "Abort"})}, {zone, Shape(10, {-1, 0, 0})});
    Invoke(1, "Start");
    Press(ScreenOf({-1, 0, 0}));
    MoveTo(ScreenOf({1.5f, 0, 0}), 5);
    EXPECT_EQ(WithoutMoves(Fired()), Strings{"1:Start"});
    MoveTo(ScreenOf({4, 1, 0}), 5);
    // The abort comes while the finger is still down, since crossing the edge ends the drag
    // without a release.
    EXPECT_EQ(Fired(), Strings{"1:Abort"});
    EXPECT_THAT(WorldXY(10), Near(Vec2(2, 0.6f), 0.2f));
    // The finger returns to the area without having lifted. The drag is over, so the node must not
    // follow.
    MoveTo(ScreenOf({-1, 0, 0}), 5);
    Release();
    Run(0.6s);
    EXPECT_EQ(Fired(), Strings{});
    EXPECT_THAT(WorldXY(10), Near(Vec2(2, 0.6f), 0.2f));
}

TEST_F(DragActionTest, ADropCountsInReachOnAFlatPageWhateverItsDepth) {
    Play({DragTo(1, {{"min_distance", 2.0f}})}, {Shape(10)});
    auto& drag = static_cast<DragAction&>(ActionById(1));
    // The target is at (3, 0, 0). With a min_distance of 2, a drop 0.9 away counts and one 1.1
    // away does not, so the value acts as a width around the target rather than a radius. The
    // depth of 7 plays no part.
    EXPECT_TRUE(drag.IsValidDropPosition({3.9f, 0, 7}));
    EXPECT_FALSE(drag.IsValidDropPosition({4.1f, 0, 0}));
    // In a 3D scene depth counts: the same x and y at a depth of 7 is now out of reach.
    scene->type = Scene::Type::Scene3D;
    EXPECT_FALSE(drag.IsValidDropPosition({3, 0, 7}));
    EXPECT_TRUE(drag.IsValidDropPosition({3, 0.9f, 0}));
}

TEST_F(DragActionTest, AFingerExactlyOnTheTargetsLineCarriesTheNodeToTheTargetsDepth) {
    // Seen from the eye, the node and the target behind it lie on one line through the middle of the screen: with no
    // near distance the finger's ray meets both directions there, exactly.
    camera.nearClip = 0;
    Play({Action("Drag", 1, {{"objects", List{10}}, {"target_vector", Vec3(0, 0, 4)}})}, {Shape(10)});
    Invoke(1, "Start");
    const Vec2 middle{160, 120};
    Press(middle);
    // The finger goes aside and comes back, so that the node is placed by a move and not just by
    // the press.
    MoveTo(middle + Vec2(30, 0), 3);
    MoveTo(middle, 3);
    const Vec3 position = NodeById(10).Object().Position();
    EXPECT_THAT(position, Near(Vec3(0, 0, 4)));
    Release();
}

TEST_F(DragActionTest, OnAFlatViewTheNodeStaysOnItsPageWhereverItIsCarried) {
    Play({DragTo(1, {{"target_vector", Vec3(3, 3, 0)}})}, {Shape(10, {-3, -2, 0})});
    Invoke(1, "Start");
    Press(ScreenOf({-3, -2, 0}));
    // The way leads up the side, through the middle and close to the target at (3, 3). Comparing
    // all three axes shows that the depth stays 0 at each stop.
    for (const Vec3 to : {Vec3(-3, 2, 0), Vec3(0, 0, 0), Vec3(2.5f, 3, 0)}) {
        MoveTo(ScreenOf(to), 4);
        EXPECT_THAT(NodeById(10).Object().Position(), Near(to, 0.05f));
    }
    Release();
}

TEST_F(DragActionTest, APausedPageTakesNoDrag) {
    Play({Probed(DragTo(1), {"Start", "OnDrag"})}, {Shape(10, {-3, 0, 0})});
    Invoke(1, "Start");
    // The action is armed before the pause, so it is the pause alone that keeps the finger from
    // taking the node.
    scene->SetPaused(true);
    Drag(ScreenOf({-3, 0, 0}), ScreenOf({0, 0, 0}));
    EXPECT_EQ(Fired(), Strings{});
    EXPECT_THAT(WorldXY(10), Near(Vec2(-3, 0)));
}

TEST_F(DragActionTest, APressHoldsTheBooksViewStillUntilTheFingerLifts) {
    PageCameraRig& rig = SceneObject::Create("Rig").AddComponent<PageCameraRig>();
    Play({DragTo(1)}, {Shape(10, {-3, 0, 0})});
    Invoke(1, "Start");
    Press(ScreenOf({-3, 0, 0}));
    // The press alone takes the hold, before the finger has moved, and the moves after it must not
    // add more.
    EXPECT_EQ(rig.freezeMoveByHand, 1);
    MoveTo(ScreenOf({0, 0, 0}), 5);
    EXPECT_EQ(rig.freezeMoveByHand, 1);
    Release();
    // The view is given back within two frames of the release, without waiting for the node's
    // glide.
    Step(2);
    EXPECT_EQ(rig.freezeMoveByHand, 0);
    // A stop while the finger is down gives the view back too.
    Press(ScreenOf({-3, 0, 0}));
    Invoke(1, "Stop");
    EXPECT_EQ(rig.freezeMoveByHand, 0);
    EXPECT_EQ(Colliders(10), 0);
    Release();
}

TEST_F(DragActionTest, OfTwoDragsOnOneNodeTheDropGoesToTheOneItSuits) {
    Play({Probed(DragTo(1), {"Start", "Complete", "Abort"}),
          Probed(DragTo(2, {{"target_vector", Vec3(0, 3, 0)}}), {"Start", "Complete", "Abort"})},
         {Shape(10, {-3, 0, 0})});
    Invoke(1, "Start");
    Invoke(2, "Start");
    Drag(ScreenOf({-3, 0, 0}), ScreenOf({0, 3, 0}));
    Run(0.6s);
    // The first action reports the start, but the drop lies on the second one's target and about
    // 4.24 from the first one's. Only the second completes, and the first does not abort.
    EXPECT_EQ(Fired(), (Strings{"1:Start", "2:Complete"}));
    EXPECT_THAT(WorldXY(10), Near(Vec2(0, 3)));
}

}  // namespace
