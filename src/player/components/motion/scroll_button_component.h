#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "player/components/base_component.h"

namespace BookPlayer::Components {

class ScrollComponent;

/// The drag handle of a scroll window above it in the node tree. Dragging it along its track sets
/// the progress of what it drives, which moves the handle back to match.
class ScrollButtonComponent final : public BaseComponent,
                                    public Ui::BeginDragHandler,
                                    public Ui::DragHandler,
                                    public Ui::EndDragHandler {
public:
    /// Links the handle to the track and the window above it.
    void Reset() override;
    /// Puts the handle on its track: progress 0 at the top end, 1 at the bottom.
    void SetProgress(float value);

    void OnBeginDrag(const Ui::PointerEvent& event) override;
    void OnDrag(const Ui::PointerEvent& event) override;
    void OnEndDrag(const Ui::PointerEvent& event) override;

    Ref<ScrollComponent> scrollPanel, parentScroll;
    bool scrolling = false;
    Vec3 pressPosition;
    float pressProgress = 0;
};

}  // namespace BookPlayer::Components
