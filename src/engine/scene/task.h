#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/frame.h"

class Wait;
class TaskRun;

/// Work that spans frames. Start one with `Component::StartTask`, or `co_await` it from another task.
///
/// Write a task as a method whose parameters are values: references and a lambda's captures do not live across a
/// wait. A task can wait for `NextFrame`, `EndOfFrame`, `Seconds`, `RealSeconds`, `Until`, and for anything that has
/// an `IsDone()`, or a pointer to it.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : handle(handle) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Task() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class TaskRun;
    Handle handle;
};

/// The two points of a frame at which tasks resume.
enum class TaskPhase { Update, EndOfFrame };

/// Something that a task waits for. Unless overridden, the wait ends no earlier than the next frame's update.
class Wait {
public:
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle task);
    void await_resume() const {}

    virtual bool IsOver(TaskPhase phase) const {
        return phase == TaskPhase::Update && Time::FrameCount() > firstFrame && Satisfied();
    }

protected:
    ~Wait() = default;
    virtual bool Satisfied() const { return true; }

private:
    int64_t firstFrame = Time::FrameCount();
};

class NextFrame final : public Wait {};

/// Ends after drawing, while the picture can still be captured.
class EndOfFrame final : public Wait {
    bool IsOver(TaskPhase phase) const override { return phase == TaskPhase::EndOfFrame; }
};

template <double (*now)()>
class TimeWait final : public Wait {
public:
    explicit TimeWait(float seconds) : end(now() + seconds) {}

private:
    bool Satisfied() const override { return now() >= end; }
    double end;
};

using Seconds = TimeWait<Time::Now>;
using RealSeconds = TimeWait<Time::UnscaledNow>;

/// Tests `condition` at once and then every frame.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}
    bool await_ready() const { return condition(); }

private:
    bool Satisfied() const override { return condition(); }
    Condition condition;
};

struct Task::promise_type {
    TaskRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle task) const noexcept { return task.promise().caller; }
    };

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    template <class Awaited>
    decltype(auto) await_transform(Awaited&& awaited) const {
        if constexpr (requires { awaited.IsDone(); }) {
            return Until([&awaited] { return awaited.IsDone(); });
        } else if constexpr (requires { awaited->IsDone(); }) {
            return Until([&awaited] { return awaited->IsDone(); });
        } else {
            return std::forward<Awaited>(awaited);
        }
    }
};

/// A task that has been started.
class TaskRun {
public:
    explicit TaskRun(Task task);

    bool Running() const { return !stopped; }
    /// Ends the task where it waits. A task that stops itself goes on to its next wait and ends there.
    void Stop();
    /// Runs the task on to its next wait, unless what it waits for has yet to happen.
    void Resume(TaskPhase phase);

private:
    friend class Wait;

    Task root;
    std::coroutine_handle<> innermost;
    const Wait* wait = nullptr;
    bool executing = false;
    bool stopped = false;
};

/// Lets the starter of a task stop it. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskRun> run) : run(std::move(run)) {}

    bool Running() const { return run && run->Running(); }
    void Stop() const {
        if (const auto held = run) held->Stop();
    }

private:
    std::shared_ptr<TaskRun> run;
};
