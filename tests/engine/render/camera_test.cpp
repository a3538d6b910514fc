/*
 * Puts coloured quads before one or several cameras and compares the pixels of the frame. Drawn()
 * draws a new frame before it reads, while PixelAt() and AreaOf() look at the last one, so a
 * changed setting shows only after Drawn() or Step().
 */
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_capture.h"
#include "render_test.h"

namespace {

using namespace Colors;

class CameraTest : public RenderTest {};

TEST_F(CameraTest, CamerasDrawTheirLayersByDepthAndClearAsAsked) {
    AddQuad(WHOLE, RED);
    AddQuad({0, 0, 10, 10}, GREEN).Object().SetLayer(9);
    // A mask has one bit for each layer: 1 is layer 0, and 1 << 9 is layer 9.
    camera.cullingMask = 1;
    Camera& popup = AddCamera();
    popup.cullingMask = 1 << 9;
    popup.clear = CameraClear::Nothing;
    popup.depth = 1;
    EXPECT_THAT(Drawn({5, 5}), IsColor(GREEN));
    EXPECT_THAT(PixelAt(CENTER), IsColor(RED));
    // Now the popup draws first, and the other camera's red covers its green.
    popup.depth = -1;
    EXPECT_THAT(Drawn({5, 5}), IsColor(RED));

    camera.depth = -2;
    popup.clear = CameraClear::Color;
    popup.background = BLUE;
    // The viewport is in fractions of the screen: half of 320 and a quarter of 240 give 160 by 60
    // pixels, and the clear stays within them.
    popup.viewport = {0.5f, 0, 0.5f, 0.25f};
    Step();
    EXPECT_EQ(AreaOf(BLUE), (Rect{160, 0, 160, 60}));
}

TEST_F(CameraTest, DepthLastsFromCameraToCameraUnlessItIsCleared) {
    AddQuad(WHOLE, RED, Material::Create("Engine/Opaque"));
    // At z = 10 the green quad is behind the red one, so it shows only when the depth left by the
    // first camera is cleared.
    AddQuad(WHOLE, GREEN, sprite, 10).Object().SetLayer(1);
    camera.cullingMask = 1;
    Camera& second = AddCamera();
    second.cullingMask = 2;
    second.clear = CameraClear::Nothing;
    EXPECT_THAT(Drawn(), IsColor(RED));
    second.clear = CameraClear::Depth;
    EXPECT_THAT(Drawn(), IsColor(GREEN));
}

TEST_F(CameraTest, ConversionsAgreeWithWhatIsDrawn) {
    const Vec3 point{190, 100, 60};
    AddQuad({point.x - 3, point.y - 3, 6, 6}, RED, sprite, point.z);
    camera.Object().SetLocalEuler({10, -5, 30});
    camera.Object().SetLocalScale(Vec3(3));
    camera.viewport = {0.25f, 0.1f, 0.75f, 0.8f};
    for (bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        Step();
        // The z of the screen point carries the depth, without which the way back to the world
        // would be ambiguous.
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_THAT(AreaOf(RED).Center(), Near(Vec2(screen), 1));
        EXPECT_THAT(camera.ScreenToWorldPoint(screen), Near(point));
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), Near(point));
    }
}

TEST_F(CameraTest, NonsenseSettingsDrawNothingAndDoNoHarm) {
    AddQuad({0, 0, 10, 10}, RED);
    AddQuad(WHOLE, GREEN).Object().SetPosition(Vec3(NAN));
    EXPECT_THAT(Drawn({5, 5}), IsColor(RED));
    // None of these sizes gives a usable projection, so only black is left.
    for (float size : {0.0f, NAN, INFINITY}) {
        camera.orthographicSize = size;
        EXPECT_THAT(Drawn({5, 5}), IsColor(BLACK));
    }
    camera.viewport = {NAN, 2, -1, INFINITY};
    EXPECT_THAT(Drawn({5, 5}), IsColor(BLACK));
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneSoMarked) {
    // The fixture's own camera is there, but not marked.
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& main = AddCamera();
    main.isMain = true;
    EXPECT_EQ(Camera::Main(), &main);
    main.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ARenderTextureHoldsThePictureUprightAndOpaque) {
    // A tenth of the screen each way, so the quad of 160 by 120 becomes 16 by 12 in the texture.
    const auto texture = std::make_shared<RenderTexture>(IntVec2(32, 24));
    AddQuad({0, 0, 160, 120}, RED.WithAlpha(0.5f)).Object().SetLayer(1);
    Camera& painter = AddCamera();
    // Draws before the main camera, which shows the texture in the same frame.
    painter.depth = -1;
    painter.cullingMask = 2;
    painter.background = BLUE;
    painter.targetTexture = texture;
    camera.cullingMask = 1;
    camera.background = GREEN;
    AddQuad({0, 0, 32, 24}, WHITE, Showing(texture));
    Step();
    // Red at half strength over blue. Had the texture kept a lower alpha, the green background
    // would show through here.
    EXPECT_EQ(AreaOf({0.5f, 0, 0.5f}), (Rect{0, 0, 16, 12}));
    EXPECT_THAT(texture->Read().At(30, 20), IsColor(BLUE));
}

TEST_F(CameraTest, APortraitScreenIsCentredAndCapturedAlone) {
    Screen::SetPortrait(true);
    camera.background = BLUE;
    AddQuad({0, 0, 160, 120}, RED);
    Step();
    const Bitmap shot = FramePixels();
    const TexturePtr texture = CaptureScreenTexture();
    EXPECT_EQ(shot.Size(), IntVec2(180, 240));
    // A portrait screen of 180 by 240 shows the world from x = 70 to 250, so 90 of the quad's 160
    // units remain.
    EXPECT_EQ(AreaOf(RED), (Rect{0, 0, 90, 120}));

    // No frame is drawn in between. The same pixels are now read across the full width, where the
    // portrait picture starts at (320 - 180) / 2 = 70.
    Screen::SetPortrait(false);
    EXPECT_EQ(AreaOf(BLUE), (Rect{70, 0, 180, 240})) << "the same frame, now with the bars beside it";
    // Green hides the original scene, so the red found below can only come from the captured
    // texture.
    AddQuad(WHOLE, GREEN).SetSortingOrder(1);
    AddQuad({0, 0, 180, 240}, WHITE, Showing(texture)).SetSortingOrder(2);
    Step();
    EXPECT_EQ(AreaOf(RED), (Rect{0, 0, 90, 120}));
}

TEST_F(CameraTest, ThePictureFollowsTheWindowsSize) {
    AddQuad({160, 120, 160, 120}, RED);
    Step();
    Service<Window>().Resize({800, 480});
    Step();
    // The height doubles and sets the scale to 2. The middle of the world stays in the middle of
    // the window, at (400, 240), and the extra width shows more of the world.
    EXPECT_EQ(AreaOf(RED), (Rect{400, 240, 320, 240}));
}

}  // namespace
