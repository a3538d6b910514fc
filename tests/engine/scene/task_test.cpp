/*
 * Runs coroutine tasks on a component and checks when they resume, fail and end. Outer passes
 * through each kind of wait and leaves a word in `trace` after it, so the text shows how far it
 * got.
 */
#include "support/engine_test.h"

namespace {

class TaskTest : public EngineTest {
protected:
    struct Job {
        bool done = false;
        bool IsDone() const { return done; }
    };

    Task Inner() {
        co_await Seconds(1);
        trace += "second ";
        throw std::runtime_error("oops");
    }

    Task Outer(std::shared_ptr<Job> job) {
        trace += "begun ";
        co_await EndOfFrame();
        trace += "drawn ";
        co_await job;
        trace += "job ";
        co_await Inner();
        trace += "unreached ";
    }

    // The unnamed job is kept in the coroutine's frame, so its use count falls back to 1 only when
    // the frame is destroyed.
    Task Forever(std::shared_ptr<Job>, std::function<void()> eachFrame) {
        for (;;) {
            co_await NextFrame();
            eachFrame();
        }
    }

    std::string trace;
    std::shared_ptr<Job> job = std::make_shared<Job>();
    Component& owner = SceneObject::Create().AddComponent<Component>();
};

TEST_F(TaskTest, RunsAtOnceAndResumesAsItsWaitsEnd) {
    const TaskHandle task = owner.StartTask(Outer(job));
    EXPECT_EQ(trace, "begun ");
    Step(3);
    EXPECT_EQ(trace, "begun drawn ");
    job->done = true;
    Run(0.9s);
    EXPECT_EQ(trace, "begun drawn job ");
    // 0.9 s and 0.2 s together pass the one second wait. Inner's exception then ends Outer too,
    // before "unreached".
    Run(0.2s);
    EXPECT_EQ(trace, "begun drawn job second ");
    EXPECT_FALSE(task.Running());
    EXPECT_EQ(Logged("oops"), 1);
}

TEST_F(TaskTest, EndsWithDeactivationAndReleasesWhatItHeld) {
    int frames = 0;
    owner.StartTask(Forever(job, [&] { ++frames; }));
    Step(2);
    owner.Object().SetActive(false);
    EXPECT_EQ(job.use_count(), 1);
    owner.Object().SetActive(true);
    Step(2);
    // Reactivating doesn't revive the task: the count stays at 2.
    EXPECT_EQ(frames, 2);
}

TEST_F(TaskTest, MayDestroyItsOwnObject) {
    owner.StartTask(Forever(job, [&] {
        // The task is running while its owner goes, and the callback must still finish its next
        // line.
        owner.Object().Destroy();
        trace += "once ";
    }));
    Step(3);
    EXPECT_EQ(trace, "once ");
    EXPECT_EQ(job.use_count(), 1);
}

}  // namespace
