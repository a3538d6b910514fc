#include "engine/io/workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/frame.h"
#include "engine/core/services.h"
#include "engine/io/settling.h"

namespace {

/// Enough that unpacking and moving books cannot hold up every picture.
constexpr unsigned MIN_THREADS = 4, MAX_THREADS = 8;
/// Real seconds after which a running job no longer holds back a stepped clock.
constexpr double PATIENCE = 2.0;

class ThreadPool : public Tracked {
public:
    ThreadPool();
    ~ThreadPool();

    void Enqueue(std::shared_ptr<Detail::JobState> job);

private:
    enum class Stage { Queued, Running, Finished };
    struct Entry {
        std::shared_ptr<Detail::JobState> job;
        int64_t frame;
        Stage stage = Stage::Queued;
        double startTime = 0;
    };

    void Serve();
    void Deliver();
    std::list<Entry> TakeFinished();
    Settling::Work Look();

    const size_t threadLimit = std::clamp(std::thread::hardware_concurrency(), MIN_THREADS, MAX_THREADS);
    std::vector<std::thread> threads;

    std::mutex mutex;
    std::condition_variable wakeUp;
    /// The main thread alone adds and removes entries, so no job's captures are ever destroyed on a worker.
    std::list<Entry> entries;
    std::deque<Entry*> queue;
    size_t busyThreads = 0;
    bool quitting = false;
};

ThreadPool::ThreadPool() {
    Service<FrameEvents>().onDeliver.Add(Bind(this, &ThreadPool::Deliver));
    Service<FrameEvents>().onSettle.Add(Bind(this, [this] { Settling::Await([this] { return Look(); }); }));
}

ThreadPool::~ThreadPool() {
    {
        const std::lock_guard lock(mutex);
        quitting = true;
        for (Entry& entry : entries) entry.job->cancelled = true;
    }
    wakeUp.notify_all();
    for (std::thread& thread : threads) thread.join();
    for (Entry& entry : entries) entry.job->Deliver();  // Lets go of a callback that holds its own job.
}

void ThreadPool::Enqueue(std::shared_ptr<Detail::JobState> job) {
    const std::lock_guard lock(mutex);
    if (quitting) return;
    queue.push_back(&entries.emplace_back(Entry{std::move(job), Time::FrameCount()}));
    if (threads.size() < std::min(threadLimit, busyThreads + queue.size())) threads.emplace_back([this] { Serve(); });
    wakeUp.notify_one();
}

void ThreadPool::Serve() {
    std::unique_lock lock(mutex);
    while (true) {
        wakeUp.wait(lock, [this] { return quitting || !queue.empty(); });
        if (quitting) return;
        Entry& entry = *queue.front();
        queue.pop_front();
        entry.stage = Stage::Running;
        entry.startTime = Settling::RealNow();
        ++busyThreads;

        lock.unlock();
        if (!entry.job->cancelled) Guarded([&] { entry.job->Work(); });
        lock.lock();

        --busyThreads;
        entry.stage = Stage::Finished;
    }
}

void ThreadPool::Deliver() {
    for (const Entry& entry : TakeFinished()) {
        entry.job->done = true;
        entry.job->Deliver();
    }
}

/// A job of this very frame waits for the next one, however quick it was: otherwise its frame would hang on a race.
std::list<ThreadPool::Entry> ThreadPool::TakeFinished() {
    const std::lock_guard lock(mutex);
    std::list<Entry> finished;
    for (auto next = entries.begin(); next != entries.end();) {
        const auto entry = next++;
        if (entry->stage == Stage::Finished && entry->frame < Time::FrameCount()) {
            finished.splice(finished.end(), entries, entry);
        }
    }
    return finished;
}

Settling::Work ThreadPool::Look() {
    const std::lock_guard lock(mutex);
    const auto fresh = [now = Settling::RealNow()](const Entry& entry) {
        return entry.stage == Stage::Running && now < entry.startTime + PATIENCE;
    };
    const bool aboutToStart = !queue.empty() && busyThreads < threads.size();
    if (aboutToStart || std::ranges::any_of(entries, fresh)) return Settling::Work::Expected;
    return busyThreads > 0 ? Settling::Work::Overdue : Settling::Work::Finished;
}

}  // namespace

void Detail::Enqueue(std::shared_ptr<JobState> job) {
    Service<ThreadPool>().Enqueue(std::move(job));
}

void Workers::Prepare() {
    Service<ThreadPool>();
}
