/*
 * Checks how a camera action moves, zooms and turns a page's camera node, and how it holds the
 * book's rig meanwhile. PlayWithCamera plays the actions first and then fits the node with a
 * camera, so it must run before an action is invoked. Time passes only through Run and Step, which
 * lets a test look at a glide midway. The rig tests swap the page's own camera for the rig and
 * watch its cameraMoving count, which a move raises by one and gives back when it ends.
 */
#include "action_test.h"
#include "player/camera_rig.h"
#include "player/components/camera_component.h"
#include "player/player.h"

namespace {

using namespace BookPlayer;
using Components::CameraComponent;
using Strings = std::vector<std::string>;

class CameraActionTest : public ActionTest {
protected:
    static constexpr int CAMERA = 20;

    /// A camera action on the camera node.
    static Table Glide(int id, float time, Table keys = nullptr) {
        // No keys means a null table, so a new one is made to have something to set the object and
        // time in.
        Table record = keys ? keys : Table::New();
        record.Set("object", CAMERA);
        record.Set("time", time);
        return Action("Camera", id, record);
    }

    /// Plays `actions` on a page whose camera node stands at (0, 0, -10), and gives the node its camera.
    CameraComponent& PlayWithCamera(List actions, const char* projection = "orthographic") {
        // Play makes the node, so the camera can only be added afterwards. The links between node,
        // player and component are then set by hand, and the projection is in place before
        // Initialize runs.
        Play(std::move(actions), {Table{{"id", CAMERA}, {"position", Vec3(0, 0, -10)}}});
        Node& node = NodeById(CAMERA);
        node.player = &player;
        auto& camera = node.Object().AddComponent<CameraComponent>();
        camera.node = node;
        camera.data = {{"projection", projection}};
        camera.Initialize();
        node.cameraComponent = camera;
        camera.Reset();
        return camera;
    }

    Vec3 CameraPosition() const { return NodeById(CAMERA).Object().LocalPosition(); }

    Player& player = SceneObject::Create("Player").AddComponent<Player>();
};

TEST_F(CameraActionTest, GlidesZoomAndPositionAtTheCamerasOwnDepthThenCompletes) {
    CameraComponent& camera = PlayWithCamera(
        {Probed(Glide(1, 1, {{"target_zoom", 2.0f}, {"target_vector", Vec3(4, 2, 5)}}), {"Start", "Complete"})});
    Invoke(1, "Start");
    EXPECT_EQ(Fired(), Strings{"1:Start"});
    Run(0.5s);
    // Half of the way from (0, 0) to (4, 2) is (2, 1), and half of the zoom from 1 to 2 is 1.5.
    // The depth stays at -10 although the target names 5. The tolerances allow for the length of a
    // frame.
    EXPECT_THAT(CameraPosition(), Near(Vec3(2, 1, -10), 0.15f));
    EXPECT_NEAR(camera.Zoom(), 1.5f, 0.05f);
    EXPECT_NEAR(camera.renderCamera->orthographicSize, 1.5f * CameraComponent::DEFAULT_ZOOM, 0.75f);
    Run(0.6s);
    EXPECT_EQ(Fired(), Strings{"1:Complete"});
    EXPECT_THAT(CameraPosition(), Near(Vec3(4, 2, -10)));
    EXPECT_FLOAT_EQ(camera.renderCamera->orthographicSize, 2 * CameraComponent::DEFAULT_ZOOM);
}

TEST_F(CameraActionTest, AMoveOfNoTimeJumpsAndCompletesWithinItsStart) {
    CameraComponent& camera = PlayWithCamera(
        {Probed(Glide(1, 0, {{"target_zoom", 0.5f}, {"target_vector", Vec3(-3, 1, 0)}}), {"Start", "Complete"})});
    Invoke(1, "Start");
    // No frame runs between the invocation and this check, so both words must have fired within
    // the call.
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete"}));
    EXPECT_THAT(CameraPosition(), Near(Vec3(-3, 1, -10)));
    EXPECT_FLOAT_EQ(camera.Zoom(), 0.5f);
}

TEST_F(CameraActionTest, ASecondMoveCutsTheFirstOffAndStartsFromWhereTheCameraStands) {
    CameraComponent& camera =
        PlayWithCamera({Probed(Glide(1, 1, {{"target_zoom", 3.0f}, {"target_vector", Vec3(10, 0, 0)}}), {"Complete"}),
                        Probed(Glide(2, 1, {{"target_zoom", 1.0f}, {"target_vector", Vec3(0, 0, 0)}}), {"Complete"})});
    Invoke(1, "Start");
    Run(0.5s);
    // About x = 5 and zoom 2, midway to the first target. One step into the second move the camera
    // must still be close to this, neither back at its start nor at a target.
    const Vec3 halfway = CameraPosition();
    const float zoom = camera.Zoom();
    Invoke(2, "Start");
    Step();
    EXPECT_THAT(CameraPosition(), Near(halfway, 0.2f));
    EXPECT_NEAR(camera.Zoom(), zoom, 0.05f);
    Run(1.1s);
    // The first move would have ended during this run, so its missing completion shows that it was
    // cut off.
    EXPECT_EQ(Fired(), Strings{"2:Complete"});
    EXPECT_THAT(CameraPosition(), Near(Vec3(0, 0, -10)));
}

TEST_F(CameraActionTest, AMoveStartedUnderAPopupWaitsForItToClose) {
    PlayWithCamera({Probed(Glide(1, 1, {{"target_vector", Vec3(4, 0, 0)}}), {"Complete"})});
    scene->SetPaused(true);
    Invoke(1, "Start");
    // Twice the length of the move: had its time gone on under the pause, it would have arrived.
    Run(2s);
    EXPECT_THAT(CameraPosition(), Near(Vec3(0, 0, -10)));
    scene->SetPaused(false);
    Run(1.1s);
    EXPECT_EQ(Fired(), Strings{"1:Complete"});
    EXPECT_THAT(CameraPosition(), Near(Vec3(4, 0, -10)));
}

TEST_F(CameraActionTest, AMoveStoppedByItsOwnStartStaysWhereItWas) {
    Table record = Glide(1, 0.5f, {{"target_vector", Vec3(4, 0, 0)}});
    // This link stands before the probes that Probed adds, so the stop takes effect, and is noted,
    // before the probe on Start.
    record.Set("relations", List{Link("Start", 1, "Stop")});
    PlayWithCamera({Probed(record, {"Start", "Stop", "Complete"})});
    Invoke(1, "Start");
    Run(1s);
    EXPECT_EQ(Fired(), (Strings{"1:Stop", "1:Start"}));
    EXPECT_THAT(CameraPosition(), Near(Vec3(0, 0, -10)));
}

TEST_F(CameraActionTest, WithoutACameraOnlyStartFires) {
    // The first action points at a quad without a camera, the second names no object. With a time
    // of 0, a completion would already show right after the invocation.
    Play({Probed(Action("Camera", 1, {{"object", 30}, {"time", 0}}), {"Start", "Complete"}),
          Probed(Action("Camera", 2, {{"time", 0}}), {"Start", "Complete"})},
         {Quad(30)});
    Invoke(1, "Start");
    Invoke(2, "Start");
    EXPECT_EQ(Fired(), (Strings{"1:Start", "2:Start"}));
}

/// A perspective camera of a 3D book's page has no camera of its own: the book's rig draws for it.
class RigCameraTest : public CameraActionTest {
protected:
    CameraComponent& PlayRigCamera(List actions) {
        CameraComponent& camera = PlayWithCamera(std::move(actions), "perspective");
        // The component stays on the node and only the object with its render camera goes, so the
        // rig tests read the node and the rig and leave renderCamera alone.
        camera.renderCamera->Object().Destroy();
        return camera;
    }

    PageCameraRig& rig = SceneObject::Create("Rig").AddComponent<PageCameraRig>();
};

TEST_F(RigCameraTest, APerspectiveMoveHoldsTheRigMovingAndTurnsTheCamera) {
    PlayRigCamera(
        {Probed(Glide(1, 1, {{"target_vector", Vec3(0, 3, 0)}, {"target_rotation", Vec3(-20, 0, 0)}}), {"Complete"})});
    Invoke(1, "Start");
    EXPECT_EQ(rig.cameraMoving, 1);
    Run(1.1s);
    EXPECT_EQ(Fired(), Strings{"1:Complete"});
    EXPECT_EQ(rig.cameraMoving, 0);
    const SceneObject& node = NodeById(CAMERA).Object();
    // The x angle changes sign on its way from the book to the node: -20 in the record becomes 20
    // here.
    EXPECT_THAT(node.LocalEuler(), Near(Vec3(20, 0, 0), 0.01f));
    // The rig glides toward the camera node's pose.
    EXPECT_THAT(rig.targetPosition, Near(Vec3(0, 3, -10)));
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(rig.targetRotation, node.Rotation()), 1, 1e-4f);
}

TEST_F(RigCameraTest, EveryWayAMoveEndsLowersTheRigOnce) {
    PlayRigCamera({Glide(1, 1), Glide(2, 1)});
    Invoke(1, "Start");
    Invoke(1, "Start");
    // A restart must give back the first hold before it takes a new one, or the count would be 2
    // and one stop could not bring it down to 0.
    EXPECT_EQ(rig.cameraMoving, 1);
    Invoke(2, "Start");
    EXPECT_EQ(rig.cameraMoving, 1) << "the second action cuts the first off";
    Invoke(2, "Stop");
    EXPECT_EQ(rig.cameraMoving, 0);
    // The count is shared with other holders, so a move may only take away its own one. Clearing
    // the count to 0 would end their holds as well.
    rig.cameraMoving = 3;  // the rig's own view moves
    Invoke(1, "Start");
    ActionById(1).ResetAction();
    EXPECT_EQ(rig.cameraMoving, 3);
}

TEST_F(RigCameraTest, AMoveStartedAgainFromItsOwnCompletionKeepsTheRigHeld) {
    Table again = Glide(1, 1);
    again.Set("relations", List{Link("Complete", 1)});
    PlayRigCamera({again});
    Invoke(1, "Start");
    Run(1.1s);
    // The first move ended at 1 s and its completion started the next. Lowering the count after
    // that start would wrongly free the rig.
    EXPECT_EQ(rig.cameraMoving, 1) << "the next move runs";
    Invoke(1, "Stop");
    EXPECT_EQ(rig.cameraMoving, 0);
}

TEST_F(RigCameraTest, AnOrthographicCameraLeavesTheRigAndItsRotationAlone) {
    PlayWithCamera({Glide(1, 0, {{"target_rotation", Vec3(0, 0, 30)}})});
    Invoke(1, "Start");
    EXPECT_EQ(rig.cameraMoving, 0);
    // The turn of 30 degrees is ignored, although a time of 0 would have applied it at once.
    EXPECT_THAT(NodeById(CAMERA).Object().LocalEuler(), Near(Vec3(0, 0, 0)));
}

}  // namespace
