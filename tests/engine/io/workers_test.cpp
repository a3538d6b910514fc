/*
 * Queues work through Workers::Run and checks when and where the callbacks arrive: on the main
 * thread, during a later Step(), and not once the job is cancelled, its owner is gone or the
 * application has ended.
 */
#include "engine/io/workers.h"

#include <thread>

#include "support/engine_test.h"

namespace {

using WorkersTest = EngineTest;

/// Work that goes on until it is told to stop.
auto Endless(std::atomic<int>& running) {
    // The counter is held by reference, so it must outlive the job; the quitting test resets the
    // application before its counter leaves scope.
    return [&running](const CancelFlag& cancelled) {
        ++running;
        while (!cancelled) std::this_thread::sleep_for(1ms);
        --running;
    };
}

TEST_F(WorkersTest, ResultsArriveInOrderOnTheMainThreadInTheNextFrame) {
    const auto mainThread = std::this_thread::get_id();
    Tracked owner;
    std::vector<int> results;
    for (int i = 0; i < 20; ++i) {
        // Work that ran on the main thread would yield -1 and break the comparison with i below.
        Workers::Run([=] { return std::this_thread::get_id() == mainThread ? -1 : i; }, Bind(&owner, [&](int result) {
                         EXPECT_EQ(std::this_thread::get_id(), mainThread);
                         results.push_back(result);
                     }));
    }
    EXPECT_TRUE(results.empty());
    Step();
    ASSERT_EQ(results.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(results[i], i);
}

TEST_F(WorkersTest, NothingIsDeliveredAfterACancelOrToADeadOwner) {
    int calls = 0;
    Tracked stays;
    auto goes = std::make_unique<Tracked>();
    const Job cancelled = Workers::Run([] {}, Bind(&stays, [&] { ++calls; }));
    Workers::Run([] {}, Bind(goes.get(), [&] { ++calls; }));
    // Both happen before Step(), the point of delivery, so even work that has already finished
    // must have its callback dropped.
    cancelled.Cancel();
    goes.reset();
    Step();
    EXPECT_TRUE(cancelled.IsDone());
    EXPECT_EQ(calls, 0);
}

TEST_F(WorkersTest, WorkThatThrowsIsLoggedAndReportsFailure) {
    const auto bad = Workers::Run([] { throw std::runtime_error("torn page"); });
    const auto good = Workers::Run([] {});
    Step();
    EXPECT_FALSE(bad.Value());
    EXPECT_TRUE(good.Value());
    EXPECT_EQ(Logged("torn page"), 1);
}

TEST_F(WorkersTest, FramesGoOnBesideLongWorkAndQuittingEndsIt) {
    std::atomic<int> running = 0;
    bool delivered = false;
    for (int i = 0; i < 20; ++i) Workers::Run(Endless(running), Unowned([&] { delivered = true; }));
    Step(10);
    EXPECT_GT(running, 0);
    application.reset();
    // Zero needs each started job to have seen its flag and left its loop before reset() returned.
    EXPECT_EQ(running, 0);
    EXPECT_FALSE(delivered);
}

}  // namespace
