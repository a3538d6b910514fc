/*
 * Checks how actions that listen to a text box hear of its switches. OpenTextBox builds and opens
 * a page with the box, its two buttons and three listening actions; the tests start the actions,
 * tap a button and step through the fade, reading Fired at chosen moments. The page must be open
 * before anything else is called.
 */
#include "book_action_test.h"
#include "player/components/text/ui_text_component.h"

namespace {

using namespace BookBuilder;

constexpr int PAGE = 10, BOX = 15, EXPAND = 16, COLLAPSE = 17, PLAIN = 18;
// Fired puts these ids in front of the events, so "3:Expanded" comes from SECOND_STATE.
constexpr int FIRST_STATE = 2, SECOND_STATE = 3, NO_BOX = 4;
/// The box fades out and in for this long when it switches.
constexpr float SWITCH_TIME = 0.5f;

BookBuilder::Node Button(int id, const char* uiType, Vec3 at) {
    return BookBuilder::Node(uiType, id)
        .At(at)
        .RenderOrder(2)
        .Component("button", BookBuilder::Button(uiType, "face", "face", {2, 2}));
}

class TextStateActionTest : public BookActionTest {
protected:
    /// A page with a text box and its expand and collapse buttons, and text-box state actions.
    void OpenTextBox() {
        const Table record{{"content", "The owl counts the stars."},
                           {"font", "Andika"},
                           {"font_size", 30},
                           {"size", Vec2(250, 120)},
                           {"expand_size", Vec2(250, 120)},
                           {"expand_speed", SWITCH_TIME}};
        // Each of the three actions is probed for the same events, so one that wrongly speaks up
        // shows in Fired as well.
        const Strings words{"Start", "Expanded", "Collapsed", "Complete", "Stop"};
        Book book("text-state-book");
        book.Add(WithProbes(
            Page(PAGE, FIRST)
                .Add(BookBuilder::Node("Text", BOX)
                         .Component("ui_text", record)
                         .Add(Button(EXPAND, "UI_TEXT_EXPAND", {-4, -6, 0}))
                         .Add(Button(COLLAPSE, "UI_TEXT_COLLAPSE", {0, -9, 0}).Set("ui_text_expanded", true)))
                .Add(BookBuilder::Node("plain", PLAIN).At({8, 8, 0}).Component("mesh", Quad(2, 2)))
                .Add(Probed(BookBuilder::Action("UITextState", FIRST_STATE).Object(BOX), words))
                .Add(Probed(BookBuilder::Action("UITextState", SECOND_STATE).Object(BOX), words))
                .Add(Probed(BookBuilder::Action("UITextState", NO_BOX).Object(PLAIN), words))));
        book.AddPicture("face", Picture(8, 8, {250, 250, 250, 255}));
        Open(std::move(book));
    }

    bool Expanded() const {
        return NodeById(BOX).Object().GetComponent<BookPlayer::Components::UITextComponent>()->IsExpanded();
    }
};

// Starting an action twice fires Start twice but must not make it listen twice, so each switch is
// reported once per action.
TEST_F(TextStateActionTest, TheBoxsSwitchesReachEveryListeningActionOnceUntilItStops) {
    OpenTextBox();
    Invoke(FIRST_STATE, "Start");
    Invoke(FIRST_STATE, "Start");
    Invoke(SECOND_STATE, "Start");
    EXPECT_EQ(Fired(), (Strings{"2:Start", "2:Start", "3:Start"}));

    TapNode(EXPAND);
    Run(0.1s);
    EXPECT_EQ(Fired(), Strings{}) << "the box is still fading out";
    // This brings the time to 0.35 s after the tap. The box changes state part of the way through
    // its 0.5 s fade, so Expanded has fired and Complete has not; the next 0.3 s reach 0.65 s,
    // past the end.
    Run(0.25s);
    EXPECT_TRUE(Expanded());
    EXPECT_EQ(Fired(), (Strings{"2:Expanded", "3:Expanded"}));
    Run(0.3s);
    EXPECT_EQ(Fired(), (Strings{"2:Complete", "3:Complete"}));

    // Stopping the second action leaves the first one listening, so the collapse is reported by
    // action 2 alone.
    Invoke(SECOND_STATE, "Stop");
    TapNode(COLLAPSE);
    Run(1s);
    EXPECT_FALSE(Expanded());
    EXPECT_EQ(Fired(), (Strings{"3:Stop", "2:Collapsed", "2:Complete"}));
}

// The action is pointed at a node with a mesh and no text box. The page's real box does expand,
// yet nothing but Start is heard, as the other two actions were never started.
TEST_F(TextStateActionTest, WithoutATextBoxTheActionOnlyStarts) {
    OpenTextBox();
    Invoke(NO_BOX, "Start");
    TapNode(EXPAND);
    Run(1s);
    EXPECT_TRUE(Expanded());
    EXPECT_EQ(Fired(), Strings{"4:Start"});
}

}  // namespace
