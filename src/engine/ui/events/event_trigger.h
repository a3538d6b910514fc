#pragma once

#include <map>

#include "engine/ui/events/pointer_handlers.h"

namespace Ui {

enum class TriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

/// Hands its object's pointer events to listeners. It takes every kind, listened to or not, so none of them reaches
/// the object's ancestors.
class EventTrigger final : public Component,
                           public PointerEnterHandler,
                           public PointerExitHandler,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
public:
    using Entry = Event<const PointerEvent&>;

    /// The listeners of one kind; the entry is made on first use.
    Entry& On(TriggerType type) { return entries[type]; }
    bool HasEntry(TriggerType type) const { return entries.contains(type); }

    void OnPointerEnter(const PointerEvent& event) override { Raise(TriggerType::PointerEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Raise(TriggerType::PointerExit, event); }
    void OnPointerDown(const PointerEvent& event) override { Raise(TriggerType::PointerDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(TriggerType::PointerUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(TriggerType::PointerClick, event); }
    void OnBeginDrag(const PointerEvent& event) override { Raise(TriggerType::BeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Raise(TriggerType::Drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Raise(TriggerType::EndDrag, event); }

private:
    void Raise(TriggerType type, const PointerEvent& event) {
        if (HasEntry(type)) On(type)(event);
    }

    std::map<TriggerType, Entry> entries;
};

}  // namespace Ui
