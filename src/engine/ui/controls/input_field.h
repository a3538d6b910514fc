#pragma once

#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/text_buffer.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"

namespace Ui {

/// A text field. A click gives it the keyboard; Tab passes that to the next field, and Enter ends a single line.
class InputField : public Selectable, public PointerClickHandler, public KeyboardHandler {
public:
    /// Raised by every change, the program's too.
    Event<const std::string&> onValueChanged;
    /// Enter was pressed in a field of one line.
    Event<> onSubmit;

    const std::string& GetText() const { return buffer.Text(); }
    void SetText(std::string_view value);

    /// The label needs a parent of its own: the field masks that, fills it with the label and scrolls within it.
    void SetTextComponent(Text& value);
    /// Shown while the field is empty.
    void SetPlaceholder(Graphic* value);
    void SetMultiline(bool value);
    /// Shows a dot for each letter.
    void SetMasked(bool value);

    bool IsFocused() const;
    void Focus();

    void OnPointerClick(const PointerEvent& event) override;
    void OnKeystroke(const Keystroke& keystroke) override;
    void OnFocusLost() override { ShowCaret(); }

protected:
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    void Edit(const Keystroke& keystroke);
    void AnnounceChangeFrom(const std::string& before);
    void Submit();
    void Unfocus();
    void FocusNext();
    bool IsWithinReach() const;
    void MoveCaretBy(Vec2 lineHeights);
    void MoveCaretTo(Vec2 labelPoint);
    Rect CaretRect() const;
    void ShowText();
    void ShowCaret();
    void ScrollToCaret();
    void SetScroll(Vec2 value);

    TextBuffer buffer;
    Ref<Text> label;
    Ref<Graphic> placeholder;
    Ref<Image> caret;
    /// How much of the text lies left of and above the view.
    Vec2 scroll;
    double blinkStart = 0;
    bool masked = false;
};

}  // namespace Ui
