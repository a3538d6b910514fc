#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

/// Calls the per-frame hooks of components in the order they were enabled, resumes tasks, and keeps the memory of
/// what was destroyed until the frame has ended.
class Scheduler {
public:
    void Add(Component& component);
    void Add(std::shared_ptr<TaskRun> task);
    void Bury(std::shared_ptr<void> remains);

    void StartComponents();
    void FixedStep() { Run(Component::FIXED_STEP, &Component::OnFixedStep); }
    void Update() { Run(Component::UPDATE, &Component::OnUpdate); }
    void LateUpdate() { Run(Component::LATE_UPDATE, &Component::OnLateUpdate); }
    void ResumeTasks(TaskPhase phase);
    void FreeMemory();

private:
    void Run(Component::FrameHook hook, void (Component::*method)());

    std::vector<Ref<Component>> starting;
    std::vector<Ref<Component>> hooks[Component::FRAME_HOOK_COUNT];
    std::vector<std::shared_ptr<TaskRun>> tasks;
    std::vector<std::shared_ptr<void>> graveyard;
};
