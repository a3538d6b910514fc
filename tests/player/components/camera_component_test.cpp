/*
 * Checks how scene cameras are set up for each kind of scene, how they follow orientation and
 * zoom, and how popups slide and fade. The fixture builds a popup canvas by hand and stores it in
 * the player, where the popup cameras find it. Scenes are then added one by one and their cameras
 * are driven directly, with frames run in between to let the animations move. Callbacks append to
 * one string, so a test sees which of them ran and in what order.
 */
#include "engine/platform/window.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "player/hud/popup_canvas.h"
#include "player/input/physics_raycaster_2d.h"
#include "player/render/layers.h"
#include "player/support/book_view.h"

namespace {

using namespace BookPlayer;
using Components::CameraComponent;
using Orientation = ScreenOrientationManager::ScreenOrientation;

class CameraComponentTest : public BookViewTest {
protected:
    CameraComponentTest() : BookViewTest({1920, 1080}) {
        SceneObject& holder = SceneObject::Create("PopupCanvas");
        auto& popupCanvas = holder.AddComponent<PopupCanvas>();
        popupCanvas.canvas = holder.AddChild("canvas").AddComponent<Ui::Canvas>();
        popupCanvas.fadeCanvas = holder.AddChild("fade").AddComponent<Ui::Canvas>();
        // The group sits on the fade canvas itself. Its alpha is what Fade() reads while a popup
        // opens or closes.
        popupCanvas.fade = popupCanvas.fadeCanvas->Object().AddComponent<Ui::CanvasGroup>();
        player.popupCanvas = popupCanvas;
    }

    // Needs a scene that has a render camera, which a popup of an augmented project has not.
    static Camera& CameraOf(const Scene& scene) { return *scene.sceneCamera->renderCamera; }
    static float Y(const Scene& scene) { return CameraOf(scene).Object().LocalPosition().y; }
    float Fade() const { return player.popupCanvas->fade->Alpha(); }

    // Text is appended, not assigned, so a callback that runs twice or too early shows up in
    // `notes`. The callback holds `this`, so it must not run after the fixture is gone.
    Callback<> Note(std::string text) {
        return Unowned([this, text] { notes += text; });
    }

    std::string notes;
};

TEST_F(CameraComponentTest, EachSceneKindDrawsItsOwnLayerAtItsOwnDepthAndSize) {
    struct Case {
        Kind kind;
        bool fullscreen;
        int layer;
        float depth, size;
        CameraClear clear;
    };
    // The two Popup rows differ in the fullscreen flag alone: it brings the size from 17.5 down to
    // 14.5 and leaves layer, depth and clearing as they are.
    for (const Case& each : std::initializer_list<Case>{
             {Kind::Scene2D, false, Constants::Layer::Default, 1, 14.5f, CameraClear::Color},
             {Kind::HUD, false, Constants::Layer::HUD, 5, 14.5f, CameraClear::Nothing},
             {Kind::HUDPopup, false, Constants::Layer::HUDPopup, 8, 15.8f, CameraClear::Nothing},
             {Kind::HUDFullScreenPopup, false, Constants::Layer::HUDFullScreenPopup, 8, 14.5f, CameraClear::Nothing},
             {Kind::Popup, false, Constants::Layer::Popup, 7, 17.5f, CameraClear::Nothing},
             {Kind::Popup, true, Constants::Layer::Popup, 7, 14.5f, CameraClear::Nothing}}) {
        const Scene& scene = AddScene(each.kind, Table{{"background", Color32{10, 20, 30, 0}}}, each.fullscreen);
        const Camera& camera = CameraOf(scene);
        SCOPED_TRACE(Scene::TypeName(each.kind));
        EXPECT_EQ(camera.Object().Layer(), each.layer);
        // The mask holds just the camera's own layer, so scenes of different layers that are open
        // together do not draw each other's objects.
        EXPECT_EQ(camera.cullingMask, Constants::Layer::Mask(each.layer));
        EXPECT_EQ(camera.depth, each.depth);
        EXPECT_EQ(camera.clear, each.clear);
        EXPECT_TRUE(camera.orthographic);
        EXPECT_FLOAT_EQ(camera.orthographicSize, each.size);
        // The scene asks for alpha 0, yet the camera's background comes out opaque.
        EXPECT_EQ(Color32(camera.background), (Color32{10, 20, 30, 255}));
        EXPECT_EQ(camera.Object().GetComponent<Misc::PhysicsRaycaster2D>()->scene.Get(), &scene);
    }
}

TEST_F(CameraComponentTest, APortraitPageWidensTheViewAndZoomAppliesAtOnce) {
    // A desktop's portrait screen is a 3:4 area of a landscape window, so the 1080 x 1920 screen takes a tall one.
    Service<Window>().Resize({1080, 1920});
    // Zoom 2 doubles the half height of 14.5 to 29, and the portrait page multiplies it by 16 / 9,
    // which gives about 51.56.
    Scene& page = AddScene(Kind::Scene2D, Table{{"orientation", "portrait"}, {"zoom", 2.0f}});
    EXPECT_EQ(orientation.Orientation(), Orientation::Portrait);
    EXPECT_NEAR(CameraOf(page).orthographicSize, 29 * 1.7777778f, 1e-3f);

    // No frame runs between this call and the check, so a glide here would fail the test. The size
    // drops to 14.5 * 16 / 9, about 25.78.
    page.sceneCamera->SetZoom(1);
    EXPECT_NEAR(CameraOf(page).orthographicSize, 14.5f * 1.7777778f, 1e-3f);
    // An active camera glides to the new size when the orientation changes.
    orientation.SetOrientation(Orientation::Landscape);
    // A quarter of a second in, the size is still on its way down from 25.78. After 0.75 seconds
    // in all it has reached 14.5.
    Run(0.25s);
    EXPECT_GT(CameraOf(page).orthographicSize, 14.5f);
    Run(0.5s);
    EXPECT_FLOAT_EQ(CameraOf(page).orthographicSize, 14.5f);

    // An orientation name that is not known gives Unknown and does not keep the Landscape set
    // before.
    AddScene(Kind::Scene2D, Table{{"orientation", "sideways"}});
    EXPECT_EQ(orientation.Orientation(), Orientation::Unknown);
}

TEST_F(CameraComponentTest, APopupCameraSlidesUpFadesInAndTellsWhenItIsOpen) {
    Scene& hudPopup = AddScene(Kind::HUDPopup);
    Scene& popup = AddScene(Kind::Popup);
    hudPopup.sceneCamera->OpenPopup(Note("hud"));
    popup.sceneCamera->OpenPopup(Note("open"));
    // Opening puts the camera at its hidden height within the call, before the first frame of the
    // slide.
    EXPECT_FLOAT_EQ(Y(popup), CameraComponent::POPUP_HIDDEN_Y);
    EXPECT_EQ(player.popupCanvas->canvas->GetCamera(), &CameraOf(popup));
    Run(0.25s);
    EXPECT_GT(Y(popup), CameraComponent::POPUP_HIDDEN_Y);
    EXPECT_LT(Y(popup), 0);
    EXPECT_GT(Fade(), 0);
    // Both slides were started in the same frame, so their heights can be compared: the HUD popup
    // is at the popup's height divided by 1.107.
    EXPECT_NEAR(Y(hudPopup), Y(popup) / 1.107f, 1e-3f);
    Run(0.3s);
    // The HUD popup's callback would have added "hud", so the exact match also shows that it has
    // not run.
    EXPECT_EQ(notes, "open");
    EXPECT_FLOAT_EQ(Y(popup), 0);
    EXPECT_FLOAT_EQ(Fade(), 1);

    // The window is 4:3 at the middle of a 16:9 screen.
    const Vec4* clip = Shader::Globals().FindVector("_PopupClipRect");
    ASSERT_TRUE(clip);
    // Half the height is 14.5 / 17.5 = 0.8285714 of the popup camera's view. Half the width is
    // 0.8285714 * (4 / 3) / (16 / 9) = 0.6214286.
    EXPECT_THAT(*clip, Near(Vec4(-0.6214286f, -0.82857144f, 0.6214286f, 0.82857144f), 1e-4f));

    popup.sceneCamera->HidePopup(Note(" hidden"));
    hudPopup.sceneCamera->HidePopup(Note(" hud"));
    Run(0.6s);
    EXPECT_EQ(notes, "open hidden");
    EXPECT_FLOAT_EQ(Y(popup), CameraComponent::POPUP_HIDDEN_Y);
    EXPECT_FLOAT_EQ(Fade(), 0);
    EXPECT_FALSE(player.popupCanvas->canvas->Object().ActiveSelf());
}

TEST_F(CameraComponentTest, AFullScreenPopupOpensAtOnceAndACameraWithoutRenderCameraCompletesAtOnce) {
    Scene& popup = AddScene(Kind::Popup, Table::New(), true);
    popup.sceneCamera->OpenPopup(Note("open"));
    // Two frames are far too short for the slide of the test above, so the popup has to be in
    // place without one.
    Step(2);
    EXPECT_EQ(notes, "open");
    EXPECT_FLOAT_EQ(Y(popup), 0);

    // The flag is set before the scene is added, and that scene's camera component then has no
    // render camera.
    project.augmented = true;
    Scene& augmented = AddScene(Kind::Popup);
    EXPECT_FALSE(augmented.sceneCamera->renderCamera);
    // Without a camera to move, the callback runs inside the call, so no frame is needed before
    // the check.
    augmented.sceneCamera->OpenPopup(Note(" at once"));
    EXPECT_EQ(notes, "open at once");
}

}  // namespace
