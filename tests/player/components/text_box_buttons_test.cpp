/*
 * Builds a small book with a HUD scene and a page holding two text boxes, plays it, and taps its
 * buttons where the scenes' cameras show them. A tap is followed by one more step, so its effect
 * is in place before a test reads the state of a box. One test follows a box's own buttons through
 * expanding, collapsing and font steps. The other expands both boxes by hand, then presses an
 * empty spot and a HUD button in turn.
 */
#include "engine/render/camera.h"
#include "player/book_player_test.h"
#include "player/components/camera_component.h"
#include "player/components/text/ui_text_component.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

// The buttons that belong to a text box, and the HUD's habit of closing every expanded box, in a loaded book.
namespace {

using namespace BookPlayer;
using Components::UITextComponent;
namespace B = BookBuilder;

constexpr int HUD = 100, LINK = 102, PAGE = 200, BOX = 210, OTHER_BOX = 220;
constexpr int EXPAND = 211, COLLAPSE = 212, BIGGER = 213, SMALLER = 214;
constexpr Vec2 BUTTON{2, 2};

B::Node TextBox(int id, Vec3 at) {
    // With an expand_speed of 0 a box switches layouts at once, so no test here has to wait for a
    // fade. The size of 30 over a minimum of 20 leaves room for steps down.
    const Table record{{"content", "The owl counts the stars."},
                       {"font", "Andika"},
                       {"font_size", 30},
                       {"font_size_min", 20},
                       {"size", Vec2(250, 120)},
                       {"expand_size", Vec2(250, 120)},
                       {"expand_speed", 0.0f}};
    return B::Node("Text", id).At(at).Component("ui_text", record);
}

B::Node Button(int id, const char* uiType, Vec3 at) {
    return B::Node(uiType, id).At(at).RenderOrder(2).Component("button", B::Button(uiType, "face", "face", BUTTON));
}

B::Book TextBook() {
    B::Book book("text-buttons");
    // The link lies at y -11.5, far below the page's lowest button at 7 - 9 = -2, so a tap on it
    // lands clear of the boxes.
    book.Add(B::Scene("HUD", "hud", HUD)
                 .Add(B::Node("Camera", HUD + 1).At({0, 0, -10}).Component("camera", B::Camera({0, 0, 0, 255})))
                 .Add(Button(LINK, "URL", {16, -11.5f, -1})));
    // The box's buttons are its children; the collapse button belongs to its expanded layout.
    book.Add(B::Scene("Page", "scene2d", PAGE)
                 .Add(B::Node("Camera", PAGE + 1).At({0, 0, -10}).Component("camera", B::Camera({40, 60, 120, 255})))
                 .Add(TextBox(BOX, {-9, 7, 0})
                          .Add(Button(EXPAND, "UI_TEXT_EXPAND", {-4, -6, 0}))
                          .Add(Button(BIGGER, "UI_TEXT_FONT_P", {0, -6, 0}))
                          .Add(Button(SMALLER, "UI_TEXT_FONT_M", {4, -6, 0}))
                          .Add(Button(COLLAPSE, "UI_TEXT_COLLAPSE", {0, -9, 0}).Set("ui_text_expanded", true)))
                 .Add(TextBox(OTHER_BOX, {9, 7, 0})));
    book.AddPicture("face", B::Picture(8, 8, {250, 250, 250, 255}));
    return book;
}

class TextBoxButtonsTest : public BookPlayerTest {
protected:
    // A fatal failure in SetUp skips the test body, so the tests can rely on a loaded project.
    void SetUp() override {
        ASSERT_EQ(Open(Write(TextBook())), std::nullopt);
        Run(1s);
    }

    // The id must belong to the book, as the result of the search is dereferenced at once.
    Node& NodeById(int id) const { return *player->project->FindNode(id); }
    // The cast to a reference throws std::bad_cast if the node's mesh component is of another
    // type.
    UITextComponent& Box(int id) const { return dynamic_cast<UITextComponent&>(*NodeById(id).meshComponent); }

    /// Taps a node where its scene's camera shows it.
    void TapNode(int id) {
        Node& node = NodeById(id);
        // HUD and page have a camera each, so the point has to go through the one of the node's
        // own scene.
        Tap(Vec2(node.scene->sceneCamera->renderCamera->WorldToScreenPoint(node.Object().Position())));
        Step();
    }
};

TEST_F(TextBoxButtonsTest, ABoxsButtonsExpandAndCollapseItAndStepItsFont) {
    UITextComponent& box = Box(BOX);
    EXPECT_FALSE(NodeById(COLLAPSE).visible);
    // A step is 2: from 30 up to 32, then twice down to 28.
    TapNode(BIGGER);
    EXPECT_EQ(box.customFontSize, 32);
    TapNode(SMALLER);
    TapNode(SMALLER);
    EXPECT_EQ(box.customFontSize, 28);

    TapNode(EXPAND);
    EXPECT_TRUE(box.IsExpanded());
    EXPECT_FALSE(Box(OTHER_BOX).IsExpanded()) << "a button acts on its own box";
    EXPECT_TRUE(NodeById(COLLAPSE).visible);
    EXPECT_FALSE(NodeById(EXPAND).visible);
    TapNode(COLLAPSE);
    EXPECT_FALSE(box.IsExpanded());
    EXPECT_TRUE(NodeById(EXPAND).visible);
}

TEST_F(TextBoxButtonsTest, APressThatHitsTheHudCollapsesEveryBox) {
    Box(BOX).SetIsExpanded(true);
    Box(OTHER_BOX).SetIsExpanded(true);
    // This point is level with the link but 16 units to its left, while a button is 2 units wide.
    const Vec2 empty(player->project->hudScene->sceneCamera->renderCamera->WorldToScreenPoint({0, -11.5f, 0}));
    Tap(empty);
    Step();
    EXPECT_TRUE(Box(BOX).IsExpanded()) << "a press on nothing leaves the boxes as they are";

    TapNode(LINK);
    EXPECT_FALSE(Box(BOX).IsExpanded());
    EXPECT_FALSE(Box(OTHER_BOX).IsExpanded());
}

}  // namespace
