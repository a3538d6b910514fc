/*
 * Pins down how tweens behave over time, mostly by comparing a trace of words and numbers.
 * Callbacks append to the trace, `After` steps the engine by frames of a quarter second and takes
 * what has gathered, and the test compares it with the exact order expected. Further tests cover
 * targets, tags, scene changes and allocations, and the last checks easing curves without an
 * engine.
 */
#include "tween/tween.h"

#include "engine/scene/scenes.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace {

using Tween::EaseType;

class TweenTest : public EngineTest {
protected:
    // Only the pointer is kept, so `word` must outlive the callback; string literals do.
    Callback<> Note(const char* word) {
        return Unowned([this, word] { trace += fmt::format("{} ", word); });
    }

    /// A value tween from 0 to 4 that writes its values and every callback into the trace.
    Tween::Base& Traced(float time, float delay = 0) {
        // Not started yet, so a test can still add to it. A quarter-second frame moves a tween of
        // 1 s by 1, and one of 0.5 s by 2.
        return Tween::Value(time, delay)
            .To(4)
            .OnUpdate(Unowned([this](float value) { trace += fmt::format("{} ", value); }))
            .OnStart(Note("start"))
            .OnReverse(Note("reverse"))
            .OnRepeat(Note("repeat"))
            .OnComplete(Note("complete"))
            .OnStop(Note("stop"))
            .OnFinal(Note("final"));
    }

    /// Runs frames of a quarter second and takes the trace so far.
    std::string After(int frames) {
        // With 0 frames this only takes the trace, which shows what happened within the calls
        // themselves.
        for (int i = 0; i < frames; ++i) StepBy(0.25s);
        return std::exchange(trace, {});
    }

    std::string trace;
    SceneObject& object = SceneObject::Create();
};

TEST_F(TweenTest, ValuesAndCallbacksComeInOrder) {
    // `Start` itself writes the first "0 start". The first frame then repeats 0, and the next two
    // reach 2 and 4. The frames left over show that nothing follows "final".
    Traced(0.5f).Start();
    EXPECT_EQ(After(9), "0 start 0 2 4 complete final ");
    // With no duration the whole run takes place inside `Start`, at the end value.
    Traced(0).Start();
    EXPECT_EQ(After(0), "4 start 4 complete final ");
    // During the delay not even the first value or "start" is reported.
    Traced(0.5f, 0.4f).Start();
    EXPECT_EQ(After(1), "");
    EXPECT_EQ(After(9), "0 start 0 2 4 complete final ");
    Traced(0.5f).PingPong().Start();
    EXPECT_EQ(After(9), "0 start 0 2 4 reverse 4 2 0 complete final ");
    // Each way takes one frame, so five frames give 0, 4, 4, 0 and the first 0 of the next round.
    const Tween::Handle looping = Traced(0.25f).PingPong().Loop().Start();
    EXPECT_EQ(After(5), "0 start 0 4 reverse 4 0 repeat 0 ");
    // A loop has no natural end: `Finish` takes it to the end of the way it is on, then reports
    // "final" and "stop" in place of "complete".
    looping.Finish();
    EXPECT_EQ(After(1), "4 reverse final stop ");
    Traced(9).Start().Finish();
    EXPECT_EQ(After(1), "0 start 4 complete final ");
}

TEST_F(TweenTest, ARestartedTweenRunsAnewAtItsOwnSpeed) {
    const Tween::Handle tween = Traced(1).Start();
    After(2);
    tween.Stop();
    // The new run begins at 0 and again gains 1 a frame, with nothing left over from the first.
    tween->Start();
    EXPECT_EQ(After(3), "final stop 0 start 0 1 2 ");
}

TEST_F(TweenTest, StoppingItselfFromAnyCallbackEndsTheRunOnce) {
    Tween::Handle tween;
    const Callback<> stop = Unowned([&] { tween.Stop(); });
    // These callbacks replace the ones from `Traced`, which is why "stop" is absent from the first
    // trace. Stopping calls them, and each stops the tween again; "final" must still come just
    // once.
    tween = Traced(1).OnStop(stop).OnFinal(Unowned([&] {
        trace += "final ";
        stop();
    }));
    tween->Start().Stop();
    EXPECT_EQ(After(1), "0 start final ");
    // This callback joins the one that writes the values, as both 4s are still traced. Stopping
    // during the update keeps "complete" from coming.
    tween = Traced(0).OnUpdate(stop);
    tween->Start();
    EXPECT_EQ(After(1), "4 start 4 final stop ");
}

TEST_F(TweenTest, DelaysHoldWhilePausedAndRealTimeIsCapped) {
    Tween::Delay(0.5f, Note("scaled")).Tags({"page"}).Start();
    Tween::Delay(0.35f, Note("real")).RealTime().Start();
    // One matching tag is enough: the delay has "page" but not "other".
    Tween::Pause({"other", "page"});
    // Three frames are 0.75 s, more than the 0.35 s of the real-time delay. It is still waiting
    // because a frame counts for less than its full length in real time.
    EXPECT_EQ(After(3), "");
    // A paused tween still counts as running.
    EXPECT_TRUE(Tween::IsRunning({"page"}));
    Tween::Unpause({"page"});
    EXPECT_EQ(After(1), "real ");
    // Two frames after `Unpause` make up the full 0.5 s, so the pause used up none of the delay.
    EXPECT_EQ(After(1), "scaled ");
    EXPECT_FALSE(Tween::IsRunning({"page"}));
}

TEST_F(TweenTest, AMoveDisplacesOnlyUnpausedMovesOfItsOwnAxes) {
    Tween::Move(object).ToX(1).OnStop(Note("x")).Start();
    Tween::Move(object).ToY(2).OnStop(Note("y")).Start();
    // Paused, it is neither displaced by the later move in z nor writes a position, so z ends at
    // 6.
    Tween::Move(object).ToZ(3).OnStop(Note("paused")).Start().Pause();
    Tween::Scale(object).ToX(4).OnStop(Note("scale")).Start();
    // Shares x with the first move, which alone is stopped. The y move and the scaling run to
    // their ends.
    Tween::Move(object).ToX(5).ToZ(6).Start();
    EXPECT_EQ(After(5), "x ");
    EXPECT_THAT(object.LocalPosition(), Near(Vec3(5, 2, 6)));
    EXPECT_THAT(object.LocalScale(), Near(Vec3(4, 1, 1)));
}

TEST_F(TweenTest, RotationsTakeTheShorterWayUnlessTold) {
    // Half of the way shows which direction was taken. `DeltaAngle` makes the result signed, so
    // 350 reads as -10.
    const auto halfway = [this](Tween::TweenRotate& tween, float from, float to) {
        tween.FromZ(from).ToZ(to).Start().SetProgress(0.5f);
        return DeltaAngle(0, object.LocalEuler().z);
    };
    // From 350 to 30 the short way is 40 degrees up, and half of it ends at 370, or 10.
    EXPECT_NEAR(halfway(Tween::Rotate(object), 350, 30), 10, 0.01);
    // From 10 to 330 it is 40 degrees down, which passes -10 halfway.
    EXPECT_NEAR(halfway(Tween::Rotate(object), 10, 330), -10, 0.01);
    EXPECT_NEAR(halfway(Tween::Rotate(object), 0, 180), 90, 0.01);
    // Taken literally, the middle of 10 and 330 is 170.
    EXPECT_NEAR(halfway(Tween::Rotate(object).DisableAngleFixing(), 10, 330), 170, 0.01);
}

TEST_F(TweenTest, QueriesGoByTargetAndTag) {
    auto& component = object.AddComponent<Component>();
    Tween::Delay(1, {}).Tags({"a"}).OnStop(Note("object-a")).Start(object);
    Tween::Delay(1, {}).Tags({"b"}).OnStop(Note("object-b")).Start(object);
    Tween::Delay(1, {}).Tags({"c"}).OnStop(Note("component")).Start(component);
    Tween::Delay(1, {}).OnStop(Note("untargeted")).Start();
    // A query by object also finds tweens that target one of its components.
    EXPECT_TRUE(Tween::IsRunning(object, "c"));
    // A null target matches nothing, not even the tween that was started without one.
    Tween::Stop(nullptr);
    Tween::Stop(object, "b");
    // Unlike the query above, stopping by object leaves the component's tween alone: "component"
    // appears only after `StopAll`.
    Tween::Stop(object);
    // A stopped tween still counts as running until the next frame.
    EXPECT_TRUE(Tween::IsRunning(object, "a"));
    EXPECT_EQ(After(1), "object-b object-a ");
    EXPECT_FALSE(Tween::IsRunning(object, "a"));
    Tween::StopAll();
    EXPECT_EQ(After(0), "component untargeted ");
}

TEST_F(TweenTest, ASweepReachesATweenOnceThoughItsOwnCallbackStartsItAgain) {
    // Each callback gives up after a number of restarts, so that a sweep that kept coming back ends all the same.
    int stops = 0, completes = 0;
    // Declared first because the callbacks capture them by reference and use them to restart their
    // own tweens.
    Tween::Handle kept, finished;
    kept = Tween::Delay(1, {})
               .Tags({"idle"})
               .OnStop(Unowned([&] {
                   if (++stops < 50) kept->Start();
               }))
               .Start(object);
    finished = Tween::Value()
                   .Tags({"bounce"})
                   .OnComplete(Unowned([&] {
                       if (++completes < 50) finished->Start();
                   }))
                   .Start(object);
    Tween::Finish(object, "bounce");
    // The tween started again within its own completion, yet the sweep did not finish it a second
    // time.
    EXPECT_EQ(completes, 1);
    Tween::StopAll();
    EXPECT_EQ(stops, 1);
    Tween::Stop({"idle"});
    Tween::Stop(object);
    // One stop each from `StopAll`, from the tag and from the object, and after each the tween was
    // started again.
    EXPECT_EQ(stops, 3);
    EXPECT_TRUE(kept.Running());
}

TEST_F(TweenTest, ATweenOutlivesItsTargetAndItsScene) {
    const Ref<SceneObject> target = object;
    Service<Scenes>().Register("next", [](SceneObject&) {});
    Tween::Move(object, 0.5f)
        .ToX(1)
        .OnUpdate(Bind(target, [](Vec3 at) { at.x > 0 && Service<Scenes>().Load("next"); }))
        .OnComplete(Note("complete"))
        .OnFinal(Bind(target, [] { ADD_FAILURE(); }))
        .Start();
    After(2);
    EXPECT_FALSE(target);
    // The reference is null by now, and so stops nothing; the tween still completes.
    Tween::Stop(target);
    EXPECT_EQ(After(1), "complete ");
    EXPECT_EQ(Logged("target is null on TweenMove"), 1);
}

TEST_F(TweenTest, TenThousandTweensStepWithoutAllocating) {
    float sum = 0;
    for (int i = 0; i < 10'000; ++i) Tween::Value().OnUpdate(Unowned([&sum](float v) { sum += v; })).Start();
    // Work done only in the first frames, such as growing buffers, is over before the count
    // begins.
    Step(2);
    // Raises just this one event, so allocations elsewhere in a frame do not count.
    EXPECT_EQ(CountAllocations([] { Service<FrameEvents>().onFirstUpdate(); }), 0);
    EXPECT_GT(sum, 0);
}

TEST(EaseTest, CurvesHaveTheirPublishedValues) {
    // Some curves miss their ends by definition, and that is kept: easeInExpo gives 2^-10 at 0,
    // not 0, and easeInOutExpo gives 1 - 2^-11 at 1.
    const struct {
        const char* name;
        float at, value;
    } cases[] = {
        {"clerp", 0.3f, 0.3f},
        {"spring", 0.5f, 1.05102f},
        {"easeInOutQuad", 0.75f, 0.875f},
        {"easeOutCubic", 0.5f, 0.875f},
        {"easeInQuart", 0.5f, 0.0625f},
        {"easeInOutQuint", 0.25f, 0.015625f},
        {"easeOutSine", 1 / 3.0f, 0.5f},
        {"easeInExpo", 0, 0.0009765625f},
        {"easeInOutExpo", 1, 0.99951171875f},
        {"easeInCirc", 0.6f, 0.2f},
        {"easeOutBounce", 0.5f, 0.765625f},
        {"easeInOutBounce", 0.75f, 0.8828125f},
        {"easeOutBack", 0.5f, 1.0876975f},
        {"easeInOutBack", 0.25f, -0.09968184f},
        {"easeOutElastic", 0.15f, 1.353553f},
        {"easeInOutElastic", 0.575f, 1.176777f},
        {"easeCustomNone", 0.99f, 0},
        {"easeCustomFramed", 0, 1},
    };
    for (const auto& [name, at, value] : cases) {
        // An unknown name makes `value()` throw, which fails the test.
        EXPECT_NEAR(Tween::GetEaseFunction(Tween::FindEaseType(name).value())(at), value, 1e-5) << name;
    }
    EXPECT_EQ(Tween::FindEaseType("easeCustomFramed"), EaseType::easeCustomFramed);
    // A value outside the enum falls back to easeInOutQuad.
    EXPECT_EQ(Tween::GetEaseFunction(static_cast<EaseType>(-1)), Tween::GetEaseFunction(EaseType::easeInOutQuad));
}

}  // namespace
