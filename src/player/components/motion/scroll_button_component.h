#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "player/components/base_component.h"

namespace BookPlayer::Components {

class ScrollComponent;
class UITextComponent;

/// The drag handle of a scroll window or a text box above it in the node tree. Dragging it along its track sets
/// the progress of what it drives, which moves the handle back to match.
class ScrollButtonComponent final : public BaseComponent,
                                    public Ui::BeginDragHandler,
                                    public Ui::DragHandler,
                                    public Ui::EndDragHandler {
public:
    /// Links the handle to the track and the window above it, or else to the text boxes above it: as the handle of
    /// their expanded layout when a node on the way up is marked "ui_text_expanded".
    void Reset() override;
    /// Puts the handle on its track: progress 0 at the top end, 1 at the bottom.
    void SetProgress(float value);
    /// What is shown only while there is something to scroll: the handle's parent, the bar, unless the handle sits
    /// right under the window or text box it drives, which must stay; then the handle alone.
    SceneObject& Bar();

    void OnBeginDrag(const Ui::PointerEvent& event) override;
    void OnDrag(const Ui::PointerEvent& event) override;
    void OnEndDrag(const Ui::PointerEvent& event) override;

    Ref<ScrollComponent> scrollPanel, parentScroll;
    /// Driven when no scroll window was found first.
    Ref<UITextComponent> textComponent;
    bool scrolling = false;
    Vec3 pressPosition;
    float pressProgress = 0;

private:
    /// The progress of what the handle drives; 0 when it drives nothing.
    float DrivenProgress() const;
};

}  // namespace BookPlayer::Components
