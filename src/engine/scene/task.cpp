/*
 * Nested tasks share one `TaskRun`, which resumes the innermost coroutine directly. An error
 * climbs from task to caller through `await_resume`, and one that leaves the root is logged and
 * ends the run.
 */
#include "engine/scene/task.h"

Task::Handle Task::await_suspend(Handle caller) const {
    handle.promise().run = caller.promise().run;
    handle.promise().caller = caller;
    return handle;
}

void Task::await_resume() const {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void Wait::await_suspend(Task::Handle task) {
    task.promise().run->innermost = task;
    task.promise().run->wait = this;
}

TaskRun::TaskRun(Task task) : root(std::move(task)), innermost(root.handle) {
    root.handle.promise().run = this;
}

void TaskRun::Stop() {
    stopped = true;
    // A coroutine cannot be destroyed while it executes, so `Stop` then only sets the flag, and
    // `Resume` calls it again afterwards.
    if (!executing && root.handle) std::exchange(root.handle, nullptr).destroy();
}

void TaskRun::Resume(TaskPhase phase) {
    if (stopped || executing) return;
    executing = true;
    try {
        if (!wait || wait->IsOver(phase)) innermost.resume();
        if (root.handle.done()) {
            stopped = true;
            root.await_resume();
        }
    } catch (...) {
        stopped = true;
        Log::CurrentException();
    }
    executing = false;
    if (stopped) Stop();
}
