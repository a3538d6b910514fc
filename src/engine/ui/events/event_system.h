#pragma once

#include <vector>

#include "engine/ui/events/pointer_event.h"

struct Keystroke;

namespace Ui {

class Raycaster;

/// A component that can hold the keyboard.
struct KeyboardHandler {
    virtual ~KeyboardHandler() = default;
    virtual void OnKeystroke(const Keystroke& keystroke) = 0;
    virtual void OnFocusLost() = 0;
};

/// Turns input into events for the objects under the pointer: `Service<Ui::EventSystem>()`.
class EventSystem : public Tracked {
public:
    EventSystem();

    /// How far a press must move to become a drag, in pixels.
    int pixelDragThreshold = 10;

    bool Enabled() const { return enabled; }
    /// Switching off cancels a press under way: by the next frame it has had its release and drag end, but no click.
    void SetEnabled(bool value);

    /// The pointer as it was last delivered.
    const PointerEvent& Pointer() const { return pointer; }
    /// The top hit at a point of the screen, whether or not events are on. Its object is null when there is none.
    RaycastResult HitAt(Vec2 position);
    /// Every hit at a point of the screen, of every raycaster and in no order, into `results`.
    void HitsAt(Vec2 position, std::vector<RaycastResult>& results);

    /// The object that gets the keystrokes. A press anywhere outside it takes the focus away.
    SceneObject* Focus() const { return focus; }
    void SetFocus(SceneObject* object);

private:
    friend class Raycaster;

    /// Who is owed what by the press under way.
    struct Press {
        Ref<SceneObject> owner, release, click, drag;
    };

    void Process();
    void DeliverPointer();
    void DeliverKeystrokes();
    RaycastResult TopHit(const PointerEvent& event);
    void Hover(SceneObject* object);
    void BeginPress();
    void MovePress();
    void BeginDrag();
    void EndPress();
    void Cancel();

    std::vector<Ref<Raycaster>> raycasters;
    std::vector<RaycastResult> hits;
    PointerEvent pointer;
    Press press;
    Ref<SceneObject> entered, owedExit, focus;
    bool enabled = true, cancelDue = false;
};

}  // namespace Ui
