/*
 * Opens the options as a child object and closes them by destroying it. The list has a canvas of
 * its own, a blocker that closes it on a click, and one button per option made from the template.
 * A row's click goes through `SetValue`, as the program's changes do, so both are clamped and
 * announced alike.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_trigger.h"

namespace Ui {
namespace {

constexpr int LIST_SORTING_ORDER = 30000;
constexpr float BEYOND_ANY_SCREEN = 100000;

}  // namespace

// An open list is closed first, since its rows hold indexes into the old options. `SetValue` then
// clamps the old choice: value 4 with three new options becomes 2 and is announced. The caption is
// shown again because an unchanged index may now name another option.
void Dropdown::SetOptions(std::vector<std::string> names) {
    Hide();
    options = std::move(names);
    SetValue(value);
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // Without options the minimum is -1, so the maximum has to come last to keep the value at 0.
    if (!Assign(value, glm::max(0, glm::min(index, OptionCount() - 1)))) return;
    ShowCaption();
    onValueChanged(value);
}

std::string Dropdown::Caption() const {
    return options.empty() ? std::string() : options[value];
}

void Dropdown::SetCaptionText(Text* label) {
    captionText = label;
    ShowCaption();
}

void Dropdown::Show() {
    if (list || !itemTemplate || !IsInteractable()) return;
    const bool below = HasRoomBelow();
    list = Object().BuildChild("List", [&](SceneObject& rows) {
        RectOf(rows).Stretch();
        rows.AddComponent<Canvas>().SetSortingOrder(LIST_SORTING_ORDER);
        AddBlocker(rows);
        // Rows are placed in heights of the drop-down. Below it, row 0 spans -1 to 0. Above it,
        // with three options, row 0 spans 3 to 4 and row 2 spans 1 to 2, so the options still read
        // downwards.
        for (int i = 0; i < OptionCount(); ++i) AddItem(rows, i, below ? -1 - i : OptionCount() - i);
    });
}

void Dropdown::Hide() {
    if (list) list->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

// Takes every press beside the rows.
void Dropdown::AddBlocker(SceneObject& parent) {
    SceneObject& blocker = AddRect(parent, "Blocker").SetSizeDelta(Vec2(BEYOND_ANY_SCREEN)).Object();
    blocker.AddComponent<Graphic>().SetColor(Colors::CLEAR);
    blocker.AddComponent<EventTrigger>().On(TriggerType::PointerClick).Add(Bind(this, &Dropdown::Hide));
}

void Dropdown::AddItem(SceneObject& parent, int index, float rowsUp) {
    Button& item = Instantiate(itemTemplate, parent);
    item.Object().SetName(options[index]);
    item.GetRectTransform().Stretch({0, rowsUp}, {1, rowsUp + 1});
    if (auto* label = item.Object().GetComponentInChildren<Text>(true)) label->SetText(options[index]);
    item.onClick.Add(Bind(this, [this, index] {
        Hide();
        SetValue(index);
    }));
}

bool Dropdown::HasRoomBelow() const {
    const Canvas* canvas = Canvas::RootOf(Object());
    if (!canvas) return true;
    const Rect box = GetRectTransform().BoxIn(canvas->Object().WorldToLocal() * Object().LocalToWorld());
    return box.y - box.height * OptionCount() >= RectOf(canvas->Object()).GetRect().y;
}

void Dropdown::ShowCaption() {
    if (captionText) captionText->SetText(Caption());
}

}  // namespace Ui
