// The puzzle in front of whatever is for grown-ups.

#include "app/scenes/store/screens.h"
#include "app/scenes/store/widgets.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "store/screens/popups/parents_gate_popup.h"

using namespace StoreUi;

namespace StoreScreens {
namespace {

constexpr Vec2 GATE_SIZE{2000, 1380};
constexpr Vec2 KEY_SIZE{200, 200}, KEY_SPACING{40, 40};
constexpr int KEYS_PER_ROW = 6;

// Ten digits and the eraser make eleven keys: six in the first row, five in the second. The pad is
// sized for two rows, 6 * 240 = 1440 by 2 * 240 = 480, so a thirteenth key would need a third row
// and more height.
void Keypad(SceneObject& panel, BookStore::ParentsGatePopup& gate) {
    SceneObject& pad = Ui::AddRect(panel, "Keypad").Stretch({0.5f, 0}, {0.5f, 0}).Object();
    Ui::RectOf(pad).SetPivot({0.5f, 0}).SetSize(
        {KEYS_PER_ROW * (KEY_SIZE.x + KEY_SPACING.x), 2 * (KEY_SIZE.y + KEY_SPACING.y)});
    Ui::RectOf(pad).SetAnchoredPosition({0, 90});
    auto& grid = pad.AddComponent<Ui::GridLayoutGroup>();
    grid.SetCellSize(KEY_SIZE);
    grid.SetSpacing(KEY_SPACING);
    grid.SetConstraint(Ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(KEYS_PER_ROW);
    grid.SetChildAlignment(TextAnchor::MiddleCenter);
    const Color keyColors[] = {Theme::BLUE, Theme::GREEN, Theme::ORANGE, Theme::PURPLE, Theme::RED};
    // The gate sounds its own key.
    for (int digit = 0; digit < 10; ++digit) {
        // `digit` is captured by value, since each key must keep its own number after the loop
        // ends. The five colours repeat, so 0 and 5 share one.
        SceneObject& key = WithoutClick(RoundButton(pad, "Key" + std::to_string(digit), keyColors[digit % 5], "",
                                                    Bind(&gate, [&gate, digit] { gate.PressedNumber(digit); })))
                               .Object();
        // The bottom inset of 16 lifts the digit 8 above the key's middle.
        Label(Ui::AddRect(key).Stretch({0, 0, 0, 16}).Object(), std::to_string(digit), Theme::TITLE_SIZE, Theme::WHITE,
              TextAnchor::MiddleCenter);
    }
    // Added last, so that it follows the 9 in the grid.
    WithoutClick(
        RoundButton(pad, "Erase", Theme::GREY, "ui/icons/erase", Bind(&gate, &BookStore::ParentsGatePopup::Clear)));
}

}  // namespace

BookStore::ParentsGatePopup& ParentsGate(SceneObject& canvas, BookStore::BookStore& hub) {
    auto& gate = MakePopup<BookStore::ParentsGatePopup>(canvas, "ParentsGate", GATE_SIZE);
    gate.bookStore = hub;
    gate.digitsSound = AudioClip::Packaged("key");
    // The sign that a grown-up reads as times; a star is a programmer's.
    gate.multiplaySymbol = "×";
    SceneObject& panel = *gate.content;
    PanelTitle(panel).Object().AddComponent<TermLabel>().term = "parents_gate_title";
    SceneObject& hint = Ui::AddRect(panel, "Hint").Stretch({0, 1}, {1, 1}, {200, 200, 200, -300}).Object();
    // The hint is chosen once, from the gate's `inputType` at this moment; a later change of type
    // would leave the old hint in place.
    TermText(hint,
             gate.inputType == BookStore::ParentsGateType::Mathematic ? "parents_gate_math" : "parents_gate_numbers",
             Theme::SMALL_SIZE, Theme::SOFT_INK, TextAnchor::MiddleCenter, Weight::Reading);
    SceneObject& words = Ui::AddRect(panel, "Words").Stretch({0, 1}, {1, 1}, {150, 150, 320, -430}).Object();
    gate.text1 = Label(words, "", Theme::HEADING_SIZE, Theme::INK, TextAnchor::MiddleCenter);
    // This strip runs from 330 to 560 below the panel's top and the words' from 320 to 430, so
    // long text in both at once would collide.
    SceneObject& puzzle = Ui::AddRect(panel, "Puzzle").Stretch({0, 1}, {1, 1}, {150, 150, 330, -560}).Object();
    gate.text = Label(puzzle, "", Theme::TITLE_SIZE * 1.3f, Theme::INK, TextAnchor::MiddleCenter);
    Keypad(panel, gate);
    CloseButton(panel, Bind(&gate, [&gate] { gate.Hide(); }));
    return gate;
}

}  // namespace StoreScreens
