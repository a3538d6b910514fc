/*
 * Builds one panel with the toolkit's controls on it and checks that it draws sharply at several
 * screen sizes. For each size the engine restarts, `Build` makes the sprite, the canvas and the
 * panel, and the `Add` methods then fill the panel by way of a few shared helpers. After a second
 * of frames the test looks for some labels and counts the pixels of the scroll bar's track.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "support/engine_test.h"
#include "support/pixels.h"
#include "support/ui.h"
#include "tween/widgets/non_drawing_graphic.h"
#include "tween/widgets/scroll_rect_dots.h"
#include "tween/widgets/slider_switch.h"

namespace {

using namespace Ui;

// `BAR` is used for the scroll bar's track alone. The test counts pixels of that colour, so using
// it elsewhere would spoil the count.
constexpr Color PAPER{0.98f, 0.95f, 0.88f}, INK{0.2f, 0.16f, 0.3f}, LEAF{0.3f, 0.65f, 0.35f}, SKY{0.35f, 0.6f, 0.9f},
    TRACK{0.85f, 0.8f, 0.72f}, BAR{0.75f, 0.55f, 0.3f};

/// A white rounded rectangle whose corners keep their size when it is stretched.
Sprite RoundedSprite() {
    constexpr int SIZE = 64, RADIUS = 24;
    Bitmap bitmap({SIZE, SIZE});
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // The nearest point of the inner square from 24 to 40. Along the straight edges it
            // lies level with the pixel, so only the corners come out round.
            const Vec2 corner = glm::clamp(Vec2(x, y) + 0.5f, Vec2(RADIUS), Vec2(SIZE - RADIUS));
            // Fades over one pixel at the rim. The middle of the left edge is 23.5 from its point,
            // which gives 1; the pixel in the very corner is about 33.2 away, which gives 0.
            const float coverage = glm::clamp(RADIUS + 0.5f - glm::distance(Vec2(x, y) + 0.5f, corner), 0.0f, 1.0f);
            bitmap.At(x, y) = Color32(Colors::WHITE.WithAlpha(coverage));
        }
    }
    const TexturePtr texture = Texture::Create(bitmap);
    // Borders of 24 on each side leave a middle of 16 pixels to stretch.
    return {{texture, {0, 0, 1, 1}, Vec2(SIZE)}, Padding::All(RADIUS)};
}

/// Every control of the toolkit on one reference-sized panel, the way the store and the games dress them.
/// With SAVE_FRAMES set, each frame goes to controls-WxH.png in the test's temporary folder.
class GalleryTest : public EngineTest {
public:
    // Places a rect relative to the parent's {0, 0} corner, in the parent's units.
    SceneObject& Area(SceneObject& parent, Rect rect, std::string name = {}) {
        return AddRect(parent, std::move(name)).Place({0, 0}, rect.Min(), rect.Size()).Object();
    }
    Image& Box(SceneObject& parent, Rect rect, Color color, bool rounded = true) {
        auto& image = Area(parent, rect).AddComponent<Image>();
        // Without the sprite the box is a plain rectangle that fills its whole area, which the
        // pixel count relies on for the scroll bar.
        if (rounded) image.SetSprite(roundedSprite);
        image.SetColor(color);
        return image;
    }
    Text& Label(SceneObject& parent, std::string_view text, float size, Color color = INK) {
        auto& label = AddRect(parent).Stretch(Padding::All(8)).Object().AddComponent<Text>();
        label.SetText(text);
        label.SetFontSize(size);
        label.SetColor(color);
        label.SetAlignment(TextAnchor::MiddleCenter);
        // Lets a press pass through the text to the control that it labels.
        label.SetRaycastTarget(false);
        return label;
    }

    void Build() {
        // Has to come first, since `Box` and several `Add` methods copy or apply this sprite.
        roundedSprite = RoundedSprite();
        SceneObject& root = SceneObject::Create("Canvas");
        root.AddComponent<Canvas>();
        root.AddComponent<Image>().SetColor(PAPER);
        // Has the reference size and is centred. The `Add` methods all build on `panel`, so it
        // must be set before they run.
        panel = &AddRect(root).Place({0.5f, 0.5f}, {}, {2048, 1536}).Object();
        AddTexts();
        AddButtons();
        AddChoices();
        AddFields();
        AddPictures();
        AddDropdown();
        AddShelf();
    }

    void AddTexts() {
        // One tag has a space before its colour, and the word it colours is Cyrillic, so this
        // label tries both.
        Label(Area(*panel, {60, 1400, 900, 100}), "The <color=#D04040>owl</color> and the <color= #4060E0>ёжик</color>",
              72);
        Label(Area(*panel, {60, 1300, 900, 90}), "A long line that shrinks until it fits the space it was given", 64)
            .SetBestFit(20, 64);
    }

    void AddButtons() {
        SceneObject& row = Area(*panel, {60, 1160, 900, 110});
        // The buttons get no rects of their own; the group lays them out.
        row.AddComponent<HorizontalLayoutGroup>().SetSpacing(30);
        for (const char* name : {"Read", "Play", "Купить"}) {
            SceneObject& button = row.AddChild(name);
            button.AddComponent<Image>().SetSprite(roundedSprite);
            // The highlighted colour equals the normal one, so a pointer resting on a button does
            // not change the picture.
            button.AddComponent<Button>().SetColors({.normal = SKY, .highlighted = SKY, .pressed = INK});
            Label(button, name, 52, Colors::WHITE);
        }
    }

    void AddChoices() {
        auto& toggle = Box(*panel, {60, 1030, 90, 90}, TRACK).Object().AddComponent<Toggle>();
        // Centred in the box: 18 + 54 + 18 = 90.
        toggle.SetCheckMark(&Box(toggle.Object(), {18, 18, 54, 54}, LEAF));
        toggle.SetIsOn(true);
        Label(Area(*panel, {170, 1030, 400, 90}), "Sound on", 52).SetAlignment(TextAnchor::MiddleLeft);

        auto& slider = Box(*panel, {60, 930, 900, 40}, TRACK).Object().AddComponent<Slider>();
        // No width is given, as the slider sizes the fill by its value.
        slider.SetFillRect(&RectOf(Box(slider.Object(), {0, 0, 0, 40}, LEAF).Object()));
        // Centred on its own origin, -35 + 70 / 2 = 0, and on the bar's height, -15 + 70 / 2 = 20
        // of 40, so that it straddles the point where the slider puts it.
        slider.SetHandleRect(&RectOf(Box(slider.Object(), {-35, -15, 70, 70}, INK).Object()));
        slider.SetValue(0.6f);

        auto& sliderSwitch = Box(*panel, {60, 810, 200, 90}, TRACK).Object().AddComponent<SliderSwitch>();
        sliderSwitch.SetHandleRect(&RectOf(Area(sliderSwitch.Object(), {})));
        // An empty rect that serves as a moving point. Both images hang on it, reaching 45 to
        // either side.
        sliderSwitch.checkMark = RectOf(Area(sliderSwitch.Object(), {}));
        sliderSwitch.imgOn = Box(sliderSwitch.checkMark->Object(), {-45, 5, 90, 80}, LEAF);
        sliderSwitch.imgOff = Box(sliderSwitch.checkMark->Object(), {-45, 5, 90, 80}, INK);
        sliderSwitch.SetIsOn(true);
    }

    InputField& Field(Rect rect, std::string_view text) {
        auto& field = Box(*panel, rect, Colors::WHITE).Object().AddComponent<InputField>();
        // The label scrolls inside an inset area, which masks it.
        Text& label = Label(AddRect(field.Object()).Stretch(Padding::All(16)).Object(), "", 48);
        label.SetAlignment(TextAnchor::UpperLeft);
        // The label goes in before the text, so that the field has something to show it with.
        field.SetTextComponent(label);
        field.SetText(text);
        return field;
    }

    void AddFields() {
        Field({60, 520, 900, 90}, "secret").SetMasked(true);
        InputField& lines = Field({60, 280, 900, 220}, "");
        // Set before the text, which contains a line break.
        lines.SetMultiline(true);
        lines.SetText("Жили-были дед да баба,\nand they had a hen.");
        Field({60, 640, 900, 90}, "Ёжик в тумане").Focus();
    }

    void AddPictures() {
        Bitmap checks({8, 8});
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) checks.At(x, y) = Color32((x + y) % 2 ? SKY : Colors::WHITE);
        }
        auto& raw = Area(*panel, {60, 60, 180, 180}).AddComponent<RawImage>();
        raw.SetTexture(Texture::Create(checks));
        // The middle half each way, so 4 by 4 of the 8 by 8 checks fill 180 units, at 45 each.
        raw.SetUvRect({0.25f, 0.25f, 0.5f, 0.5f});

        SceneObject& grid = Area(*panel, {280, 60, 680, 180});
        auto& layout = grid.AddComponent<GridLayoutGroup>();
        // Six cells fill the width exactly, 6 * 100 + 5 * 16 = 680, and two rows the height, 2 *
        // 80 + 20 = 180. The ten images thus make a row of six and a row of four.
        layout.SetCellSize({100, 80});
        layout.SetSpacing({16, 20});
        for (int i = 0; i < 10; ++i) grid.AddChild().AddComponent<Image>().SetSprite(roundedSprite);
    }

    void AddDropdown() {
        auto& dropdown = Box(*panel, {1080, 1400, 600, 100}, Colors::WHITE).Object().AddComponent<Dropdown>();
        // Dresses a row of the list. It must be set before `Show`, which opens the list, and its
        // label starts empty because the text comes from the options.
        dropdown.itemTemplate = [this](SceneObject& row) -> Button& {
            row.AddComponent<Image>().SetColor(Colors::WHITE);
            Label(row, "", 48).SetAlignment(TextAnchor::MiddleLeft);
            return row.AddComponent<Button>();
        };
        dropdown.SetCaptionText(&Label(dropdown.Object(), "", 48));
        dropdown.SetOptions({"High quality", "Medium", "Low"});
        // Left open, so that "Medium", which the test looks for, is on the screen.
        dropdown.Show();
    }

    void AddShelf() {
        SceneObject& view = Area(*panel, {1080, 560, 800, 400});
        view.AddComponent<RectMask>();
        view.AddComponent<NonDrawingGraphic>();
        auto& strip = view.AddComponent<CustomScrollRect>();
        strip.vertical = false;
        strip.centerOnChild = true;
        // Five pages of 800, the width of the view, which masks the rest.
        strip.content = AddRect(view).Place({0, 1}, {}, {4000, 400});
        for (int i = 0; i < 5; ++i) {
            // The margins complete a page: 40 + 720 + 40 = 800 across and 20 + 360 + 20 = 400
            // down.
            Label(Box(strip.content->Object(), {i * 800.0f + 40, 20, 720, 360}, i % 2 ? SKY : LEAF).Object(),
                  fmt::format("Book {}", i + 1), 96, Colors::WHITE);
        }
        // Built inactive, so that the dots know their view before they count its pages.
        panel->BuildChild("Dots", [&](SceneObject& dots) {
            RectOf(dots).Place({0, 0}, {1080, 480}, {800, 50});
            dots.AddComponent<HorizontalLayoutGroup>().SetChildAlignment(TextAnchor::MiddleCenter);
            auto& dotRow = dots.AddComponent<ScrollRectDots>();
            dotRow.scrollRect = strip;
            dotRow.dotTemplate = [this](SceneObject& dot) -> Image& {
                auto& image = dot.AddComponent<Image>();
                image.SetSprite(roundedSprite);
                image.SetColor(INK.WithAlpha(0.3f));
                return image;
            };
        });
        // Raised by hand once the dots exist. The strip itself is not scrolled, and the test still
        // expects "Book 1" to be visible.
        strip.onCenterOnChild(1);

        auto& bar = Box(*panel, {1940, 60, 40, 900}, BAR, false).Object().AddComponent<Scrollbar>(VERTICAL);
        bar.SetHandleRect(&RectOf(Box(bar.Object(), {0, 0, 40, 0}, INK).Object()));
        // The handle covers 0.3 of the track, 270 of 900 units, and leaves 0.7 of it in `BAR` for
        // the test to count.
        bar.SetSize(0.3f);
        bar.SetValue(0.7f);
    }

    SceneObject* panel = nullptr;
    Sprite roundedSprite;
};

TEST_F(GalleryTest, EveryControlIsCrispAtEveryScreenSize) {
    // Proportions of 16:9, 4:3 and 20:9, of which only the second matches the panel.
    for (const IntVec2 size : {IntVec2(1280, 720), IntVec2(1024, 768), IntVec2(2400, 1080)}) {
        // Starts from a fresh application, so the panel of the previous size is gone before the
        // next is built.
        Restart(size);
        Build();
        Run(1s);
        if (std::getenv("SAVE_FRAMES")) {
            SaveFrame(fmt::format("{}controls-{}x{}.png", testing::TempDir(), size.x, size.y));
        }
        // Other labels may be visible too; these are a sample from different controls.
        EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Read", "Купить", "Sound on", "Medium", "Book 1"}));
        // Edges that fell between pixels would blur a row on each side of the scroll bar's open track.
        const float scale = size.y / 1536.0f;
        // The open track is 40 * 900 * 0.7 = 25200 square units. At a height of 720 the scale is
        // 0.46875, so it covers about 5537 pixels, of which at least 95 in 100, some 5260, must
        // have the exact colour. The bar would be 18.75 pixels wide there, which is where blurred
        // edges would show.
        EXPECT_GE(CountPixels(BAR, 1), 0.95f * 40 * 900 * 0.7f * scale * scale) << size.x;
    }
}

}  // namespace
