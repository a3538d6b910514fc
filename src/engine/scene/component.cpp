/*
 * Keeps a component's hooks and tasks in step with its state. Sync compares what is wanted with
 * `running` and calls a hook only on a difference, so repeated calls are harmless.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    if (object) Sync();
}

void Component::Destroy() {
    if (dying) return;
    Retire();
    Expire();
    object->Remove(*this);
}

TaskHandle Component::StartTask(Task task) {
    if (dying || !object->ActiveInHierarchy()) {
        if (!dying) Log::Warning("A task cannot start on the inactive object {}", object->Name());
        return {};
    }
    std::erase_if(tasks, [](const TaskHandle& each) { return !each.Running(); });
    const auto run = std::make_shared<TaskRun>(std::move(task));
    // Listed before its first run, so that StopAllTasks called from within the task reaches it.
    tasks.emplace_back(run);
    Service<Scheduler>().Add(run);
    run->Resume(TaskPhase::Update);
    return TaskHandle(run);
}

void Component::StopAllTasks() {
    for (const TaskHandle& task : std::exchange(tasks, {})) task.Stop();
}

void Component::Sync() {
    if (!object->ActiveInHierarchy()) StopAllTasks();
    if (stage == Stage::Asleep && object->ActiveInHierarchy() && !dying) Wake();
    const bool wanted = stage == Stage::Awake && enabled && object->ActiveInHierarchy() && !dying;
    if (wanted == running) return;
    // Set before the hook, which may call SetEnabled and so re-enter Sync.
    running = wanted;
    if (running) Service<Scheduler>().Add(*this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::Wake() {
    // While Waking, a nested Sync neither wakes the component again nor enables it.
    stage = Stage::Waking;
    Guarded([this] { OnWake(); });
    stage = Stage::Awake;
}

void Component::Retire() {
    if (std::exchange(dying, true)) return;
    StopAllTasks();
    // With `dying` set, this runs a due OnDisable ahead of OnDestroy.
    Sync();
    if (stage != Stage::Asleep) Guarded([this] { OnDestroy(); });
}
