/*
 * Components wait in a start list and in one list for each frame hook they use, while tasks sit in
 * a list of their own. Entries that have stopped qualifying are erased only after the pass over
 * their list. Whatever is given to `Bury` stays alive until `FreeMemory`.
 */
#include "engine/scene/scheduler.h"

void Scheduler::Add(Component& component) {
    if (!component.started) starting.emplace_back(component);
    for (int hook = 0; hook < Component::FRAME_HOOK_COUNT; ++hook) {
        // `listed` stops a second entry when a component is added again while still in the list.
        if (!component.unused[hook] && !std::exchange(component.listed[hook], true)) {
            hooks[hook].emplace_back(component);
        }
    }
}

void Scheduler::Add(std::shared_ptr<TaskRun> task) {
    tasks.push_back(std::move(task));
}

void Scheduler::Bury(std::shared_ptr<void> remains) {
    graveyard.push_back(std::move(remains));
}

// These lists are walked by index because the calls that they make may lengthen them.

void Scheduler::StartComponents() {
    // The size is read anew each time, so a component added by an `OnStart` starts in this same
    // pass. One that is not running is dropped unstarted and must be added again.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        Guarded([component] { component->OnStart(); });
    }
    starting.clear();
}

void Scheduler::Run(Component::FrameHook hook, void (Component::*method)()) {
    auto& list = hooks[hook];
    // The count is fixed first, so what a hook adds waits for the next pass.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->running && component->started) Guarded([&] { (component->*method)(); });
    }
    std::erase_if(list, [hook](Component* component) {
        if (!component) return true;
        component->listed[hook] = component->running && !component->unused[hook];
        return !component->listed[hook];
    });
}

void Scheduler::ResumeTasks(TaskPhase phase) {
    for (size_t i = 0, count = tasks.size(); i < count; ++i) tasks[i]->Resume(phase);
    std::erase_if(tasks, [](const auto& task) { return !task->Running(); });
}

void Scheduler::FreeMemory() {
    while (!graveyard.empty()) std::exchange(graveyard, {}).clear();
}
