#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/ui/events/pointer_handlers.h"
#include "player/components/panels/hud_panel.h"

namespace BookPlayer::Misc {

/// A drawer that slides between a closed and an open place, by a tap or by the finger, and carries its linked panels
/// along. Both places are in the space of the node's parent.
class PanelMovement final : public HUDPanel,
                            public Ui::PointerDownHandler,
                            public Ui::PointerUpHandler,
                            public Ui::PointerClickHandler,
                            public Ui::BeginDragHandler,
                            public Ui::DragHandler,
                            public Ui::EndDragHandler {
public:
    static constexpr float SLIDE_TIME = 0.5f;

    Vec3 openPosition, closedPosition;
    /// Authored ids of the nodes whose panels follow this one.
    std::vector<int> linkedPanelIds;

    void Show() override { ShowPanel(); }
    void Hide() override { HidePanel(); }
    void SetProgress(float progress) override;

    void Toggle();
    void ShowPanel();
    void HidePanel();
    /// Hands the drawer's present share of its travel to the linked panels.
    void UpdateLinkedPanels();

    bool Visible() const { return visible; }

    void OnPointerDown(const Ui::PointerEvent& event) override;
    void OnPointerUp(const Ui::PointerEvent& event) override;
    void OnPointerClick(const Ui::PointerEvent& event) override;
    void OnBeginDrag(const Ui::PointerEvent& /*event*/) override {}
    void OnDrag(const Ui::PointerEvent& event) override;
    void OnEndDrag(const Ui::PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    bool CanMove() const { return openPosition != closedPosition; }
    void MoveTo(Vec3 target, bool show);
    /// The panels of `linkedPanelIds`, found once the first of them can be.
    const std::vector<Ref<HUDPanel>>* LinkedPanels();

    Vec3 deltaPosition;
    bool dragged = false, visible = false, dragging = false;
    std::optional<std::vector<Ref<HUDPanel>>> linkedPanels;
};

}  // namespace BookPlayer::Misc
