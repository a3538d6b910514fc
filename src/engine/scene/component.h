#pragma once

#include <vector>

#include "engine/core/services.h"
#include "engine/scene/task.h"

class SceneObject;

/// A piece of behaviour on a scene object, made by `SceneObject::AddComponent`. Its constructor runs before it has
/// an object. Hooks may add, destroy and reparent anything.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool ActiveAndEnabled() const { return running; }

    /// Removes this component from its object at once. Its memory lasts until the end of the frame.
    void Destroy();

    /// Runs `task` up to its first wait. It ends when the object is deactivated or this component is destroyed.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

protected:
    /// Once, the first time the object is active in the hierarchy, even if this component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// The counterpart of `OnWake`: a component that never woke is not told.
    virtual void OnDestroy() {}
    /// The object, or one of its ancestors, has a new parent. Only while enabled.
    virtual void OnParentChanged() {}
    /// A child was added to the object, left it or changed places. Only while enabled.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Scheduler;

    enum FrameHook { FIXED_STEP, UPDATE, LATE_UPDATE, FRAME_HOOK_COUNT };
    enum class Stage { Asleep, Waking, Awake };

    // A per-frame hook that is not overridden takes the component off that hook's list at its first call.
    virtual void OnFixedStep() { unused[FIXED_STEP] = true; }
    virtual void OnUpdate() { unused[UPDATE] = true; }
    virtual void OnLateUpdate() { unused[LATE_UPDATE] = true; }

    /// Runs whichever of the wake, enable and disable hooks are due.
    void Sync();
    void Wake();
    void Retire();

    SceneObject* object = nullptr;
    std::vector<TaskHandle> tasks;
    Stage stage = Stage::Asleep;
    bool enabled = true, running = false, started = false, dying = false;
    bool listed[FRAME_HOOK_COUNT] = {}, unused[FRAME_HOOK_COUNT] = {};
};
