/*
 * Drives the controls through simulated pointer and keyboard input and checks what they show, the
 * values they report and where their parts end up. Most tests build a control from boxes, hand it
 * its parts, such as a handle, check mark or caption, and record its callbacks in a list, so that
 * missing and surplus calls both fail. The input field tests share a fixture with one field ready
 * for use. Keys reach a field only while it has the focus, which a tap or Focus gives it.
 */
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "support/canvas_test.h"
#include "support/pixels.h"

namespace {

using namespace Ui;
using namespace Colors;
using testing::ElementsAre;
using testing::FloatNear;
using Key = Keystroke::Key;

// The label fills its parent. Its red lets the input field tests find the drawn text by colour on
// the black field.
Text& AddLabel(SceneObject& parent) {
    auto& label = AddRect(parent).Stretch().Object().AddComponent<Text>();
    label.SetFontSize(16);
    label.SetColor(RED);
    return label;
}

using ControlsTest = CanvasTest;

TEST_F(ControlsTest, AButtonShowsItsStateAndClicksOnlyWhileItMay) {
    auto& button = Box(root, {10, 10, 100, 50}).AddComponent<Button>();
    const Sprite pressed = Sprite::Packaged("Textures/default_particle");
    button.SetColors({.highlighted = GREEN, .pressed = RED, .disabled = BLUE});
    button.SetSpriteState({.pressed = pressed});
    int clicks = 0;
    button.onClick.Add(Bind(&root, [&] { ++clicks; }));
    // Time has to pass before the tint is read, so that the button has reached the colour of its
    // new state.
    const auto tint = [&] { return Run(0.15s), button.GetImage()->Tint(); };

    Press({50, 30});
    EXPECT_EQ(tint(), RED);
    EXPECT_EQ(button.GetImage()->ShownSprite(), pressed);
    // The button ends at x 110, so the held pointer is now outside and the pressed look is
    // dropped. Coming back before the release still makes it a click.
    MoveTo({200, 30});
    EXPECT_EQ(tint(), WHITE);
    MoveTo({50, 30});
    Release();
    EXPECT_EQ(tint(), GREEN);
    EXPECT_FALSE(button.GetImage()->ShownSprite());

    Press({50, 30});
    // The press is cut short by hiding the button, and the pointer leaves and lets go meanwhile.
    // When the button shows again it must be neither pressed nor highlighted, and no click may
    // have been counted.
    root.SetActive(false);
    MoveTo({200, 30});
    Release();
    root.SetActive(true);
    EXPECT_EQ(tint(), WHITE);

    root.AddComponent<CanvasGroup>().SetInteractable(false);
    Tap({50, 30});
    Run(0.15s);
    EXPECT_THAT(PixelAt({50, 30}), IsColor(BLUE));
    // Only the first press counts; the interrupted one and the tap on the disabled button add
    // nothing.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleShowsItsMarkWhileOn) {
    auto& toggle = Box(root, {10, 10, 40, 40}).AddComponent<Toggle>();
    toggle.SetCheckMark(Box(toggle.Object(), {10, 10, 20, 20}, RED).GetComponent<Graphic>());
    std::vector<bool> values;
    Record(toggle.onValueChanged, values);
    // The first tap switches the toggle on and shows the mark of 20 by 20 = 400 pixels, the second
    // hides it.
    for (const int marked : {400, 0}) {
        TapObject(toggle.Object());
        Run(0.15s);
        EXPECT_EQ(CountPixels(RED), marked);
    }
    EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(ControlsTest, ASliderJumpsToAPressButKeepsTheGripOnItsHandle) {
    auto& slider = Box(root, {50, 10, 200, 20}).AddComponent<Slider>();
    SceneObject& fill = Box(slider.Object(), {0, 0, 0, 20}, RED);
    slider.SetFillRect(&RectOf(fill));
    slider.SetHandleRect(&RectOf(Box(slider.Object(), {-10, 0, 20, 20})));
    std::vector<float> values;
    Record(slider.onValueChanged, values);
    // The slider runs from x 50 to 250, so a press at 100 gives (100 - 50) / 200 = 0.25 and
    // centres the handle there.
    Tap({100, 20});
    EXPECT_EQ(OnScreen(fill), Rect(50, 10, 50, 20));
    // The grip is 5 pixels right of the handle's centre and stays so: moving 4 pixels adds 4 / 200
    // = 0.02. If the handle jumped to the pointer, the press alone would report another value.
    Drag({105, 20}, {109, 20}, 1);
    // The pointer ends far past the slider, where the value stops at 1.
    Drag({104, 20}, {310, 200}, 1);
    slider.SetInteractable(false);
    Tap({60, 20});
    EXPECT_THAT(values, ElementsAre(FloatNear(0.25f, 1e-4f), FloatNear(0.27f, 1e-4f), 1));
}

TEST_F(ControlsTest, AScrollbarsHandleStaysUnderThePointer) {
    auto& bar = Box(root, {10, 20, 20, 200}).AddComponent<Scrollbar>(VERTICAL);
    SceneObject& handle = Box(bar.Object(), {0, 0, 20, 0});
    bar.SetHandleRect(&RectOf(handle));
    Drag({20, 25}, {20, 105});
    // The handle is 40 long on a bar of 200, which leaves 160 to travel. The pointer moved 80, so
    // the value is 80 / 160 = 0.5.
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-4f);
    EXPECT_EQ(OnScreen(handle), Rect(10, 100, 20, 40));
    // A press on the bare bar centres the handle on the pointer: 180 - 40 / 2 = 160.
    Tap({20, 180});
    EXPECT_EQ(OnScreen(handle), Rect(10, 160, 20, 40));
}

TEST_F(ControlsTest, ADropdownListsItsOptionsOnTopAndOnTheScreen) {
    auto& dropdown = Box(root, {10, 10, 100, 30}).AddComponent<Dropdown>();
    // Added after the dropdown, the neighbour would cover the list if sibling order alone decided.
    SceneObject& neighbour = Box(root, {0, 40, 320, 200});
    dropdown.itemTemplate = [](SceneObject& row) -> Button& {
        AddLabel(row);
        return row.AddComponent<Button>();
    };
    dropdown.SetCaptionText(&AddLabel(dropdown.Object()));
    dropdown.SetOptions({"Full", "Medium", "Low"});
    TapText("Full");
    // The first "Full" is the caption, the other three texts are the rows of the list.
    EXPECT_THAT(VisibleTexts(), ElementsAre("Full", "Full", "Medium", "Low"));
    EXPECT_FALSE(IsReachable(neighbour));
    TapText("Low");
    EXPECT_THAT(VisibleTexts(), ElementsAre("Low"));

    TapText("Low");
    // A tap away from the list closes it and keeps the earlier choice, Low, at index 2.
    Tap({300, 200});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 2);
}

class InputFieldTest : public CanvasTest {
public:
    InputField& AddField(Rect rect) {
        auto& made = Box(root, rect, BLACK).AddComponent<InputField>();
        made.SetTextComponent(AddLabel(AddRect(made.Object()).Stretch().Object()));
        return made;
    }
    void PressKeys(std::initializer_list<Key> keys) {
        for (const Key key : keys) PressKey(key);
    }
    // Find's result is dereferenced, so the field must already have its child named "Caret".
    Rect Caret() { return OnScreen(*field.Object().Find("Caret")); }

    // The initializer may call AddField because it needs only the base class, which is complete by
    // then.
    InputField& field = AddField({10, 100, 120, 44});
};

TEST_F(InputFieldTest, TextIsTypedEditedAndPastedByTheLetter) {
    Text& placeholder = AddLabel(field.Object());
    placeholder.SetText("Name");
    field.SetPlaceholder(&placeholder);
    Type("lost");
    EXPECT_THAT(VisibleTexts(), ElementsAre("Name"));

    TapObject(field.Object());
    Type("Ёжик");
    // Two steps left put the caret between "Ёж" and "ик". Backspace then takes "ж" and Delete
    // takes "и", whole letters although each is two bytes long.
    PressKeys({Key::Left, Key::Left, Key::Backspace, Key::Delete});
    EXPECT_THAT(VisibleTexts(), ElementsAre("Ёк"));
    // The line break and the byte that is not valid UTF-8 are dropped, and the rest lands at the
    // caret to give "Ёлочек".
    Service<Input>().Queue(Keystroke{Key::Paste, "л\r\n\xFFоче"});
    // At the start Backspace and Left do nothing, so Right ends up just behind the first letter.
    // Delete and Right do nothing at the end either.
    PressKeys({Key::Home, Key::Backspace, Key::Left, Key::Right});
    Type("-");
    PressKeys({Key::End, Key::Delete, Key::Right});
    Type("!");
    EXPECT_EQ(field.GetText(), "Ё-лочек!");

    Tap({11, 135});
    Type("*");
    Tap({300, 20});
    Type("lost");
    EXPECT_EQ(field.GetText(), "*Ё-лочек!");
}

TEST_F(InputFieldTest, AListenerMayRewriteTheTextWithoutMovingTheCaret) {
    field.onValueChanged.Add(Bind(&root, [this](std::string text) {
        for (char& letter : text) letter = std::toupper(letter);
        field.SetText(text);
    }));
    field.Focus();
    Type("ad");
    PressKey(Key::Left);
    Type("b");
    // After "b" the text is "ABD" with the caret behind B. Had SetText sent the caret to the end,
    // the result would be "ABDC".
    Type("c");
    EXPECT_EQ(field.GetText(), "ABCD");
}

TEST_F(InputFieldTest, APasswordShowsAsDotsAndScrollsWithTheCaret) {
    field.SetMasked(true);
    field.Focus();
    Type("пароль");
    EXPECT_THAT(VisibleTexts(), ElementsAre("••••••"));
    Type(std::string(100, 'x'));
    // The text is far wider than the field, so it scrolls until the caret stands at the right
    // edge, 10 + 120 = 130.
    EXPECT_NEAR(Caret().Max().x, 130, 1);
    EXPECT_GT(AreaOf(RED, 60).width, 100);
    EXPECT_GE(AreaOf(RED, 60).x, 10);
    PressKeys({Key::Home, Key::Right, Key::Delete});
    EXPECT_THAT(field.GetText(), testing::StartsWith("проль"));
    EXPECT_LT(Caret().x, 25);
}

TEST_F(InputFieldTest, SeveralLinesAreWalkedAndScrolled) {
    field.SetMultiline(true);
    field.Focus();
    for (const char* line : {"ab", "ab", "ab"}) {
        Type(line);
        PressKey(Key::Enter);
    }
    // The caret is on a fourth, empty line, which has scrolled into view at the bottom of the
    // field.
    EXPECT_NEAR(Caret().y, 100, 1);
    // From the empty last line this goes to the third line, one letter in, up to the first and
    // down to the second. The column is kept, so "-" lands between "a" and "b".
    PressKeys({Key::Up, Key::Right, Key::Up, Key::Up, Key::Down});
    Type("-");
    EXPECT_EQ(field.GetText(), "ab\na-b\nab\n");
}

TEST_F(InputFieldTest, TabSkipsCoveredFieldsAndEnterSubmits) {
    AddField({10, 10, 120, 30});
    // It lies exactly over the field added before, so Tab must pass that one by.
    InputField& next = AddField({10, 10, 120, 30});
    int submitted = 0;
    field.onSubmit.Add(Bind(&root, [&] { ++submitted; }));
    field.Focus();
    PressKey(Key::Tab);
    EXPECT_TRUE(next.IsFocused());
    // Tab wraps round to the first field. The first Enter submits and gives up the focus, so the
    // second one finds nothing to submit.
    PressKeys({Key::Tab, Key::Enter, Key::Enter});
    EXPECT_EQ(submitted, 1);
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
