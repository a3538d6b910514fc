/*
 * Drives the camera rig of the 3D book through its views, its tilt and its hand rotation, on
 * simulated time and input. A view change moves the wrapper and counts in cameraMoving until it
 * ends. In the front view, device acceleration and drags change the view's angles, which the tests
 * read separately from the target the finger sets. The tests on tilt and drags therefore go
 * through ToFront first, so that no glide is still running when the input begins.
 */
#include "player/transitions/flipbook/camera_control.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "player/render/layers.h"
#include "support/engine_test.h"
#include "tween/tween.h"

namespace {

using FlipBook::CameraControl;
using FlipBook::CameraView;

// The rig must reproduce these poses: the top one is nearly overhead, while the front one is about
// half as high and some 66 units further back.
constexpr Vec3 TOP_POSITION{0, 71.7f, -2.9f}, FRONT_POSITION{0, 35.4f, -69.2f};
constexpr Vec3 FRONT_LOOK_AT{0, 11.2f, -2.4f};

/// The rig alone, as the book's template nests it: wrapper, rotator, camera.
class CameraControlTest : public EngineTest {
protected:
    CameraControlTest() : EngineTest({400, 300}) {
        SceneObject::Create("Rig").BuildChild("Control", [this](SceneObject& object) {
            rig = &object.AddComponent<CameraControl>();
            SceneObject& wrapper = object.AddChild("Wrapper");
            SceneObject& rotator = wrapper.AddChild("Rotator");
            SceneObject& camera = rotator.AddChild("Camera");
            rig->cameraWrapper = wrapper;
            rig->rotator = rotator;
            rig->cameraTransform = camera;
            rig->rayCamera = camera.AddComponent<Camera>();
        });
    }

    Vec3 WrapperPosition() const { return rig->cameraWrapper->Position(); }
    Vec3 ViewAngles() const { return rig->cameraRotaion; }

    /// Glides to the front view and waits for the glide to end.
    void ToFront() {
        rig->SetCameraView(CameraView::Front);
        // The glide lasts one second; the extra 0.2 makes sure that it has ended.
        Run(1.2s);
    }

    CameraControl* rig = nullptr;
};

TEST_F(CameraControlTest, TheRigWakesLookingDownOnTheBookAtOnce) {
    EXPECT_EQ(rig->GetCameraView(), CameraView::Top);
    EXPECT_THAT(WrapperPosition(), Near(TOP_POSITION, 1e-3f));
    EXPECT_EQ(rig->cameraMoving, 0);
    EXPECT_THAT(rig->cameraWrapper->Forward(), Near(Vec3(0, -1, 0), 1e-3f));
    // Looking straight down, the forward direction alone leaves the roll open, so the up direction
    // is checked too.
    EXPECT_THAT(rig->cameraWrapper->Up(), Near(Vec3(0, 0, 1), 1e-3f)) << "the table's far side at the top";
    EXPECT_TRUE(rig->rayCamera->sortsOrthographically);
    EXPECT_EQ(BookPlayer::PageCameraRig::Active(), rig);

    rig->SetCameraView(CameraView::Top);
    EXPECT_EQ(rig->cameraMoving, 0) << "the same view again starts no move";
    // The counter could be right with a stray animation left behind, so the running tweens are
    // counted as well.
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(CameraControlTest, ChangingTheViewGlidesForASecondAndHoldsTheMovingCounterMeanwhile) {
    rig->SetCameraView(CameraView::Front);
    EXPECT_EQ(rig->cameraMoving, 1);
    Run(0.5s);
    const Vec3 halfway = WrapperPosition();
    // Halfway the wrapper has to be clear of both ends by at least a unit, which rules out a jump
    // to the goal as well as a late start.
    EXPECT_GT(halfway.y, FRONT_POSITION.y + 1);
    EXPECT_LT(halfway.z, TOP_POSITION.z - 1);
    EXPECT_EQ(rig->cameraMoving, 1);
    // Together with the first half second this makes 1.1 seconds, just past the end of the glide.
    Run(0.6s);
    EXPECT_EQ(rig->cameraMoving, 0);
    EXPECT_THAT(WrapperPosition(), Near(FRONT_POSITION, 1e-3f));
    EXPECT_THAT(rig->cameraWrapper->Forward(), Near(Normalized(FRONT_LOOK_AT - FRONT_POSITION), 1e-3f));
    EXPECT_FLOAT_EQ(rig->accelerationValue, 1);
    EXPECT_THAT(rig->targetPosition, Near(rig->cameraTransform->Position(), 1e-3f))
        << "the page camera's pose follows the move";
}

TEST_F(CameraControlTest, DisablingTheRigStopsItsMoveAndTheViewAskedForAgainIsReached) {
    rig->SetCameraView(CameraView::Front);
    Run(0.3s);
    rig->SetEnabled(false);
    EXPECT_EQ(rig->cameraMoving, 0);
    EXPECT_EQ(BookPlayer::PageCameraRig::Active(), nullptr);
    const Vec3 stopped = WrapperPosition();
    // The glide had 0.7 seconds left, so a move that was still alive would show within this
    // second.
    Run(1s);
    EXPECT_EQ(WrapperPosition(), stopped);

    rig->SetEnabled(true);
    // Asking for the current view again normally starts no move. After an interrupted glide the
    // same request has to start one, or the rig would stay stranded between the views.
    rig->SetCameraView(CameraView::Front);
    Run(1.2s);
    EXPECT_THAT(WrapperPosition(), Near(FRONT_POSITION, 1e-3f)) << "the view asked for again is reached";
    EXPECT_EQ(rig->GetCameraView(), CameraView::Front);
}

TEST_F(CameraControlTest, WhileACameraMoveRunsTheCameraGlidesTowardTheTargetPose) {
    Run(0.1s);
    const Vec3 target = rig->cameraTransform->Position() + Vec3(5, 0, 0);
    // Raising the counter by hand imitates a running move without a tween, so what happens next
    // comes from the rig's own following of the target.
    rig->cameraMoving = 1;
    rig->targetPosition = target;
    rig->targetRotation = FromEuler({0, 30, 0});
    Step();
    const float first = glm::distance(rig->cameraTransform->Position(), target);
    // The camera starts 5 units away. After one frame it must be closer than that but not yet
    // there, so it eases in instead of snapping.
    EXPECT_GT(first, 0.5f);
    EXPECT_LT(first, 5);
    Run(2s);
    EXPECT_THAT(rig->cameraTransform->Position(), Near(target, 1e-2f));
    // A quaternion and its negative are the same rotation, so the dot product may end near 1 or
    // near -1.
    EXPECT_NEAR(std::abs(glm::dot(rig->cameraTransform->Rotation(), rig->targetRotation)), 1, 1e-4f);
}

TEST_F(CameraControlTest, TheFrontViewTiltsWithTheDeviceUnlessAPopupHasTurnedTheTiltOff) {
    ToFront();
    const Vec3 resting = ViewAngles();
    Service<Input>().SetAcceleration({0, -1, 0});
    Run(3s);
    const Vec3 tilted = ViewAngles();
    EXPECT_LT(tilted.x, resting.x - 1);
    // The tilt has a floor: however long the device is held this way, the angle stays at -15 or
    // above.
    EXPECT_GE(tilted.x, -15);

    rig->accelerometerEnabled = false;
    Run(4s);
    EXPECT_EQ(rig->targetAcc, Vec3());
    EXPECT_THAT(ViewAngles(), Near(resting, 0.2f)) << "settles back to its resting angle";
}

TEST_F(CameraControlTest, ADragTurnsTheFrontViewWithinItsLimitsAndTheTurnDecaysAfterRelease) {
    Service<Ui::EventSystem>();
    ToFront();
    const Vec2 start{200, 150};
    Press(start);
    MoveTo(start + Vec2(12, 0), 3);
    // 12 of 400 pixels is 0.03 of the width, which does not yet count as a drag.
    EXPECT_EQ(rig->cameraTargetRotation, Vec3()) << "three hundredths of the width is within the threshold";
    MoveTo(start + Vec2(400, -400), 3);
    // This drag is far longer than the limits allow, so the target stops at 25 and 35 degrees.
    EXPECT_THAT(rig->cameraTargetRotation, Near(Vec3(25, 35, 0), 1e-3f));
    Run(0.5s);
    // The view itself has tighter limits than the target: with 35 degrees asked for, the turn
    // stays within 20.
    EXPECT_LE(ViewAngles().x, 11.5f + 1e-3f);
    EXPECT_LE(ViewAngles().y, 20 + 1e-3f);
    EXPECT_GT(ViewAngles().y, 15);
    Release();
    Run(2s);
    EXPECT_LT(glm::length(rig->cameraTargetRotation), 1);
}

TEST_F(CameraControlTest, AHeldGestureFreezesTheHandRotation) {
    Service<Ui::EventSystem>();
    ToFront();
    Press({200, 150});
    MoveTo({260, 150}, 3);
    const Vec3 offset = rig->cameraTargetRotation;
    EXPECT_GT(offset.y, 10);
    BookPlayer::CameraRigHold hold(BookPlayer::CameraRigHold::Counter::FreezeMoveByHand);
    hold.Hold();
    // Another 130 pixels would turn the view well beyond the first 60 if the hold did not stop it.
    MoveTo({390, 150}, 3);
    EXPECT_LE(rig->cameraTargetRotation.y, offset.y) << "stops following the finger";
}

TEST_F(CameraControlTest, APressOnTheHudStartsNoHandRotation) {
    SceneObject& hud = SceneObject::Create("HUD");
    hud.SetLayer(BookPlayer::Constants::Layer::HUD);
    hud.AddComponent<Ui::Canvas>().shortSide = 300;
    Ui::AddRect(hud, "Button").Place({0, 0}, {0, 0}, {100, 300}).Object().AddComponent<Ui::Image>();
    // A page's picture drawn over the HUD's button still leaves the button under the finger.
    SceneObject& page = SceneObject::Create("Page");
    auto& pageCanvas = page.AddComponent<Ui::Canvas>();
    pageCanvas.shortSide = 300;
    pageCanvas.SetSortingOrder(10);
    Ui::AddRect(page, "Picture").Stretch().Object().AddComponent<Ui::Image>();
    ToFront();
    // The button covers the left 100 pixels, so this press lands on it. The drag then leaves the
    // button, which shows that the place of the press decides and not where the finger goes.
    Press({50, 150});
    MoveTo({300, 150}, 3);
    EXPECT_EQ(rig->cameraTargetRotation, Vec3());
    Release();
    Press({200, 150});
    MoveTo({300, 150}, 3);
    EXPECT_GT(rig->cameraTargetRotation.y, 10) << "beside the HUD the view turns";
}

}  // namespace
