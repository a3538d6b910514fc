#pragma once

#include <atomic>
#include <memory>
#include <type_traits>

#include "engine/core/callback.h"

/// Raised when a job is cancelled or the application quits. Long work looks at it now and then, and gives up.
using CancelFlag = std::atomic<bool>;

namespace Detail {

/// Made, delivered and destroyed on the main thread. Only `Work` runs on a worker.
struct JobState {
    CancelFlag cancelled = false;
    bool done = false;

    virtual ~JobState() = default;
    virtual void Work() = 0;
    virtual void Deliver() = 0;
};

template <class Result>
struct JobResult : JobState {
    Result result{};
};

/// Calls `work` with the flag if it wants it. Work without a result gives true, for "it did not throw".
template <class Work>
auto Perform(Work& work, const CancelFlag& cancelled) {
    const auto call = [&] {
        if constexpr (std::invocable<Work&, const CancelFlag&>) {
            return work(cancelled);
        } else {
            return work();
        }
    };
    if constexpr (std::is_void_v<decltype(call())>) {
        return call(), true;
    } else {
        return call();
    }
}

template <class Work>
using ResultOf = decltype(Perform(std::declval<Work&>(), std::declval<const CancelFlag&>()));

template <class Callable>
struct JobFor final : JobResult<ResultOf<Callable>> {
    Callable work;
    Callback<ResultOf<Callable>&> onDone;

    JobFor(Callable work, Callback<ResultOf<Callable>&> onDone) : work(std::move(work)), onDone(std::move(onDone)) {}
    void Work() override { this->result = Perform(work, this->cancelled); }
    void Deliver() override {
        const auto callback = Take(onDone);
        if (!this->cancelled) callback(this->result);
    }
};

void Enqueue(std::shared_ptr<JobState> job);

}  // namespace Detail

/// A handle to work on a worker thread, which a task can await. The work goes on when the handle is dropped.
class Job {
public:
    Job() = default;
    explicit Job(std::shared_ptr<Detail::JobState> state) : state(std::move(state)) {}

    /// Turns true at the start of a frame, once the work has returned (cancelled or not). True for an empty handle.
    bool IsDone() const { return !state || state->done; }
    /// The callback will not run. Work that has not begun never does, and running work sees its flag raised.
    void Cancel() const {
        if (state) state->cancelled = true;
    }

protected:
    std::shared_ptr<Detail::JobState> state;
};

template <class Result>
class JobOf : public Job {
public:
    JobOf() = default;
    explicit JobOf(std::shared_ptr<Detail::JobResult<Result>> state) : Job(std::move(state)) {}

    /// What the work returned. Only for a job that was started and is done.
    Result& Value() const { return static_cast<Detail::JobResult<Result>&>(*state).result; }
};

/// The thread pool.
namespace Workers {

/// Sets the pool up ahead of its first job, for a service that must come after it in the frame.
void Prepare();

/// Runs `work` on a worker, and then `onDone` with its result on the main thread, at the start of a frame.
///     Workers::Run([path] { return Files::Read(path); }, Bind(this, [this](Bytes& bytes) { Show(bytes); }));
/// `work` may take a `const CancelFlag&`. It captures values and shared atomics: never `this`, a `Ref` or a callback.
/// When it throws, that is logged and the result is `Result()`; work without a result gives whether it succeeded.
/// Quitting drops the jobs that have not begun, and cancels and waits for those that have.
template <class Work>
JobOf<Detail::ResultOf<Work>> Run(Work work, Callback<Detail::ResultOf<Work>&> onDone = nullptr) {
    auto job = std::make_shared<Detail::JobFor<Work>>(std::move(work), std::move(onDone));
    Detail::Enqueue(job);
    return JobOf<Detail::ResultOf<Work>>(std::move(job));
}

}  // namespace Workers
