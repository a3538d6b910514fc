/*
 * Checks the actions that steer other actions: timers, sequences, random choices, components,
 * dispatchers, counters and conditions. The tests play a page, invoke actions by id and compare
 * the exact order of the exits fired, which shows both what ran and what ran first. Most effects
 * come within the invocation itself; timers and vector conditions need frames to pass. Fired
 * clears the record, so each list starts where the last one ended.
 */
#include "action_test.h"
#include "engine/core/random.h"
#include "player/actions/flow/counter_action.h"

namespace {

using Strings = std::vector<std::string>;

class FlowActionsTest : public ActionTest {};

TEST_F(FlowActionsTest, ATimerCompletesAfterItsTimeAndARestartWaitsAnew) {
    Play({Probed(Action("Timer", 1, {{"time", 1}}), {"Start", "Complete", "Stop"}),
          Probed(Action("Timer", 2, {{"autostart", true}}), {"Start", "Complete"})});
    // The second timer starts by itself and has no time set, so it has completed before anything
    // is invoked.
    EXPECT_EQ(Fired(), (Strings{"2:Start", "2:Complete"}));
    Invoke(1, "Start");
    Run(0.6s);
    // On acts as another Start. After the next run 1.2 s have passed since the first start but
    // only 0.6 s since this one, so nothing completes until the 0.5 s run brings it to 1.1 s.
    Invoke(1, "On");
    Run(0.6s);
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Start"}));
    Run(0.5s);
    EXPECT_EQ(Fired(), (Strings{"1:Complete"}));
    Invoke(1, "Start");
    scene->SetPaused(true);
    // Twice the timer's time passes under the pause without counting; the timer runs only after
    // the page goes on.
    Run(2s);
    EXPECT_EQ(Fired(), (Strings{"1:Start"}));
    scene->SetPaused(false);
    Run(1.1s);
    EXPECT_EQ(Fired(), (Strings{"1:Complete"}));
}

TEST_F(FlowActionsTest, ASequenceTakesOneBranchAtEachStartUntilItRunsOut) {
    // A word given more than once gets a number from the second time on: Sequence, Sequence2,
    // Sequence3.
    Play({Probed(Action("Sequence", 1), {"Sequence", "Sequence", "Sequence", "Start"}),
          Probed(Action("Sequence", 2, {{"loop", true}}), {"Sequence"})});
    for (int i = 0; i < 5; ++i) Invoke(1, "Start");
    // Each start takes a branch first and then fires Start. Five starts over three branches make
    // three pairs and then two bare Starts.
    EXPECT_EQ(Fired(), (Strings{"1:Sequence", "1:Start", "1:Sequence2", "1:Start", "1:Sequence3", "1:Start", "1:Start",
                                "1:Start"}));
    // Stopping the page sets the sequence back to its first branch.
    scene->StopPlaying();
    Invoke(1, "Start");
    EXPECT_EQ(Fired(), (Strings{"1:Sequence", "1:Start"}));
    for (int i = 0; i < 3; ++i) Invoke(2, "Start");
    EXPECT_EQ(Fired(), (Strings{"2:Sequence", "2:Sequence", "2:Sequence"}));
}

TEST_F(FlowActionsTest, ABranchThatLeadsBackToItsOwnSequenceOrChoiceIsCutOff) {
    Play({Action("Sequence", 1, {{"relations", List{Link("Sequence", 1)}}}),
          Action("Random", 2, {{"relations", List{Link("Random", 2)}}}), Probed(Action("Tunnel", 3), {"Start"})});
    Invoke(1, "Start");
    // The count is of all such messages so far, so each endless chain may add just one.
    EXPECT_EQ(Logged("fire without end"), 1);
    Invoke(2, "Start");
    EXPECT_EQ(Logged("fire without end"), 2);
    Invoke(3, "Start");
    EXPECT_EQ(Fired(), (Strings{"3:Start"})) << "the next chain fires as usual";
}

TEST_F(FlowActionsTest, AUniqueRandomChoiceTakesEveryBranchOnceARound) {
    Random::Seed(5);
    Play({Probed(Action("Random", 1, {{"unique", true}}), {"Random", "Random", "Random"}),
          Probed(Action("Random", 2), {"Start"})});
    std::string closing;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 3; ++i) Invoke(1, "Start");
        Strings taken = Fired();
        ASSERT_EQ(taken.size(), 3u);
        // The branch that closed a round is held back to the end of the next. If the first round
        // ends with 1:Random2, the second opens with one of the other two and ends with 1:Random2
        // again, so no branch is taken twice running.
        if (round > 0) {
            EXPECT_EQ(taken.back(), closing);
            EXPECT_NE(taken.front(), closing);
        }
        closing = taken.back();
        std::sort(taken.begin(), taken.end());
        EXPECT_EQ(taken, (Strings{"1:Random", "1:Random2", "1:Random3"}));
    }
    Invoke(2, "Start");
    // A choice without branches has nothing to take and still fires Start.
    EXPECT_EQ(Fired(), (Strings{"2:Start"}));
}

TEST_F(FlowActionsTest, AComponentOpensThroughItsPortsAndStopsItsInsidesQuietly) {
    const List inside{Probed(Action("ComponentIn", 11), {"Start"}), Probed(Action("ComponentIn", 12), {"Start"}),
                      Probed(Action("Timer", 13, {{"time", 1}}), {"Complete", "Stop"}),
                      Probed(Action("ComponentOut", 14), {"Start"})};
    Play({Probed(Action("Component", 1, {{"actions", inside}}), {"Start", "Complete", "Stop"}),
          Probed(Action("Component", 2,
                        {{"stop_on_complete", true},
                         {"actions", List{Action("Timer", 21, {{"time", 1}}), Action("ComponentOut", 22)}}}),
                 {"Complete"})});
    Invoke(1, "Start");
    // Starting the component fires its own Start and then opens both of its ports, in the order
    // they are listed.
    EXPECT_EQ(Fired(), (Strings{"1:Start", "11:Start", "12:Start"}));
    Invoke(13, "Start");
    // The timer inside is running and has a probe on Stop, yet only the component's own Stop is
    // noted, and the timer never completes.
    Invoke(1, "Stop");
    Run(1.5s);
    EXPECT_EQ(Fired(), (Strings{"1:Stop"}));
    Invoke(14, "Complete");
    Invoke(14, "Start");
    // Complete on the inner exit goes straight to the component's Complete. Start does too, but
    // fires the exit's own Start first.
    EXPECT_EQ(Fired(), (Strings{"1:Complete", "14:Start", "1:Complete"}));

    Invoke(21, "Start");
    Invoke(22, "Complete");
    EXPECT_EQ(Fired(), (Strings{"2:Complete"}));
    Run(1.5s);
    EXPECT_EQ(Fired(), Strings{});
}

TEST_F(FlowActionsTest, ASenderReachesOnlyAnArmedDispatcherThatStartsByItself) {
    Play({Probed(Action("Dispatcher", 1, {{"autostart", true}}), {"Out"}), Probed(Action("Dispatcher", 2), {"Out"}),
          Probed(Action("Sender", 3, {{"dispatcher", 1}}), {"Start"}), Action("Sender", 4, {{"dispatcher", 2}}),
          Probed(Action("Tunnel", 5), {"Start", "Complete"})});
    // The first dispatcher armed itself, so the message comes out there. The second did not, and
    // an explicit Start does not arm it, so neither of its messages gets through.
    Invoke(3, "In");
    Invoke(4, "In");
    Invoke(2, "Start");
    Invoke(4, "In");
    EXPECT_EQ(Fired(), (Strings{"3:Start", "1:Out"}));
    // Stop disarms the dispatcher; the sender still fires its own Start.
    Invoke(1, "Stop");
    Invoke(3, "In");
    Invoke(5, "Start");
    EXPECT_EQ(Fired(), (Strings{"3:Start", "5:Start", "5:Complete"}));
}

TEST_F(FlowActionsTest, ACounterCountsAndAConditionComparesWithIt) {
    const List probes{Probed(Action("Counter", 1), {"Complete", "Reset"})};
    List actions{probes[0]};
    // The ids become 13, 15 and 12, and the values 3.7, 5.7 and 2.7. The fraction is cut off, so a
    // count of 3 equals 3.7.
    for (int value : {3, 5, 2}) {
        actions.Add(Probed(Action("Condition", 10 + value, {{"counter", 1}, {"int_value", value + 0.7}}),
                           {"Equal", "Not_Equal", "Less", "Greater"}));
    }
    // Id 5 is a quad, not a counter, so there is nothing to compare and only Start fires.
    actions.Add(Probed(Action("Condition", 20, {{"counter", 5}}), {"Start", "Equal", "Not_Equal"}));
    Play(actions, {Quad(5)});
    for (int i = 0; i < 3; ++i) Invoke(1, "Start");
    EXPECT_EQ(Fired(), (Strings{"1:Complete", "1:Complete", "1:Complete"}));
    for (int id : {13, 15, 12, 20}) Invoke(id, "Start");
    // Less and Greater speak of the count: 3 is less than 5 and greater than 2. Not_Equal comes
    // before either.
    EXPECT_EQ(Fired(), (Strings{"13:Equal", "15:Not_Equal", "15:Less", "12:Not_Equal", "12:Greater", "20:Start"}));
    Invoke(1, "Decrement");
    EXPECT_EQ(dynamic_cast<BookPlayer::Actions::CounterAction&>(ActionById(1)).Value(), 2);
    Invoke(1, "Reset");
    // Counting down fires Complete just as counting up does.
    EXPECT_EQ(Fired(), (Strings{"1:Complete", "1:Reset"}));
    Invoke(1, "Start");
    scene->StopPlaying();
    EXPECT_EQ(dynamic_cast<BookPlayer::Actions::CounterAction&>(ActionById(1)).Value(), 0);
}

TEST_F(FlowActionsTest, AVectorConditionJudgesAHundredthOfASecondLater) {
    const auto condition = [this](int id, Table keys) {
        keys.Set("object", 5);
        return Probed(Action("Condition", id, keys), {"Equal", "Not_Equal"});
    };
    // The node stands at x 1 and y 2. With a radius of 0.5, being 0.3 off on both axes misses and
    // 0.2 off on both hits. The scale counts as equal even with a radius of 0, whatever its z of
    // 9.
    Play({condition(1, {{"property", "position"}, {"vector_value", Vec3(1.3f, 2.3f, -3)}, {"radius", 0.5f}}),
          condition(2, {{"property", "position"}, {"vector_value", Vec3(1.2f, 2.2f, -3)}, {"radius", 0.5f}}),
          condition(3, {{"property", "rotation"}, {"vector_value", Vec3(0, 0, 3.1415927f)}}),
          condition(4, {{"property", "scale"}, {"vector_value", Vec3(1, 1, 9)}, {"radius", 0}}),
          condition(6, {{"property", "visible"}})},
         {Quad(5, {1, 2, 3})});
    // The node takes degrees and the condition radians, so 180 here matches 3.1415927 there.
    NodeById(5).SetLocalRotation({0, 0, 180});
    for (int id = 1; id <= 4; ++id) Invoke(id, "Start");
    EXPECT_EQ(Fired(), Strings{});
    Step(2);
    EXPECT_EQ(Fired(), (Strings{"1:Not_Equal", "2:Equal", "3:Equal", "4:Equal"}));
    // Visibility is judged within the invocation, with no frame in between, so hiding the node
    // changes the very next answer.
    Invoke(6, "Start");
    NodeById(5).SetVisible(false);
    Invoke(6, "Start");
    EXPECT_EQ(Fired(), (Strings{"6:Equal", "6:Not_Equal"}));
}

TEST_F(FlowActionsTest, AConditionsDelayDoesNothingOnceTheBookHasGone) {
    Play({Probed(Action("Condition", 1, {{"object", 5}, {"property", "position"}}), {"Equal", "Not_Equal"})},
         {Quad(5)});
    Invoke(1, "Start");
    // The book goes while the condition still waits to judge. The steps then take the time past
    // its delay, which must neither fire an exit nor reach for the node that was destroyed.
    project->Object().Parent()->Destroy();
    Step(3);
    EXPECT_EQ(Fired(), Strings{});
}

}  // namespace
