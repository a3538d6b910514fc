/*
 * Builds two scenes for book makers: the player with test panels around it, and a pair of test
 * pictures. `WirePlayerTest` puts one `PlayerTest` component on the scene's object, and the
 * `Add...` functions each build a part of the interface, store it in that component's fields and
 * bind the buttons to its methods. The component is thus the state that the panels share, and
 * their callbacks look its fields up when they run. The services must be in place before the
 * player scene is built, because it takes the book folder and the build server's address from
 * them.
 */
#include "app/scenes/player_test_scene.h"

#include "app/command_line.h"
#include "app/configuration.h"
#include "app/scenes/player_scene.h"
#include "devtools/build_date.h"
#include "devtools/player_test.h"
#include "devtools/test_webp.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "player/player.h"

// The book makers' controls keep to the screen's edges, small, so that the page stays free to play with.

namespace {

// The panels sort above the black cover, so they can still be used while it hides the page. Both
// lie above the player's HUDs, whose highest order is 400.
constexpr int PANEL_ORDER = 1000, COVER_ORDER = 900;
constexpr Color PANEL{0.1f, 0.1f, 0.12f, 0.85f}, CONTROL{0.95f, 0.93f, 0.88f}, INK{0.15f, 0.15f, 0.18f};
constexpr float MARGIN = 16, CONTROL_HEIGHT = 64, FONT_SIZE = 30;
constexpr Vec2 SMALL_BUTTON{200, CONTROL_HEIGHT};
constexpr float LOAD_PANEL_WIDTH = 560, CONTENTS_WIDTH = 520;

// Fills the parent but for a rim of 8 units and centres the text. The label is returned so that a
// caller can align it anew, as the rows of the contents do.
Ui::Text& AddLabel(SceneObject& parent, std::string_view text, Color color = INK) {
    Ui::RectTransform& area = Ui::AddRect(parent, "Label");
    area.SetPivot({0.5f, 0.5f}).Stretch(Ui::Padding::All(8));
    auto& label = area.Object().AddComponent<Ui::Text>();
    label.SetText(text);
    label.SetFontSize(FONT_SIZE);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetColor(color);
    return label;
}

// The label is made even when `text` is empty: the input field and the dropdown start that way,
// and `AddLoadPanel` then finds the label among the control's children to show the typed text or
// the chosen option.
template <class Control>
Control& AddControl(SceneObject& parent, std::string name, std::string_view text) {
    SceneObject& object = Ui::AddRect(parent, std::move(name)).SetSize({LOAD_PANEL_WIDTH, CONTROL_HEIGHT}).Object();
    // The panels stack their controls, and a stack goes by the sizes that its rows ask for.
    object.AddComponent<Ui::LayoutElement>().SetPreferredSize({LOAD_PANEL_WIDTH, CONTROL_HEIGHT});
    auto& background = object.AddComponent<Ui::Image>();
    background.SetColor(CONTROL);
    auto& control = object.AddComponent<Control>();
    // The control takes its own background as target graphic, so the image has to be added before
    // this call.
    control.SetTargetGraphic(&background);
    AddLabel(object, text);
    return control;
}

// `x` is counted from the left margin. "Unload" passes 200 + 16 = 216 and so starts at 232, which
// is 16 past the right edge of "Contents" at 216. `Place` replaces the wide size that `AddControl`
// gave the button.
Ui::Button& AddCornerButton(SceneObject& parent, const std::string& name, float x) {
    Ui::Button& button = AddControl<Ui::Button>(parent, name, name);
    button.GetRectTransform().Place({0, 1}, {MARGIN + x, -MARGIN}, SMALL_BUTTON).SetPivot({0, 1});
    return button;
}

SceneObject& AddPanel(SceneObject& parent, std::string name) {
    SceneObject& panel = Ui::AddRect(parent, std::move(name)).Object();
    panel.AddComponent<Ui::Image>().SetColor(PANEL);
    auto& layout = panel.AddComponent<Ui::VerticalLayoutGroup>();
    layout.SetPadding(Ui::Padding::All(MARGIN));
    layout.SetSpacing(MARGIN / 2);
    // Rows keep the height they ask for; otherwise the stack would share out its spare height
    // among them.
    layout.SetChildForceExpandHeight(false);
    return panel;
}

// The panel is 7 * (64 + 16) = 560 high. Its six rows need 6 * 64 for themselves, 5 * 8 between
// them and 2 * 16 of padding, 456 in all, so one more row of 72 with its gap still fits.
SceneObject& AddLoadPanel(SceneObject& canvas, PlayerTest::PlayerTest& test) {
    SceneObject& panel = AddPanel(canvas, "LoadPanel");
    panel.GetComponent<Ui::RectTransform>()->SetPivot({0, 0.5f}).Place(
        {0, 0.5f}, {MARGIN, 0}, {LOAD_PANEL_WIDTH + 2 * MARGIN, 7 * (CONTROL_HEIGHT + MARGIN)});
    auto& field = AddControl<Ui::InputField>(panel, "BookId", "");
    field.SetTextComponent(*field.Object().GetComponentInChildren<Ui::Text>(true));
    test.inputField = field;
    auto& webP = AddControl<Ui::Toggle>(panel, "WebP", "WebP");
    webP.SetCheckMark(&webP.Object().GetComponentInChildren<Ui::Text>(true)->Object().AddComponent<Ui::Image>());
    test.webP = webP;
    auto& resolution = AddControl<Ui::Dropdown>(panel, "Resolution", "");
    resolution.SetCaptionText(resolution.Object().GetComponentInChildren<Ui::Text>(true));
    // Makes one row of the opened list on an object that the dropdown supplies. It captures
    // nothing, so it can run long after this function has returned.
    resolution.itemTemplate = [](SceneObject& row) -> Ui::Button& {
        row.AddComponent<Ui::RectTransform>();
        auto& background = row.AddComponent<Ui::Image>();
        background.SetColor(CONTROL);
        auto& button = row.AddComponent<Ui::Button>();
        button.SetTargetGraphic(&background);
        AddLabel(row, "");
        return button;
    };
    resolution.SetOptions({"Full resolution", "Medium resolution", "Low resolution"});
    test.lowQuality = resolution;
    const Ref<PlayerTest::PlayerTest> owner = &test;
    AddControl<Ui::Button>(panel, "Main", "Build server")
        .onClick.Add(Bind(&test, &PlayerTest::PlayerTest::LoadBookMain));
    AddControl<Ui::Button>(panel, "Staging", "Staging")
        .onClick.Add(Bind(&test, &PlayerTest::PlayerTest::LoadBookStaging));
    // Clears the id and then takes the same path as "Build server", so an empty id is all that
    // sets the two buttons apart.
    AddControl<Ui::Button>(panel, "Local", "Converter output").onClick.Add(Bind(&test, [owner] {
        owner->inputField->SetText("");
        owner->LoadBookMain();
    }));
    return panel;
}

// The bar covers the whole canvas without a background of its own, which lets its buttons anchor
// to the screen's top left corner.
SceneObject& AddBookBar(SceneObject& canvas, PlayerTest::PlayerTest& test) {
    SceneObject& bar = Ui::AddRect(canvas, "BookBar").SetPivot({0.5f, 0.5f}).Stretch().Object();
    // Whether to show or hide is decided at each click from the panel's present state. `contents`
    // is still unset here, as `AddContents` runs later, so it must be read inside the callback.
    AddCornerButton(bar, "Contents", 0).onClick.Add(Bind(&test, [owner = Ref(&test)] {
        owner->contents->ActiveSelf() ? owner->HideContents() : owner->ShowContents();
    }));
    AddCornerButton(bar, "Unload", SMALL_BUTTON.x + MARGIN)
        .onClick.Add(Bind(&test, &PlayerTest::PlayerTest::UnloadBook));
    return bar;
}

void AddContents(SceneObject& canvas, PlayerTest::PlayerTest& test) {
    SceneObject& panel = AddPanel(canvas, "Contents");
    panel.GetComponent<Ui::RectTransform>()->SetPivot({1, 0.5f}).Stretch({1, 0}, {1, 1}, {0, MARGIN, MARGIN, MARGIN});
    // Both anchors lie on the right edge, so the stretch settles only the height. The width has to
    // be set after it.
    panel.GetComponent<Ui::RectTransform>()->SetSize(Ui::HORIZONTAL, CONTENTS_WIDTH);
    test.contents = panel;
    // One panel serves as both: the object that is shown or hidden is also the parent for the
    // rows.
    test.contentsWrapper = panel;
    // A row is 520 - 2 * 16 = 488 wide, the panel's width less its padding, and 48 high. It
    // carries two labels over the same area, the first aligned left and the second, in red,
    // aligned right; swapping the two calls would change which one is found first.
    test.contentsButton = [](SceneObject& row) -> Ui::Button& {
        const Vec2 size{CONTENTS_WIDTH - 2 * MARGIN, CONTROL_HEIGHT * 0.75f};
        row.AddComponent<Ui::RectTransform>().SetSize(size);
        row.AddComponent<Ui::LayoutElement>().SetPreferredSize(size);
        auto& background = row.AddComponent<Ui::Image>();
        background.SetColor(CONTROL);
        auto& button = row.AddComponent<Ui::Button>();
        button.SetTargetGraphic(&background);
        AddLabel(row, "").SetAlignment(TextAnchor::MiddleLeft);
        AddLabel(row, "", Colors::RED).SetAlignment(TextAnchor::MiddleRight);
        return button;
    };
}

void AddCover(SceneObject& root, PlayerTest::PlayerTest& test) {
    SceneObject& object = root.AddChild("Cover");
    object.AddComponent<Ui::Canvas>().SetSortingOrder(COVER_ORDER);
    object.AddComponent<Ui::Image>().SetColor(Colors::BLACK);
    // The group gives the cover one opacity for `PlayerTest` to fade.
    test.fadeScreen = object.AddComponent<Ui::CanvasGroup>();
}

void AddBuildLabel(SceneObject& canvas, PlayerTest::PlayerTest& test) {
    Ui::RectTransform& area = Ui::AddRect(canvas, "BuildDate");
    area.SetPivot({0, 0}).Place({0, 0}, {MARGIN, MARGIN}, {900, 40});
    auto& label = area.Object().AddComponent<Ui::Text>();
    label.SetFontSize(FONT_SIZE * 0.8f);
    label.SetAlignment(TextAnchor::LowerLeft);
    label.SetColor(Colors::WHITE.WithAlpha(0.7f));
    // The label lies over the page, so it lets taps through to what is beneath.
    label.SetRaycastTarget(false);
    auto& buildDate = area.Object().AddComponent<BuildDate>();
    buildDate.label = label;
    test.buildDate = buildDate;
}

void WirePlayerTest(SceneObject& root) {
    auto& test = root.AddComponent<PlayerTest::PlayerTest>();
    test.player = BuildPlayer(root);
    test.localBookFolder = Service<CommandLine>().book;
    // Without a book on the command line the folder is "out" in the streaming assets: "/data"
    // gives "/data/out".
    if (test.localBookFolder.empty()) test.localBookFolder = Service<Platform>().Folders().streamingAssets + "/out";
    test.buildServerUrl = Service<Configuration>().buildServerUrl;
    AddCover(root, test);
    SceneObject& canvasObject = root.AddChild("Panels");
    canvasObject.AddComponent<Ui::Canvas>().SetSortingOrder(PANEL_ORDER);
    test.uiGo = AddLoadPanel(canvasObject, test);
    test.uiBook = AddBookBar(canvasObject, test);
    AddContents(canvasObject, test);
    AddBuildLabel(canvasObject, test);
}

}  // namespace

void BuildPlayerTestScene(SceneObject& root) {
    root.BuildChild("PlayerTest", WirePlayerTest);
}

// The two pictures stand side by side, centred at 0.25 and 0.75 of the width. Each path serves as
// the object's name and as the file that `TestWebP` is given.
void BuildWebPTestScene(SceneObject& root) {
    root.BuildChild("WebPTest", [](SceneObject& object) {
        object.AddComponent<Ui::Canvas>();
        auto& test = object.AddComponent<TestWebP>();
        const char* paths[] = {"test.jpg", "test.webp"};
        for (int i = 0; i < 2; ++i) {
            SceneObject& image = Ui::AddRect(object, paths[i]).Place({0.25f + 0.5f * i, 0.5f}, {}, {800, 800}).Object();
            test.webpImages.push_back({&image.AddComponent<Ui::RawImage>(), paths[i]});
        }
    });
}
