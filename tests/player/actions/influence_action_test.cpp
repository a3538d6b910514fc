/*
 * Drives an influence action in its two forms: a wheel that a finger spins and whose angle scrubs
 * a linked transform, and a ground whose taps send a walker to the touched point. PlaySpin builds
 * and starts the first form, after which tests either drag with screen points or write to the
 * rotator directly. The action logs its Start when the finger goes down or taps, not when it is
 * invoked. Stopping it must return all it took: the collider, the rotator and the hold on the
 * camera rig.
 */
#include "player/actions/touch/influence_action.h"

#include "action_test.h"
#include "player/actions/touch/influence_rotator.h"
#include "player/camera_rig.h"
#include "player/components/mesh_component.h"
#include "touch_camera.h"

namespace {

using namespace BookPlayer;
using Strings = std::vector<std::string>;

class InfluenceActionTest : public ActionTest {
protected:
    static constexpr int WHEEL = 10, WALKER = 11;

    Vec2 ScreenOf(Vec3 world) const { return Vec2(camera.WorldToScreenPoint(world)); }
    // The angle is in degrees and grows anticlockwise as the camera sees it, so a quarter turn
    // reads 90.
    float Angle() const { return NodeById(WHEEL).Object().LocalEuler().z; }
    InfluenceRotator& Rotator() const { return *NodeById(WHEEL).Object().GetComponent<InfluenceRotator>(); }

    /// A wheel at the middle that spins with `keys`, and a transform that its angle scrubs: the walker from (0, 0)
    /// up to (0, 4).
    void PlaySpin(Table keys) {
        // The link hands each update of the wheel to transform 2, which is never started: the
        // angle alone moves the walker.
        keys.Set("object", WHEEL);
        keys.Set("relations", List{Link("Update", 2)});
        Play({Probed(Action("Influence", 1, keys), {"Start", "Stop"}), Action("Transform", 2,
                                                                              {{"objects", List{WALKER}},
                                                                               {"transform_type", "position"},
                                                                               {"target_vector", Vec3(0, 4, 0)},
                                                                               {"time", 1.0f}})},
             {Shape(WHEEL), Table{{"id", WALKER}}});
        Invoke(1, "Start");
    }

    Camera& camera = TouchCamera::Make();
};

TEST_F(InfluenceActionTest, TheWheelsAngleScrubsTheLinkedAnimationThereAndBack) {
    PlaySpin(Table::New());
    const SceneObject& walker = NodeById(WALKER).Object();
    // Half a turn plays the animation forwards and the other half plays it back. 90 of 180 degrees
    // is half of four units, so 2; 270 is 90 past the half turn and gives 2 again; 45 gives 1.
    for (const auto [angle, height] : {std::pair{90.0f, 2.0f}, {180.0f, 4.0f}, {270.0f, 2.0f}, {45.0f, 1.0f}}) {
        NodeById(WHEEL).Object().SetLocalEuler({0, 0, angle});
        Step();
        EXPECT_NEAR(walker.LocalPosition().y, height, 1e-3f) << angle << " degrees";
    }
}

TEST_F(InfluenceActionTest, AFingerTurnsTheWheelAndTheWheelCoastsToRest) {
    PlaySpin({{"friction", 0.9f}, {"max_velocity", 1.0f}, {"min_for_stop", 0.01f}});
    // The rig has to exist before the press, since pressing the wheel raises its freeze count and
    // releasing lowers it.
    PageCameraRig& rig = SceneObject::Create("Rig").AddComponent<PageCameraRig>();
    Press(ScreenOf({0.3f, 0, 0}));
    EXPECT_EQ(Fired(), Strings{"1:Start"});
    EXPECT_EQ(rig.freezeMoveByHand, 1);
    // Out along the x axis, which begins the drag, then a quarter turn anticlockwise, seen from the camera.
    MoveTo(ScreenOf({0.9f, 0, 0}));
    // Six moves of 15 degrees each add up to the quarter turn, at a steady 0.9 units from the hub.
    // The tolerance of 8 degrees is about half a move.
    for (int step = 1; step <= 6; ++step) {
        const float turn = PI / 2 * static_cast<float>(step) / 6;
        MoveTo(ScreenOf({0.9f * std::cos(turn), 0.9f * std::sin(turn), 0}));
    }
    EXPECT_NEAR(Angle(), 90, 8);
    Release();
    EXPECT_EQ(rig.freezeMoveByHand, 0);
    const float released = Angle();
    Step(3);
    EXPECT_GT(Angle(), released) << "it keeps turning the way the finger went";
    Strings stopped;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Fired empties the log at each call, so the words are gathered here or the check
            // after the wait would find nothing.
            for (const std::string& word : Fired()) stopped.push_back(word);
            return !stopped.empty();
        },
        5s));
    EXPECT_EQ(stopped, Strings{"1:Stop"});
    const float rest = Angle();
    // After Stop the wheel must lie still, not creep on at some small speed.
    Step(10);
    EXPECT_FLOAT_EQ(Angle(), rest);
}

TEST_F(InfluenceActionTest, FrictionAndTheBoundsShapeAFreeSpin) {
    struct Case {
        float friction, minVelocity, maxVelocity, minForStop, released;
        float afterOneFrame;
        bool stops;
    };
    // Each frame multiplies the speed by the friction and then bounds its size. With friction 1 a
    // speed of 0.5 stays 0.5 and is cut to the maximum of 0.2; with 0.5 a speed of -0.4 becomes
    // -0.2. Friction 0 halts the wheel in one frame, but it reports Stop only in the second case,
    // where min_for_stop is above zero.
    for (const Case& c : {Case{0, 0, 1, 0, 0.5f, 0, false}, Case{0, 0, 1, 0.1f, 0.5f, 0, true},
                          Case{1, 0, 0.2f, 0, 0.5f, 0.2f, false}, Case{0.5f, 0.1f, 1, 0.1f, -0.4f, -0.2f, false}}) {
        PlaySpin({{"friction", c.friction},
                  {"min_velocity", c.minVelocity},
                  {"max_velocity", c.maxVelocity},
                  {"min_for_stop", c.minForStop}});
        InfluenceRotator& rotator = Rotator();
        // Written straight into the rotator, these two values give a free spin of exactly known
        // speed, which a simulated finger could not.
        rotator.angularVelocity = c.released;
        rotator.dragged = true;
        Step();
        EXPECT_NEAR(rotator.angularVelocity, c.afterOneFrame, 1e-5f) << c.friction << ", " << c.released;
        Step(30);
        EXPECT_EQ(Fired() == Strings{"1:Stop"}, c.stops) << c.friction << ", " << c.minForStop;
        // In the last case the speed halves from -0.2 to -0.1 and would go on to -0.05, but the
        // minimum holds it at -0.1. The sign survives the bound, and a speed equal to min_for_stop
        // does not stop the wheel.
        if (c.minVelocity > 0) EXPECT_FLOAT_EQ(rotator.angularVelocity, -c.minVelocity);
        Invoke(1, "Stop");
        // Empties the log, so that a Stop from this case is not counted in the next.
        Fired();
    }
}

TEST_F(InfluenceActionTest, ATurnInAFrameOfNoTimeLeavesTheSpinFinite) {
    PlaySpin({{"friction", 0.9f}, {"max_velocity", 1.0f}});
    Press(ScreenOf({0.3f, 0, 0}));
    MoveTo(ScreenOf({0.9f, 0, 0}));
    MoveTo(ScreenOf({0, 0.9f, 0}));
    const float velocity = Rotator().angularVelocity;
    // The move is queued by hand so that the frame which handles it can last no time at all. Speed
    // is angle over time, and dividing by zero would give an infinite or undefined value.
    Service<Input>().Queue(Input::PointerMove{ScreenOf({-0.9f, 0, 0})});
    StepBy(0s);
    // The finger still turns the wheel; only the speed, which needs time, is left as it was.
    EXPECT_NEAR(Angle(), 180, 1);
    EXPECT_EQ(Rotator().angularVelocity, velocity);
    Release();
    Step(3);
    // A speed that is not finite would spread to the angle within these frames.
    EXPECT_TRUE(std::isfinite(Angle()));
}

TEST_F(InfluenceActionTest, StoppingTakesTheWheelAwayAndGivesTheViewBack) {
    PlaySpin(Table::New());
    PageCameraRig& rig = SceneObject::Create("Rig").AddComponent<PageCameraRig>();
    EXPECT_EQ(NodeById(WHEEL).meshComponent->ColliderReferenceCount(), 1);
    Press(ScreenOf({0.5f, 0, 0}));
    // The finger is still down here, so Stop itself must give the view back without waiting for
    // the release.
    Invoke(1, "Stop");
    EXPECT_EQ(rig.freezeMoveByHand, 0);
    EXPECT_EQ(NodeById(WHEEL).meshComponent->ColliderReferenceCount(), 0);
    // Asked for directly, because Rotator() dereferences the component and this one must be gone.
    EXPECT_EQ(NodeById(WHEEL).Object().GetComponent<InfluenceRotator>(), nullptr);
    Release();
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Stop"}));
}

TEST_F(InfluenceActionTest, ATapSendsTheWalkerThereAtItsSpeedFacingTheWay) {
    // The ground takes the id of the wheel and is a flat mesh of 12 by 8 units, large enough to
    // contain both tapped points.
    const Table ground{
        {"id", WHEEL},
        {"components",
         Table{{"mesh", Table{{"width", 12.0f}, {"height", 8.0f}, {"indices", List{IntArray{0, 1, 2, 0, 2, 3}}}}}}}};
    Play({Probed(Action("Influence", 1,
                        {{"object", WHEEL},
                         {"influence_type", "move"},
                         {"max_velocity", 2.0f},
                         {"relations", List{Link("Update", 2)}}}),
                 {"Start"}),
          Probed(Action("Transform", 2, {{"objects", List{WALKER}}, {"transform_type", "position"}, {"time", 1.0f}}),
                 {"Start", "Complete"})},
         {ground, Table{{"id", WALKER}, {"position", Vec3(4, 0, 0)}}});
    Invoke(1, "Start");
    const SceneObject& walker = NodeById(WALKER).Object();
    Tap(ScreenOf({-2, 0, 0}));
    // The tap starts the action and, through its Update link, the transform that walks.
    EXPECT_EQ(Fired(), (Strings{"1:Start", "2:Start"}));
    // Walking towards smaller x leaves the walker unturned; the later tap to its right turns it by
    // 180 degrees.
    EXPECT_NEAR(walker.LocalEuler().y, 0, 1e-3f);
    // The speed decides how long the walk takes, not the one second in the transform's record: 6
    // units at 2 a second need 3 seconds. After 1.5 of them the walker has gone 3 units, from 4 to
    // 1, and 1.6 more carry it past the end.
    Run(1.5s);
    EXPECT_NEAR(walker.Position().x, 1, 0.1f) << "six units at two a second";
    Run(1.6s);
    EXPECT_EQ(Fired(), Strings{"2:Complete"});
    EXPECT_THAT(walker.Position(), Near(Vec3(-2, 0, 0), 0.01f));
    Tap(ScreenOf({2, 1, 0}));
    EXPECT_NEAR(walker.LocalEuler().y, 180, 1e-3f);
    Invoke(1, "Stop");
    EXPECT_EQ(NodeById(WHEEL).meshComponent->ColliderReferenceCount(), 0);
}

}  // namespace
