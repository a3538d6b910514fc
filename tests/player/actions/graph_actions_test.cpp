/*
 * Plays small graphs of linked actions and checks the order in which they report, along with what
 * they leave on meshes, materials and colliders. Play builds the scene from records, Invoke calls
 * a method by name, and Fired returns and empties the log of probed words. Tests that need a
 * finger turn a world point into a screen point with ScreenOf and the fixture's camera.
 */
#include "action_test.h"
#include "engine/render/packaged_art.h"
#include "player/actions/scene/choose_color_action.h"
#include "player/components/mesh_component.h"
#include "player/player.h"
#include "player/store_binding.h"
#include "touch_camera.h"

namespace {

using namespace BookPlayer;
using Actions::ChooseColorAction;
using Strings = std::vector<std::string>;

class GraphActionsTest : public ActionTest {
protected:
    /// Where a world point shows on the screen.
    Vec2 ScreenOf(Vec3 world) const { return Vec2(camera.WorldToScreenPoint(world)); }

    Camera& camera = TouchCamera::Make();
};

TEST_F(GraphActionsTest, AnOrderedSequenceStepsErrsAndStartsOver) {
    // No action has the id 77, and the sequence must pass over it: three steps are enough to
    // complete.
    Play({Action("Timer", 1), Action("Timer", 2), Action("Timer", 3),
          Probed(Action("InteractionSequence", 9, {{"sequence_actions", List{1, 2, 3, 77}}}),
                 {"Start", "Step", "Error", "Complete", "Stop"})});
    // The sequence has not started, so this timer does not count as its first step.
    Invoke(1, "Start");
    EXPECT_EQ(Fired(), Strings{});
    Invoke(9, "Start");
    Invoke(1, "Start");
    // After timer 1 the sequence waits for timer 2, so timer 3 is an error.
    Invoke(3, "Start");
    EXPECT_EQ(Fired(), (Strings{"9:Start", "9:Step", "9:Error"}));
    // Three steps follow this start, which shows that it forgets the step made before the error
    // and counts from timer 1 again.
    Invoke(9, "Start");
    for (int id : {1, 2, 3}) Invoke(id, "Start");
    EXPECT_EQ(Fired(), (Strings{"9:Start", "9:Step", "9:Step", "9:Step", "9:Complete"}));
    // The hooks stay after completion: a watched action that completes again is a wrong step.
    Invoke(2, "Start");
    EXPECT_EQ(Fired(), (Strings{"9:Error"}));
    // Stop takes the hooks away, so the next timer brings neither a step nor an error.
    Invoke(9, "Stop");
    Invoke(1, "Start");
    EXPECT_EQ(Fired(), (Strings{"9:Stop"}));
}

TEST_F(GraphActionsTest, AnUnorderedSequenceTakesAnyOrderButNotTheSameStepTwice) {
    // A record may carry an empty list of child actions, which is no list of watched actions.
    for (const Value& children : {Value(), Value(List::New())}) {
        SCOPED_TRACE(children.Is<List>() ? "an empty child list" : "no child list");
        Table sequence = Action("InteractionSequence", 9, {{"sequence_actions", List{1, 2}}, {"unordered", true}});
        if (children.Is<List>()) sequence.Set("actions", children);
        Play({Action("Timer", 1), Action("Timer", 2), Probed(sequence, {"Step", "Error", "Complete"})});
        Invoke(9, "Start");
        Invoke(2, "Start");
        Invoke(2, "Start");
        Invoke(2, "Start");
        Invoke(1, "Start");
        // An unordered sequence logs no Step, though the word is probed. The two repeats of timer
        // 2 give a single Error between them, and the sequence can still complete when timer 1
        // comes.
        EXPECT_EQ(Fired(), (Strings{"9:Error", "9:Complete"}));
    }
}

TEST_F(GraphActionsTest, ASequenceThatWatchesItselfAndItsGroupWakesAndResetsOnce) {
    // The sequence watches itself, the group that holds it and the timer beside it. Waking and
    // resetting follow both children and watched actions, so without a guard this ring would never
    // end.
    const List inside{Probed(Action("Timer", 1, {{"time", 1}}), {"Complete"}),
                      Probed(Action("InteractionSequence", 9, {{"sequence_actions", List{9, 5, 1}}}), {"Start"})};
    Play({Action("Group", 5, {{"actions", inside}})});
    Invoke(9, "Start");
    // The timer needs one second and is reset before that, so the two seconds run later would log
    // 1:Complete if it were still going.
    Invoke(1, "Start");
    EXPECT_EQ(Fired(), Strings{"9:Start"});
    scene->Reset();
    scene->AwakeActions();
    // The reset reached the timer through the group and through the sequence, and stopped it.
    Run(2s);
    EXPECT_EQ(Fired(), Strings{});
    EXPECT_TRUE(project->FindAction(5));
}

TEST_F(GraphActionsTest, RenderOrderMovesEveryMeshAndCompletesAtOnce) {
    // Node 12 has no mesh and must be passed over without stopping the action from completing.
    // Action 2 names no objects, so it starts and never completes.
    Play({Probed(Action("RenderOrder", 1, {{"value", 5}, {"objects", List{10, 11, 12}}}), {"Start", "Complete"}),
          Probed(Action("RenderOrder", 2, {{"value", 5}}), {"Start", "Complete"})},
         {Quad(10), Quad(11), Table{{"id", 12}}});
    Invoke(1, "Start");
    Invoke(2, "Start");
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete", "2:Start"}));
    for (int id : {10, 11}) {
        EXPECT_EQ(NodeById(id).meshComponent->renderOrder, 5);
        EXPECT_EQ(NodeById(id).meshComponent->RendererSortingOrder(), 5);
    }
}

TEST_F(GraphActionsTest, ALinkOpensItsTrimmedAddressAtEveryTapUntilStopped) {
    Play({Probed(Action("Url", 1, {{"object", 10}, {"url", "  https://example.org/owl \n"}}),
                 {"Start", "Complete", "Stop"})},
         {Shape(10)});
    // The binding, its listener and the player must be in place before the first tap, because the
    // tap is what sends the address out.
    PlayerStoreBinding& binding = SceneObject::Create().AddComponent<PlayerStoreBinding>();
    std::vector<std::string> opened;
    binding.onOpenUrl.Add(Unowned([&](const std::string& url) { opened.push_back(url); }));
    // The link reaches the store through the player; a page under test has a bare one.
    Player& player = SceneObject::Create().AddComponent<Player>();
    player.playerStoreBinding = &binding;
    ActionById(1).player = &player;
    // This start only arms the link and logs nothing. The Start and the Complete in the log come
    // from the taps, one pair for each.
    Invoke(1, "Start");
    Tap(ScreenOf({0, 0, 0}));
    Tap(ScreenOf({0.5f, 0.5f, 0}));
    EXPECT_EQ(opened, (Strings{"https://example.org/owl", "https://example.org/owl"}));
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete", "1:Start", "1:Complete"}));
    Invoke(1, "Stop");
    // Stop must give back the collider it held. With the count at zero the last tap finds nothing
    // to hit, so no address and no Complete follow.
    EXPECT_EQ(NodeById(10).meshComponent->ColliderReferenceCount(), 0);
    Tap(ScreenOf({0, 0, 0}));
    EXPECT_EQ(Fired(), (Strings{"1:Stop"}));
}

TEST_F(GraphActionsTest, ColouringTakesItsPatternFromTheApplicationThatDraws) {
    for (const bool restarted : {false, true}) {
        // The second round runs in a restarted application, so a texture kept from the first one
        // would no longer equal what PackagedTexture returns. Play has to come after the restart
        // to build its scene there.
        if (restarted) Restart({320, 240});
        Play({Action("SetColor", 1, {{"objects", List{10}}})}, {Shape(10, {0, 0, 0})});
        // SetColor is never started here, so the pattern must be on the material as soon as the
        // scene has been played.
        const Material& material = *NodeById(10).meshComponent->MaterialsClone()[0];
        EXPECT_EQ(material.GetTexture(PropertyId("_AnimationTex")), PackagedTexture("Textures/coloring_animation2"))
            << restarted;
    }
}

TEST_F(GraphActionsTest, ColouringPaintsFromEachShapesOwnColour) {
    const Table fillAll = Action("SetColor", 2, {{"objects", List{10, 11}}, {"fillAll", true}});
    Play({Probed(Action("SetColor", 1, {{"objects", List{10}}}), {"Start", "Complete"}), fillAll,
          Action("ChooseColor", 3, {{"color", Color32(255, 0, 0, 255)}})},
         {Shape(10, {-2, 0, 0}), Shape(11, {2, 0, 0})});
    const PropertyId color("_Color"), old("_OldColor"), transition("_Transition");
    // Both references are taken once and read after each tap, so this relies on MaterialsClone
    // handing out the materials that the colouring paints, not fresh copies.
    const Material& left = *NodeById(10).meshComponent->MaterialsClone()[0];
    const Material& right = *NodeById(11).meshComponent->MaterialsClone()[0];
    EXPECT_EQ(left.GetShader().Name(), "BookPlayer/Coloring");
    // The selected colour is shared by the colouring actions and reached by reference, so the test
    // sets its own starting value and does not rely on what was there before.
    ChooseColorAction::SelectedColor() = Colors::WHITE;
    Invoke(1, "Start");
    Tap(ScreenOf({-2, 0, 0}));
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete"}));
    EXPECT_EQ(left.GetColor(color), Color(1, 1, 1, 1));
    Invoke(3, "Start");
    Tap(ScreenOf({-2, 0, 0}));
    // A tap sets the new colour at once and then blends: _OldColor holds what the shape had,
    // _Color what it gets, and _Transition climbs to 1 within the half second below.
    EXPECT_LT(left.GetFloat(transition), 1);
    Run(0.5s);
    EXPECT_EQ(left.GetFloat(transition), 1);
    EXPECT_EQ(left.GetColor(old), Color(1, 1, 1, 1));
    EXPECT_EQ(left.GetColor(color), Color(1, 0, 0, 1));
    Invoke(1, "Stop");
    ChooseColorAction::SelectedColor() = Color32(0, 0, 255, 255);
    Invoke(2, "Start");
    // With fillAll a tap on the right shape paints the left one too. Each must blend from its own
    // colour, the left from red and the right from white, so one old colour for both would fail
    // here.
    Tap(ScreenOf({2, 0, 0}));
    Run(0.5s);
    EXPECT_EQ(left.GetColor(old), Color(1, 0, 0, 1));
    EXPECT_EQ(right.GetColor(old), Color(1, 1, 1, 1));
    EXPECT_EQ(right.GetColor(color), Color(0, 0, 1, 1));
}

TEST_F(GraphActionsTest, AnIntersectionReportsEnterStayAndExit) {
    Play({Probed(Action("Intersection", 1, {{"object", 10}, {"objects", List{11}}}), {"Enter", "State", "Exit"})},
         {Quad(10, {-5, 0, 0}), Quad(11, {0, 0, 0})});
    Invoke(1, "Start");
    SceneObject& ball = NodeById(10).Object();
    // One unit from the centre of the other quad the two overlap; at -5 and at 5 they do not.
    ball.SetLocalPosition({-1, 0, 0});
    Run(0.1s);
    ball.SetLocalPosition({5, 0, 0});
    Run(0.1s);
    const Strings fired = Fired();
    ASSERT_GE(fired.size(), 3u);
    EXPECT_EQ(fired.front(), "1:Enter");
    EXPECT_EQ(fired.back(), "1:Exit");
    // Taking the first and last words away must leave only State, so Enter and Exit can each occur
    // once however many frames the overlap lasts.
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "1:State"), static_cast<long>(fired.size()) - 2);
    Invoke(1, "Stop");
    // The ball is back inside the other quad, but a stopped action must not report it.
    ball.SetLocalPosition({0, 0, 0});
    Run(0.1s);
    EXPECT_EQ(Fired(), Strings{});
}

TEST_F(GraphActionsTest, ABallDraggedIntoTheBasketEntersItAndLeavesWhenItGlidesBack) {
    // The drag wants the ball at (5, 5), far from the basket at the middle, so letting go over the
    // basket counts as a miss and the ball returns in 0.2 seconds.
    Play({Action("Drag", 2, {{"objects", List{10}}, {"target_vector", Vec3(5, 5, 0)}, {"time", 0.2f}}),
          Probed(Action("Intersection", 1, {{"object", 10}, {"objects", List{11}}}), {"Enter", "Exit"})},
         {Shape(10, {-5, 0, 0}), Shape(11, {0, 0, 0})});
    Invoke(1, "Start");
    Invoke(2, "Start");
    Press(ScreenOf({-5, 0, 0}));
    MoveTo(ScreenOf({0, 0, 0}), 8);
    Run(0.1s);
    EXPECT_EQ(Fired(), Strings{"1:Enter"});
    // Dropped out of the drag's reach, the ball glides back to where it lay and so out of the basket.
    Release();
    Run(0.5s);
    EXPECT_EQ(Fired(), Strings{"1:Exit"});
}

TEST_F(GraphActionsTest, MazeActionsRelayTheBoardOnlyWhileStarted) {
    Play({Probed(Action("MazeOnCollision", 1), {"Start", "In", "Out"}), Probed(Action("MazeOnSolve", 2), {"In"}),
          Probed(Action("MazeToggleCollision", 3), {"Start", "Stop"})});
    // Before Start a call to In is swallowed, whether it comes from the board or by name.
    Invoke(1, "In");
    Invoke(2, "In");
    EXPECT_EQ(Fired(), Strings{});
    Invoke(1, "Start");
    Invoke(2, "Start");
    ActionById(1).In();
    ActionById(1).Out();
    ActionById(2).In();
    // Stop is not among the words probed for action 1, so it leaves no trace in the log. What
    // shows that it worked is the In after it, which must not be relayed.
    Invoke(1, "Stop");
    ActionById(1).In();
    Invoke(3, "Start");
    Invoke(3, "Stop");
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:In", "1:Out", "2:In", "3:Start", "3:Stop"}));
}

}  // namespace
