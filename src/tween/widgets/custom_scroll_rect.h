#pragma once

#include "engine/ui/controls/scrollbar.h"
#include "tween/tween.h"

/// A scroll view whose own rectangle is the view; give it a `Ui::RectMask` to clip, and a graphic to be dragged by its
/// background. It can centre on a child, hide its scroll bars at rest, and hand a drag to the scroll view around it.
class CustomScrollRect : public Ui::Element,
                         public Ui::PotentialDragHandler,
                         public Ui::BeginDragHandler,
                         public Ui::DragHandler,
                         public Ui::EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<Ui::RectTransform> content;
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< The smoothing time of the spring back into bounds.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of the velocity that is left after a second.
    bool hideScrollBars = false;      ///< Shows them only while the content moves.
    bool centerOnChild = false;  ///< Rests with a child's origin on the view's; the content's pivot is at its left.
    bool disableIfFits = false;  ///< An axis moves only while the content is larger than the view on it.
    Vec2 velocity;               ///< Units a second.

    Event<Vec2> onValueChanged;  ///< With the normalized position, when the position or the bounds have changed.
    Event<Vec2> onScrollTo;
    Event<int> onCenterOnChild;  ///< With the child's sibling index, in every frame in which one is centred.

    void SetHorizontalScrollbar(Ui::Scrollbar* bar) { SetScrollbar(Ui::HORIZONTAL, bar); }
    void SetVerticalScrollbar(Ui::Scrollbar* bar) { SetScrollbar(Ui::VERTICAL, bar); }
    bool ScrollBarsVisible() const { return scrollBarsVisible; }
    void SetScrollBarsVisible(bool value);

    /// From (0, 0), with the content's bottom left in view, to (1, 1).
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(Ui::HORIZONTAL, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(Ui::VERTICAL, value); }
    Vec2 GetAnchoredPosition() const { return content ? content->AnchoredPosition() : Vec2(); }

    // These move the content's anchored position. The view is disabled until they end.
    Tween::Handle ScrollTo(float x, float y, float time = 1);
    Tween::Handle AddScroll(float x, float y);
    void ScrollNext() { ScrollToNeighbour(1); }
    void ScrollPrevious() { ScrollToNeighbour(-1); }
    void StopMovement() { velocity = {}; }

    void OnPotentialDrag(Ui::PointerEvent& event) override;
    void OnBeginDrag(const Ui::PointerEvent& event) override;
    void OnDrag(const Ui::PointerEvent& event) override;
    void OnEndDrag(const Ui::PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where things lie, in the view's space. The content's box is never smaller than the view.
    struct Placement {
        Rect view, box;
        Vec2 position;

        bool operator==(const Placement&) const = default;
    };

    // Bounds and scroll bars
    void EnsureLayout();
    void UpdateBounds();
    bool IsMovable(Ui::Axis axis) const { return (axis == Ui::HORIZONTAL ? horizontal : vertical) && overflows[axis]; }
    /// What would bring the content back into bounds after a shift.
    Vec2 CalculateOffset(Vec2 shift) const;
    void SetContentAnchoredPosition(Vec2 position);
    void SetNormalizedPosition(Ui::Axis axis, float value);
    void SetScrollbar(Ui::Axis axis, Ui::Scrollbar* bar);
    void UpdateScrollbars(Vec2 offset);
    void FadeScrollbars(float alpha, float seconds);

    // Dragging
    bool IsActive() const { return ActiveAndEnabled() && content; }
    bool BelongsToParent(Vec2 movement) const;

    // Moving by itself
    void OnLateUpdate() override;
    void Settle(Vec2 offset, float seconds);
    void Coast(Ui::Axis axis, float seconds);
    void Report(Vec2 offset);
    bool Centers() const { return centerOnChild && content && horizontal; }
    float DistanceToChild(int index) const;
    std::optional<int> NearestChild(int begin, int end) const;
    Vec2 SignificantOffset() const;
    Vec2 CalculateChildOffset();
    void ScrollToNeighbour(int step);
    Tween::Base& MakeScroll(Vec2 target, float time, Tween::EaseType ease);
    void EndScroll();

    Placement current, reported;
    Ref<Ui::Scrollbar> scrollbars[2];
    /// Cleared only by `disableIfFits`.
    bool overflows[2] = {true, true};
    bool scrollBarsVisible = false, hasRebuiltLayout = false;

    Ref<CustomScrollRect> parentScroll;
    Vec2 startCursor, startPosition;
    bool dragging = false, useParent = false;

    Tween::Handle scrollTween;
    int scrollsRunning = 0;
    bool enabledBeforeScrolls = true;
};
