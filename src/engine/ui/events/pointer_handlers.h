#pragma once

#include "engine/ui/events/pointer_event.h"

// A component takes a kind of event by implementing its interface. An event goes to the nearest object, from the top
// hit upward, that has an enabled handler of its kind, and to every such handler on that object.

namespace Ui {

struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Chosen at the press, and told wherever the pointer is let go.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The object that has one of these gets the three other events of the drag too.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

/// Told of a press that may become a drag.
struct PotentialDragHandler {
    virtual ~PotentialDragHandler() = default;
    virtual void OnPotentialDrag(PointerEvent& event) = 0;
};

struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// The first enabled component of `object` that is a `T`.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (T* match = component.ActiveAndEnabled() ? dynamic_cast<T*>(&component) : nullptr) return match;
    }
    return nullptr;
}

/// The nearest object, from `object` upward, that has an enabled `Handler`.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    while (object && !FindEnabled<Handler>(*object)) object = object->Parent();
    return object;
}

/// Calls every enabled handler of one kind on `object`, which may be null: `Send(parent, &DragHandler::OnDrag, event)`.
template <class Handler, class... Parameters, class... Args>
void Send(SceneObject* object, void (Handler::*method)(Parameters...), Args&&... args) {
    for (int i = 0; object && i < object->ComponentCount();) {
        Component& component = object->ComponentAt(i);
        auto* handler = component.ActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
        if (handler) Guarded([&] { (handler->*method)(args...); });
        // A handler that removes itself leaves its place to the next one.
        if (i < object->ComponentCount() && &object->ComponentAt(i) == &component) ++i;
    }
}

}  // namespace Ui
