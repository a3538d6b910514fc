/*
 * Sends a node, the bee, along a route made of the curve paths of other nodes, and checks its
 * place, its heading and the events on the way. PlayRoute adds the bee and the paths to the keys a
 * test cares about and plays the scene; the test then starts action 1 and samples the bee as time
 * runs. A new call to Play within a test sets up a fresh scene.
 */
#include "player/actions/motion/path_action.h"

#include "action_test.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int BEE = 5, ALONG_X = 6, UP_Y = 7, PLAIN = 8;
/// The node lags its tween by a frame or two.
constexpr float NEAR_ENOUGH = 0.15f;

/// A node with a curve path through `points`, at `position`.
Table Path(int id, List points, Vec3 position = {0, 0, 0}) {
    // The points are relative to the node, so moving the node moves its whole path.
    return {{"id", id}, {"position", position}, {"components", Table{{"curvepath", Table{{"vertexes", points}}}}}};
}

class PathActionTest : public ActionTest {
protected:
    /// A bee, a path of 4 along x from the origin and a path of 6 up from its end, and one path action over both.
    void PlayRoute(Table keys, Vec3 secondPathAt = {0, 0, 0}) {
        keys.Set("object", BEE);
        // PLAIN has no path and stands first, so the route must pass over it and still join the
        // other two, 4 + 6 = 10 units in all.
        keys.Set("objects", List{PLAIN, ALONG_X, UP_Y});
        Play({Probed(Action("Path", 1, keys), {"Start", "Reverse", "Repeat", "Complete", "Stop"})},
             {Quad(BEE, {-5, -5, 0}), Path(ALONG_X, List{Vec3(0, 0, 0), Vec3(4, 0, 0)}),
              Path(UP_Y, List{Vec3(0, 0, 0), Vec3(0, 6, 0)}, secondPathAt), Quad(PLAIN)});
    }
    Vec3 BeeAt() const { return NodeById(BEE).Object().Position(); }
};

TEST_F(PathActionTest, TwoPathsAreOneRouteTravelledAtAnEvenPace) {
    PlayRoute({{"time", 5}, {"is_local", false}}, {4, 0, 0});
    NodeById(BEE).SetLocalRotation({0, 0, 30});
    const Quat turned = NodeById(BEE).Object().Rotation();
    Invoke(1, "Start");
    // Ten units in 5 s are 2 a second: 4 after 2 s, and 6 after 3 s, which is 2 up the second
    // path. The second Start in between must not send the bee back.
    Run(2s);
    EXPECT_THAT(BeeAt(), Near(Vec3(4, 0, 0), NEAR_ENOUGH)) << "exactly at the end of the first path";
    Invoke(1, "Start");
    Run(1s);
    EXPECT_THAT(BeeAt(), Near(Vec3(4, 2, 0), NEAR_ENOUGH)) << "two units into the second";
    EXPECT_EQ(NodeById(BEE).Object().Rotation(), turned) << "without is_local the bee keeps its rotation";
    Run(2.1s);
    EXPECT_THAT(BeeAt(), Near(Vec3(4, 6, 0), 1e-4f));
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete"}));
}

TEST_F(PathActionTest, TheNodeTurnsToHeadAlongTheRouteAndFacesItInA3DScene) {
    PlayRoute({{"time", 5}, {"ease_type", "easeIn"}, {"ease_function", "Power1"}}, {4, 0, 0});
    Invoke(1, "Start");
    // Power1 squares the share of the time: 0.4 becomes 0.16, or 1.6 of the 10 units. After 4 s it
    // is 0.64, or 6.4 units, on the path that leads up.
    Run(2s);
    // Eased in, two fifths of the time cover a sixth of the way.
    EXPECT_THAT(BeeAt(), Near(Vec3(1.6f, 0, 0), NEAR_ENOUGH));
    EXPECT_THAT(NodeById(BEE).Object().Up(), Near(Vec3(1, 0, 0), 1e-4f));
    Run(2s);
    EXPECT_THAT(NodeById(BEE).Object().Up(), Near(Vec3(0, 1, 0), 1e-4f));

    // The page type has to be set before the scene is played. In 3D it is the node's forward axis
    // that follows the route, not its up axis.
    pageType = "scene3d";
    PlayRoute({{"time", 5}});
    Invoke(1, "Start");
    Run(1s);
    EXPECT_THAT(NodeById(BEE).Object().Forward(), Near(Vec3(1, 0, 0), 1e-4f));
}

TEST_F(PathActionTest, APingPongGoesThereAndBackAndALoopRepeatsUntilStopped) {
    PlayRoute({{"time", 2}, {"ping_pong", true}, {"is_local", false}});
    Invoke(1, "Start");
    // The time is that of one way: there after 2 s, back after 4. The second path now begins at
    // the origin, so the far end is (0, 6, 0).
    Run(2s);
    EXPECT_THAT(BeeAt(), Near(Vec3(0, 6, 0), NEAR_ENOUGH));
    Run(2.1s);
    EXPECT_THAT(BeeAt(), Near(Vec3(0, 0, 0), 1e-4f));
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Reverse", "1:Complete"}));

    PlayRoute({{"time", 1}, {"loop", true}});
    Invoke(1, "Start");
    // Repeats fall at 1 s and 2 s; stopping between two of them keeps the count certain.
    Run(2.5s);
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Repeat", "1:Repeat"}));
    scene->SetPaused(true);
    const Vec3 held = BeeAt();
    Run(1s);
    EXPECT_EQ(BeeAt(), held);
    Invoke(1, "Stop");
    scene->SetPaused(false);
    Run(1s);
    EXPECT_EQ(BeeAt(), held) << "the bee stays where it was stopped";
    EXPECT_EQ(Fired(), Strings{"1:Stop"});
}

TEST_F(PathActionTest, ARouteStoppedByItsOwnStartStaysStopped) {
    PlayRoute({{"time", 1}, {"relations", List{Link("Start", 1, "Stop")}}});
    Invoke(1, "Start");
    Run(1.5s);
    EXPECT_EQ(Fired(), (Strings{"1:Stop", "1:Start"}));
    // The bee has not even been put at the start of the route, which is the origin.
    EXPECT_THAT(BeeAt(), Near(Vec3(-5, -5, 0)));
}

TEST_F(PathActionTest, ARouteWithoutPathsOrWithoutANodeDoesNothing) {
    Play({Probed(Action("Path", 1, {{"object", BEE}, {"objects", List{PLAIN, 99}}, {"time", 1}}), {"Start"}),
          Probed(Action("Path", 2, {{"objects", List{ALONG_X}}, {"time", 1}}), {"Start"})},
         {Quad(BEE), Quad(PLAIN), Path(ALONG_X, List{Vec3(0, 0, 0), Vec3(4, 0, 0)})});
    // Action 1 has a node but no path, as 99 does not exist; action 2 has a path but no node.
    // Neither so much as fires "Start".
    Invoke(1, "Start");
    Invoke(2, "Start");
    Run(1.1s);
    EXPECT_EQ(Fired(), Strings{});
    EXPECT_EQ(BeeAt(), Vec3(0, 0, 0));
}

}  // namespace
