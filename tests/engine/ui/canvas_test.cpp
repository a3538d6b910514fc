/*
 * Builds small canvases and checks them by reading back pixels, screen rectangles, hit tests and
 * rebuild counts. A test puts boxes and labels under the fixture's root, changes a setting and
 * calls Step before it looks, because what is on the screen changes only with a drawn frame.
 * Rectangles give x, y, width and height, with y counted up from the bottom. Colours tell the
 * parts apart: AreaOf finds the bounds of a colour and CountPixels its amount.
 */
#include "support/canvas_test.h"

#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "support/pixels.h"

namespace {

using namespace Ui;
using namespace Colors;

/// Eight texels square: a red frame two texels wide around a blue middle.
TexturePtr FramedTexture() {
    Bitmap bitmap({8, 8}, RED);
    for (int i = 0; i < 16; ++i) bitmap.At(2 + i % 4, 2 + i / 4) = BLUE;
    TexturePtr texture = Texture::Create(bitmap);
    // Without blending between texels the blue middle keeps hard edges when it is enlarged, so its
    // measured bounds come out exact.
    texture->SetFilter(TextureFilter::Point);
    return texture;
}

Text& AddLabel(SceneObject& parent, Rect rect, std::string_view text) {
    auto& label = CanvasTest::Area(parent, rect).AddComponent<Text>();
    label.SetText(text);
    return label;
}

TEST_F(CanvasTest, TheShorterSideOfTheScreenSpansTheReferenceSize) {
    canvas.shortSide = Canvas::REFERENCE_SHORT_SIDE;
    // The short side of 200 pixels spans 1536 units, so 768 units cover 100 pixels. Held at the
    // upper-right corner, the square starts at x 400 - 100 = 300 and y 200 - 100 = 100.
    AddRect(root).Place({1, 1}, {}, {768, 768}).Object().AddComponent<Image>().SetColor(RED);
    Service<Window>().Resize({400, 200});
    Step();
    EXPECT_THAT(RectOf(root).Size(), Near(Vec2(3072, 1536)));
    EXPECT_EQ(AreaOf(RED), Rect(300, 100, 100, 100));
    Screen::SetPortrait(true);
    Step();
    EXPECT_FLOAT_EQ(RectOf(root).Size().x, 1536);
}

TEST_F(CanvasTest, GraphicsDrawInSiblingOrderUnlessACanvasHasItsOwn) {
    SceneObject& plain = Area(root, {0, 0, 200, 200}).AddChild();
    SceneObject& red = Box(plain, {0, 0, 50, 50}, RED);
    SceneObject& green = Box(plain, {0, 0, 50, 50}, GREEN);
    const auto shown = [&] { return Step(), PixelAt({2, 2}); };
    EXPECT_THAT(shown(), IsColor(GREEN));
    red.SetAsLastSibling();
    EXPECT_THAT(shown(), IsColor(RED));
    // With a canvas of its own green leaves the sibling order, and covers red although red is now
    // the later sibling.
    green.AddComponent<Canvas>().SetSortingOrder(1);
    EXPECT_THAT(shown(), IsColor(GREEN));
    green.Destroy();
    EXPECT_THAT(shown(), IsColor(RED));
}

TEST_F(CanvasTest, ACameraCanvasSortsAmongMeshesAndTakesThePointerWhereItShows) {
    auto& camera = SceneObject::Create().AddComponent<Camera>();
    camera.Object().SetLocalPosition({3, 1, -10});
    canvas.SetCamera(&camera);
    SceneObject& box = Box(root, {200, 20, 60, 40}, RED);
    auto& wall = SceneObject::Create().AddComponent<MeshRenderer>();
    wall.SetMesh(Mesh::Quad({-50, -50, 100, 100}, BLUE));
    wall.SetMaterial(Material::Create("Engine/Sprite"));
    // Order 2 puts the wall over the canvas, hiding red completely, until the canvas is raised to
    // 3.
    wall.SetSortingOrder(2);
    Step();
    EXPECT_EQ(CountPixels(RED), 0);
    canvas.SetSortingOrder(3);
    Step();
    EXPECT_EQ(AreaOf(RED), Rect(200, 20, 60, 40));
    EXPECT_THAT(ScreenCenterOf(box), Near(Vec2(230, 40), 0.05f));
    EXPECT_EQ(canvas.GraphicAt({201, 21}), box.GetComponent<Graphic>());
    EXPECT_EQ(canvas.GraphicAt({199, 21}), nullptr);
}

TEST_F(CanvasTest, GroupsMultiplyAndMasksIntersect) {
    SceneObject& outer = Area(root, {20, 20, 100, 100});
    SceneObject& inner = Area(outer, {50, 60, 100, 100});
    for (SceneObject* each : {&outer, &inner}) {
        each->AddComponent<RectMask>();
        each->AddComponent<CanvasGroup>().SetAlpha(0.5f);
    }
    Box(inner, {-500, -500, 1000, 1000}, RED);
    Box(root, {200, 0, 10, 10}, GREEN);
    Step();
    // The inner area starts at (70, 80) and the outer one ends at (120, 120), which leaves 50 by
    // 40 pixels. The alphas multiply to 0.5 * 0.5 = 0.25 of red over black.
    EXPECT_EQ(AreaOf({0.25f, 0, 0}), Rect(70, 80, 50, 40));
    EXPECT_EQ(CountPixels(GREEN), 100);
}

TEST_F(CanvasTest, ImagesSliceFitAndCrop) {
    Sprite sprite{{FramedTexture(), {0, 0, 1, 1}, {8, 8}}, Padding::All(2), 0.2f};
    SceneObject& box = Box(root, {0, 0, 200, 100});
    auto& image = *box.GetComponent<Image>();
    const auto middle = [&] { return Step(), AreaOf(BLUE); };
    image.SetSprite(sprite);
    // The border of 2 texels at a scale of 0.2 becomes 2 / 0.2 = 10 pixels on each side, and only
    // the middle stretches.
    EXPECT_EQ(middle(), Rect(10, 10, 180, 80));

    sprite.border = {};
    image.SetSprite(sprite);
    image.SetPreserveAspect(true);
    // Without a border the whole sprite scales to a square of 100 at the left edge of the box.
    // Blue fills texels 2 to 6 of 8, hence 25 to 75.
    EXPECT_EQ(middle(), Rect(25, 25, 50, 50));

    image.Destroy();
    auto& raw = box.AddComponent<RawImage>();
    raw.SetTexture(sprite.region.texture);
    raw.SetUvRect({0.5f, 0, 0.5f, 0.5f});
    // The UV rectangle picks texels 4 to 8 across and 0 to 4 up, each drawn 50 by 25 pixels. Blue
    // covers the first two columns and the upper two rows of them.
    EXPECT_EQ(middle(), Rect(0, 50, 100, 50));
}

TEST_F(CanvasTest, TextReadsColorTagsAndShrinksToFit) {
    Text& label = AddLabel(root, {10, 10, 300, 60}, "H <color= #ff0000>H</color>");
    Step();
    EXPECT_GT(AreaOf(RED).x, AreaOf(WHITE).Max().x);
    // The tag itself must take up no room, so the red letter stays close behind the white one.
    EXPECT_LT(AreaOf(RED).Max().x, 110);

    label.SetText("A long line of words that must be made small");
    label.SetBestFit(8, 48);
    Step();
    EXPECT_LT(label.Generated().FontSize(), 30);
    EXPECT_GE(AreaOf(WHITE).y, 10);
}

TEST_F(CanvasTest, TextStaysSharpBetweenPixelsAndThroughANewGlyphAtlas) {
    Text& label = AddLabel(root, {10, 10, 200, 60}, "Hill");
    Step();
    const int solid = CountPixels(WHITE, 0);
    // At a fractional position unsnapped glyphs would blur, and fewer pixels would be pure white
    // than in the count taken before.
    label.GetRectTransform().SetAnchoredPosition({10.4f, 10.6f});
    AddLabel(root, {400, 0, 9000, 400}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz ЖШЩЮЫ").SetFontSize(320);
    Step();
    EXPECT_GT(Service<Canvases>().GlyphVersion(), 0);
    EXPECT_NEAR(CountPixels(WHITE, 0), solid, 2);
}

TEST_F(CanvasTest, NeighboursShareADrawAndWhatIsMaskedAwayIsNotBuilt) {
    SceneObject& view = Area(root, {0, 0, 320, 95});
    view.AddComponent<RectMask>();
    for (float i = 0; i < 50; ++i) Box(view, {0, i * 20, 20, 15});
    for (float i = 0; i < 50; ++i) AddLabel(view, {30, i * 20, 200, 15}, "Owl").SetFontSize(12);
    Step(2);
    // Rows begin every 20 pixels, so only the five at 0 to 80 start within the height of 95. Their
    // five boxes share one draw and their five labels another, and together they need 10 meshes.
    EXPECT_EQ(Service<RenderSystem>().Statistics().drawCalls, 2);
    EXPECT_EQ(Service<Canvases>().MeshRebuilds(), 10);
    EXPECT_EQ(VisibleTexts().size(), 5u);
}

}  // namespace
