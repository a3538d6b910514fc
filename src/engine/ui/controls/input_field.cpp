/*
 * Feeds keystrokes and clicks into a `TextBuffer` and shows the result through a label, a caret
 * image and a scroll offset. An edit compares the text before and after: only a difference
 * refreshes the label and raises the event, while a mere caret move shows at the next late update.
 * Caret positions come from the label's generated text, whose offsets differ from the buffer's
 * while the field is masked. The event system holds the focus, so the field asks it each time.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_mask.h"

namespace Ui {
namespace {

using Key = Keystroke::Key;

constexpr std::string_view MASK_DOT = "•";
constexpr float BLINK_PERIOD = 1;
constexpr float CARET_WIDTH_IN_EMS = 0.08f;
constexpr float PAST_ANY_LINE = 1e6f;

}  // namespace

void InputField::SetText(std::string_view value) {
    const std::string before = GetText();
    buffer.SetText(value);
    AnnounceChangeFrom(before);
}

void InputField::SetTextComponent(Text& value) {
    label = value;
    // With rich text on, typed tags could be read as markup, and the label's offsets would no
    // longer match the buffer's.
    label->SetRichText(false);
    label->Object().Parent()->GetOrAddComponent<RectMask>();
    caret = AddRect(label->Object(), "Caret").SetPivot({0, 0}).Object().AddComponent<Image>();
    caret->SetRaycastTarget(false);
    ShowText();
}

void InputField::SetPlaceholder(Graphic* value) {
    placeholder = value;
    ShowText();
}

void InputField::SetMultiline(bool value) {
    buffer.multiline = value;
    ShowText();
}

void InputField::SetMasked(bool value) {
    masked = value;
    ShowText();
}

bool InputField::IsFocused() const {
    return Service<EventSystem>().Focus() == &Object();
}

void InputField::Focus() {
    if (!IsInteractable()) return;
    Service<EventSystem>().SetFocus(&Object());
    blinkStart = Time::UnscaledNow();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    Focus();
    // `Focus` does nothing when the field is not interactable, and then the caret must stay where
    // it is.
    if (!IsFocused() || !label) return;
    if (const auto point = ScreenToLocal(label->Object(), event.position, event.PressCamera())) MoveCaretTo(*point);
}

void InputField::OnKeystroke(const Keystroke& keystroke) {
    if (!IsInteractable()) return;
    // A copy, since `GetText` refers to the very string that the edit is about to change.
    const std::string before = GetText();
    // Restarts the blink, so the caret is lit right after a key, even one that only moves it.
    blinkStart = Time::UnscaledNow();
    Edit(keystroke);
    AnnounceChangeFrom(before);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void InputField::OnLateUpdate() {
    if (IsFocused()) ShowCaret();
}

void InputField::Edit(const Keystroke& keystroke) {
    switch (keystroke.key) {
        case Key::Text:
        case Key::Paste: return buffer.Insert(keystroke.text);
        case Key::Backspace: return buffer.EraseBefore();
        case Key::Delete: return buffer.EraseAfter();
        case Key::Left: return buffer.MoveLeft();
        case Key::Right: return buffer.MoveRight();
        case Key::Up: return MoveCaretBy({0, 1});
        case Key::Down: return MoveCaretBy({0, -1});
        // Home and End aim far to the side at the caret's own height and leave it to the label's
        // text to settle on an offset.
        case Key::Home: return MoveCaretBy({-PAST_ANY_LINE, 0});
        case Key::End: return MoveCaretBy({PAST_ANY_LINE, 0});
        case Key::Enter: return buffer.multiline ? buffer.Insert("\n") : Submit();
        case Key::Tab: return FocusNext();
    }
}

void InputField::AnnounceChangeFrom(const std::string& before) {
    if (GetText() == before) return;
    ShowText();
    onValueChanged(std::string(GetText()));  // A copy, because a listener may change the text.
}

void InputField::Submit() {
    // The focus goes before the event is raised, so a listener that focuses a field is not
    // overruled.
    Unfocus();
    onSubmit();
}

void InputField::Unfocus() {
    if (IsFocused()) Service<EventSystem>().SetFocus(nullptr);
}

// A field that something covers, such as a form over its own, is passed over.
void InputField::FocusNext() {
    const Canvas* canvas = Canvas::RootOf(Object());
    if (!canvas) return;
    std::vector<InputField*> fields = canvas->Object().GetComponentsInChildren<InputField>();
    // Puts this field last: among A, B, C, D, with this one B, the order becomes C, D, A, B. The
    // search thus wraps round and comes back here only when no other field is within reach.
    std::rotate(fields.begin(), std::find(fields.begin(), fields.end(), this) + 1, fields.end());
    const auto next = std::find_if(fields.begin(), fields.end(), [](auto* field) { return field->IsWithinReach(); });
    if (next != fields.end()) (*next)->Focus();
}

bool InputField::IsWithinReach() const {
    const SceneObject* hit = Service<EventSystem>().HitAt(ScreenCenterOf(Object())).object;
    return IsInteractable() && hit && hit->IsWithin(Object());
}

void InputField::MoveCaretBy(Vec2 lineHeights) {
    // Starts from the caret's centre, so a step of one height lands inside the next line and not
    // on the border: a caret 20 high centred at 50 aims at 70 for Up.
    if (label) MoveCaretTo(CaretRect().Center() + lineHeights * CaretRect().height);
}

// Needs a label; the callers check for one.
void InputField::MoveCaretTo(Vec2 labelPoint) {
    const size_t offset = label->Generated().OffsetAt(labelPoint);
    // A masked label holds dots of 3 bytes each, so its offset 6 means letter 2, which is then
    // looked up as a byte offset in the real text.
    buffer.SetCaret(masked ? buffer.OffsetOfLetter(offset / MASK_DOT.size()) : offset);
}

Rect InputField::CaretRect() const {
    // The reverse of the mapping in `MoveCaretTo`: two letters before the caret give offset 6,
    // however many bytes they take themselves.
    const size_t offset = masked ? buffer.LettersBefore(buffer.Caret()) * MASK_DOT.size() : buffer.Caret();
    Rect rect = label->Generated().CaretAt(offset);
    rect.width = label->FontSize() * CARET_WIDTH_IN_EMS;
    return rect;
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetEnabled(GetText().empty());
    if (!label) return;
    std::string dots;
    for (size_t i = masked ? buffer.LettersBefore(GetText().size()) : 0; i > 0; --i) dots += MASK_DOT;
    label->SetWrap(buffer.multiline);
    label->SetText(masked ? dots : GetText());
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!label || !caret) return;
    // Lit for the first half of each period: 0.3 seconds after a key the caret shows, after 0.7 it
    // does not, after 1.2 it does again.
    const bool lit = std::fmod(Time::UnscaledNow() - blinkStart, BLINK_PERIOD) < BLINK_PERIOD / 2;
    caret->CrossFadeAlpha(IsFocused() && lit ? 1 : 0, 0);
    if (!IsFocused()) return SetScroll({});
    ScrollToCaret();
    const Rect rect = CaretRect();
    caret->SetColor(label->GetColor());
    caret->GetRectTransform().SetSizeDelta(rect.Size());
    caret->Object().SetLocalPosition({rect.Min(), 0});
}

// Scrolls no further than the caret needs, and never past the end of the text.
void InputField::ScrollToCaret() {
    const Rect area = label->GetRect(), mark = CaretRect();
    const Rect end = label->Generated().CaretAt(label->GetText().size());
    const Axis axis = buffer.multiline ? VERTICAL : HORIZONTAL;
    const auto inset = [&](Rect rect) { return axis == HORIZONTAL ? rect.x - area.x : area.Max().y - rect.Max().y; };
    // The label is larger than the view by the scroll, so taking that off gives the view's size.
    // Less the caret's own size, this is the furthest from the view's start that the caret still
    // fits.
    const float room = area.Size()[axis] - scroll[axis] - mark.Size()[axis];
    // Keeps the present scroll if the caret is in view. With room 198, scroll 0 and the caret at
    // 250, the range is 52 to 250, so the text moves by just 52.
    const float wanted = Clamp(scroll[axis], inset(mark) - room, inset(mark));
    Vec2 value;
    // The end of the text caps the scroll, so text slides back into view after deletions: an end
    // at 100 with room 198 gives -98, which becomes 0.
    value[axis] = glm::max(0.0f, std::round(glm::min(wanted, inset(end) - room)));
    SetScroll(value);
}

// The label grows out of the view, in place of moving out of it, so that the mask never takes it for hidden.
void InputField::SetScroll(Vec2 value) {
    scroll = value;
    label->GetRectTransform().Stretch({.left = -scroll.x, .top = -scroll.y});
}

}  // namespace Ui
