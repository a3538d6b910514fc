#include "engine/ui/events/event_system.h"

#include "engine/input/input.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/events/raycaster.h"

namespace Ui {

EventSystem::EventSystem() {
    Service<FrameEvents>().onPointer.Add(Bind(this, &EventSystem::Process));
}

// The cancelling waits for the next frame, so that a handler which switches events off is not called back at once.
void EventSystem::SetEnabled(bool value) {
    cancelDue |= enabled && !value;
    enabled = value;
}

RaycastResult EventSystem::HitAt(Vec2 position) {
    return TopHit({.position = position});
}

void EventSystem::HitsAt(Vec2 position, std::vector<RaycastResult>& results) {
    results.clear();
    const PointerEvent event{.position = position};
    for (Raycaster* raycaster : raycasters) {
        if (raycaster) Guarded([&] { raycaster->Raycast(event, results); });
    }
}

void EventSystem::SetFocus(SceneObject* object) {
    if (focus != object) Send(std::exchange(focus, object), &KeyboardHandler::OnFocusLost);
}

void EventSystem::Process() {
    std::erase(raycasters, nullptr);
    const Input& input = Service<Input>();
    pointer.delta = input.PointerPosition() - pointer.position;
    pointer.position = input.PointerPosition();
    if (std::exchange(cancelDue, false)) Cancel();
    DeliverKeystrokes();
    if (enabled) DeliverPointer();
}

void EventSystem::DeliverPointer() {
    const ButtonState& button = Service<Input>().Pointer();
    pointer.hit = TopHit(pointer);
    Hover(pointer.hit.object);
    if (button.pressed) {
        BeginPress();
    } else if (pointer.delta != Vec2()) {
        MovePress();
    }
    if (button.released) EndPress();
}

void EventSystem::DeliverKeystrokes() {
    for (const Keystroke& keystroke : Service<Input>().Keystrokes()) {
        if (enabled) Send(focus, &KeyboardHandler::OnKeystroke, keystroke);
    }
}

// Between raycasters that tie, the one enabled last wins, as its canvas is drawn last.
RaycastResult EventSystem::TopHit(const PointerEvent& event) {
    RaycastResult top;
    std::pair<int, int> topRank;
    for (size_t i = raycasters.size(); i-- > 0;) {
        Raycaster* raycaster = raycasters[i];
        if (!raycaster) continue;
        hits.clear();
        Guarded([&] { raycaster->Raycast(event, hits); });
        for (const RaycastResult& hit : hits) {
            const std::pair rank(raycaster->Depth(), hit.sortingOrder);
            if (top.object && rank <= topRank) continue;
            top = hit;
            top.camera = raycaster->EventCamera();
            topRank = rank;
        }
    }
    return top;
}

void EventSystem::Hover(SceneObject* object) {
    SceneObject* exit = FindHandler<PointerExitHandler>(object);
    if (exit != owedExit) Send(std::exchange(owedExit, exit), &PointerExitHandler::OnPointerExit, pointer);
    SceneObject* enter = FindHandler<PointerEnterHandler>(object);
    if (enter != std::exchange(entered, enter)) Send(enter, &PointerEnterHandler::OnPointerEnter, pointer);
}

void EventSystem::BeginPress() {
    SceneObject* object = pointer.hit.object;
    if (focus && !(object && object->IsWithin(*focus))) SetFocus(nullptr);
    pointer.pressPosition = pointer.position;
    pointer.pressHit = pointer.hit;
    pointer.delta = {};
    pointer.useDragThreshold = true;

    SceneObject* down = FindHandler<PointerDownHandler>(object);
    SceneObject* click = FindHandler<PointerClickHandler>(object);
    press = {down ? down : click, FindHandler<PointerUpHandler>(object), click, FindHandler<DragHandler>(object)};
    Send(down, &PointerDownHandler::OnPointerDown, pointer);
    Send(press.drag, &PotentialDragHandler::OnPotentialDrag, pointer);
}

void EventSystem::MovePress() {
    if (!press.drag) return;
    const bool farEnough = glm::distance(pointer.position, pointer.pressPosition) >= pixelDragThreshold;
    if (!pointer.dragging && (farEnough || !pointer.useDragThreshold)) BeginDrag();
    if (pointer.dragging) Send(press.drag, &DragHandler::OnDrag, pointer);
}

void EventSystem::BeginDrag() {
    Send(press.drag, &BeginDragHandler::OnBeginDrag, pointer);
    pointer.dragging = true;
    if (press.owner == press.drag.Get()) return;
    press.click = nullptr;
    PointerEvent takenOver = pointer;
    takenOver.cancelled = true;
    Send(std::exchange(press.release, nullptr), &PointerUpHandler::OnPointerUp, takenOver);
}

void EventSystem::EndPress() {
    const Press ended = std::exchange(press, {});
    Send(ended.release, &PointerUpHandler::OnPointerUp, pointer);
    if (!pointer.cancelled && ended.click == FindHandler<PointerClickHandler>(pointer.hit.object)) {
        Send(ended.click, &PointerClickHandler::OnPointerClick, pointer);
    }
    if (pointer.dragging) Send(ended.drag, &EndDragHandler::OnEndDrag, pointer);
    pointer.dragging = false;
}

void EventSystem::Cancel() {
    pointer.hit = {};
    pointer.cancelled = true;
    EndPress();
    pointer.cancelled = false;
    Hover(nullptr);
}

}  // namespace Ui
