/*
 * Plays animate actions on nodes with lists of frames and compares the frame shown, and the exit
 * points passed, with what the timing and range call for. Most tests go through PlayAnimation,
 * which builds a page with one action on a node of six frames; Invoke starts it and Run, Step or
 * Watch lets time pass. One test opens a whole book and looks at pixels instead. Frame numbers in
 * the data count from 1 while the component's count from 0, so a range of 2 to 5 shows frames 1 to
 * 4.
 */
#include "player/actions/motion/animate_action.h"

#include <set>
#include <tuple>

#include "action_test.h"
#include "book_action_test.h"
#include "engine/core/random.h"
#include "player/components/motion/frame_animation_component.h"

namespace {

using Strings = std::vector<std::string>;
using BookPlayer::Actions::AnimateAction;
using BookPlayer::Components::FrameAnimationComponent;

// Node ids: six frames, one frame, a frame animation without frames, and a node without the
// component.
constexpr int FLIP = 5, SINGLE = 6, BLANK = 7, PLAIN = 8;

/// A node with `count` frames, each a triangle.
Table Flip(int id, int count) {
    const Table frame{{"vertices", Vec3Array{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                      {"uv0", Vec2Array{{0, 0}, {1, 0}, {0, 1}}},
                      {"indices", List{IntArray{0, 1, 2}}},
                      {"materials", List::New()}};
    List frames = List::New();
    // The frames are all the same triangle, so only the frame number tells them apart.
    for (int i = 0; i < count; ++i) frames.Add(frame);
    return {{"id", id}, {"components", Table{{"frame_animation", Table{{"frames", frames}}}}}};
}

class AnimateActionTest : public ActionTest {
protected:
    /// A page of one animate action on a node of six frames, probed at each of its exit points.
    void PlayAnimation(Table keys) {
        keys.Set("object", FLIP);
        // On the first page of a test the probes get the ids 1000 for Start, 1001 for Complete and
        // 1002 for Stop.
        Play({Probed(Action("Animate", 1, keys), {"Start", "Complete", "Stop"})},
             {Flip(FLIP, 6), Flip(SINGLE, 1),
              Table{{"id", BLANK}, {"components", Table{{"frame_animation", Table::New()}}}}});
    }
    FrameAnimationComponent& Frames() const { return *NodeById(FLIP).frameAnimationComponent; }
    int Shown() const { return Frames().CurrentFrame(); }
    AnimateAction& Animate() const { return dynamic_cast<AnimateAction&>(ActionById(1)); }

    /// The frames shown, one entry per change, over `time`.
    std::vector<int> Watch(Duration time) {
        // The list opens with the frame shown before any time passes. The frame is looked at once
        // per step and repeats are merged, so a frame held for long, as during a wait, still gives
        // one entry.
        std::vector<int> seen{Shown()};
        for (Duration run{}; run < time; run += FRAME) {
            Step();
            if (Shown() != seen.back()) seen.push_back(Shown());
        }
        return seen;
    }
};

TEST_F(AnimateActionTest, TheWholeAnimationPlaysOnceHoldsUnderAPopupAndEndsOnTheFirstFrame) {
    PlayAnimation({{"time", 0.1f}});
    Invoke(1, "Start");
    EXPECT_EQ(Fired(), Strings{"1:Start"});
    Run(0.3s);
    EXPECT_EQ(Shown(), 3);
    scene->SetPaused(true);
    Run(1s);
    EXPECT_EQ(Shown(), 3);
    scene->SetPaused(false);
    // Three frames passed before the pause and the other three take 0.3 s more, so 0.35 s is
    // enough for the return to the first frame. Had the second under the popup counted, the
    // playback would have ended before this.
    EXPECT_EQ(Watch(0.35s), (std::vector<int>{3, 4, 5, 0}));
    EXPECT_EQ(Fired(), Strings{"1:Complete"});
}

TEST_F(AnimateActionTest, APingPongRangeGoesThereAndBackAndEndsWhereItBegan) {
    PlayAnimation({{"time", 0.1f}, {"from", 2}, {"to", 5}, {"pingpong", true}});
    Invoke(1, "Start");
    // The first entry is 1 although no step has run since the start: Start itself shows the first
    // frame of the range.
    EXPECT_EQ(Watch(0.7s), (std::vector<int>{1, 2, 3, 4, 3, 2, 1}));
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete"}));
}

TEST_F(AnimateActionTest, ALoopOfOneFrameWidensToTheWholeAnimationAndAStopShowsTheEndThenTheFirstFrame) {
    PlayAnimation({{"time", 0.1f}, {"interval", 0.2f}, {"from", 3}, {"to", 3}, {"loop", true}});
    std::vector<int> shownAtStop;
    // This is the probe of "Stop", the third word. By the time Invoke returns the first frame
    // shows again, so the last frame can only be seen from a listener that runs during the stop.
    ActionById(FIRST_PROBE + 2).onComplete.Add(Unowned([&](int) { shownAtStop.push_back(Shown()); }));
    Invoke(1, "Start");
    EXPECT_EQ(Animate().fromFrame, 1);
    EXPECT_EQ(Animate().toFrame, 6);
    // Five frames' worth of time, a wait on the first frame, and the next pass.
    EXPECT_EQ(Watch(0.95s), (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1, 2}));
    Invoke(1, "Stop");
    EXPECT_EQ(shownAtStop, std::vector<int>{5});
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Stop"}));
}

TEST_F(AnimateActionTest, ALoopOfNoTimeAndNoWaitIsReportedAndPlaysNoFurther) {
    PlayAnimation({{"from", 2}, {"to", 4}, {"loop", true}, {"interval", 0}});
    Invoke(1, "Start");
    // The report comes from Start itself, before any time runs. The Start exit still passes and
    // the first frame of the range shows, but Complete does not follow.
    EXPECT_EQ(Logged("Invalid timing for animate action"), 1);
    EXPECT_EQ(Shown(), 1);
    Run(0.5s);
    EXPECT_EQ(Fired(), Strings{"1:Start"});
}

// "from" and "to" count from 1 as in the data; "shown" lists the frame, counted from 0, after each
// Start in turn.
struct SequenceCase {
    int from, to;
    bool loop, pingPong;
    std::vector<int> shown;
};

TEST_F(AnimateActionTest, AStepSequenceMovesOneFramePerStartAndTurnsOrWrapsAtItsEnds) {
    // A range that begins on the frame already showing moves on at the first start, so 1 to 4
    // gives 1; one that begins elsewhere first shows its own beginning, so 2 to 4 gives 1 and 5 to
    // 3 gives 4. With "from" above "to" the steps go down. Without a loop the last frame is held,
    // as in 4, 3, 2, 2, and 1 to 1 stands for the whole animation.
    const SequenceCase cases[] = {
        {1, 4, false, true, {1, 2, 3, 2, 1, 0, 0}}, {1, 4, true, true, {1, 2, 3, 2, 1, 0, 1}},
        {2, 4, true, false, {1, 2, 3, 1, 2}},       {5, 3, false, false, {4, 3, 2, 2}},
        {1, 1, false, false, {1, 2, 3, 4, 5, 5}},
    };
    for (const SequenceCase& sequence : cases) {
        // Each case gets a new page that begins on frame 0. The probes of earlier cases are put on
        // it as well, but no relation there leads to them, so they add nothing to the count below.
        PlayAnimation({{"sequence", true},
                       {"from", sequence.from},
                       {"to", sequence.to},
                       {"loop", sequence.loop},
                       {"pingpong", sequence.pingPong}});
        std::vector<int> shown;
        for (size_t i = 0; i < sequence.shown.size(); ++i) {
            Invoke(1, "Start");
            shown.push_back(Shown());
        }
        EXPECT_EQ(shown, sequence.shown) << sequence.from << " to " << sequence.to;
        // This holds for the steps at the end of a sequence too, where the frame no longer
        // changes.
        EXPECT_EQ(Fired().size(), 2 * sequence.shown.size()) << "each step starts and completes";
        // A reset turns a ping-pong sequence forward again.
        Animate().ResetAction();
        EXPECT_FALSE(Animate().reversed);
    }
}

TEST_F(AnimateActionTest, ARandomFrameComesFromTheRangeOrFromTheWholeAnimation) {
    Random::Seed(7);
    for (const auto& [from, to, lowest, highest] : {std::tuple{2, 4, 1, 3}, std::tuple{1, 1, 0, 5}}) {
        PlayAnimation({{"random", true}, {"from", from}, {"to", to}});
        std::set<int> seen;
        // If the draws are even, 60 of them miss one of six frames in about 1 of 10,000 seeds.
        for (int i = 0; i < 60; ++i) {
            Invoke(1, "Start");
            seen.insert(Shown());
        }
        EXPECT_EQ(*seen.begin(), lowest);
        EXPECT_EQ(*seen.rbegin(), highest);
        // With the lowest and highest frame right, the count shows that no frame between them was
        // left out.
        EXPECT_EQ(seen.size(), static_cast<size_t>(highest - lowest + 1));
    }
}

TEST_F(AnimateActionTest, ARangeBeyondTheFramesIsClampedAndFewFramesCompleteAtOnceOrNever) {
    PlayAnimation({{"time", 0.1f}, {"to", 99}});
    Invoke(1, "Start");
    EXPECT_EQ(Animate().toFrame, 6);
    Run(0.6s);
    // The clamped range covers all six frames, yet it stays on the last one, while a playback
    // given neither "from" nor "to" goes back to the first.
    EXPECT_EQ(Shown(), 5) << "a range ends on its last frame";
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete"}));

    // 99 is the id of no node on the page.
    for (int node : {SINGLE, BLANK, 99}) {
        Animate().targetNode = project->FindNode(node);
        Invoke(1, "Start");
    }
    // No time runs in between: the single frame completes within its start, while the empty
    // animation and the missing node pass Start and nothing more.
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete", "1:Start", "1:Start"}));
}

TEST_F(AnimateActionTest, LeavingThePageStopsThePlaybackOnItsCompletionFrame) {
    PlayAnimation({{"time", 0.1f}, {"from", 2}, {"to", 6}});
    Invoke(1, "Start");
    Run(0.2s);
    scene->StopPlaying();
    // After 0.2 s the playback is still short of frame 5, so leaving the page moves it there.
    // Neither Stop nor Complete passes.
    EXPECT_EQ(Shown(), 5);
    Run(1s);
    EXPECT_EQ(Fired(), Strings{"1:Start"});
}

TEST_F(AnimateActionTest, AConditionComparesTheFrameNumberShown) {
    const Strings results{"Equal", "Not_Equal", "Less", "Greater"};
    const auto frameIs = [&](int id, int node, int value) {
        return Probed(Action("Condition", id, {{"object", node}, {"property", "currentFrame"}, {"int_value", value}}),
                      results);
    };
    Play({Action("Animate", 1, {{"object", FLIP}, {"sequence", true}}), frameIs(12, FLIP, 2), frameIs(13, FLIP, 1),
          frameIs(14, FLIP, 3), frameIs(15, PLAIN, 1)},
         {Flip(FLIP, 6), Table{{"id", PLAIN}}});
    // One step takes the node from frame 0 to 1, which the conditions read as number 2. So 2 is
    // equal, 1 is less than the number shown, and 3 is greater. The node without frames passes no
    // exit at all.
    Invoke(1, "Start");
    for (int id = 12; id <= 15; ++id) Invoke(id, "Start");
    EXPECT_EQ(Fired(), (Strings{"12:Equal", "13:Not_Equal", "13:Greater", "14:Not_Equal", "14:Less"}));
}

}  // namespace

namespace {

/// A square frame of side `side` around its node, drawn with the picture "white".
Table SquareFrame(float side) {
    const float h = side / 2;
    return {{"vertices", Vec3Array{{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}}},
            {"uv0", Vec2Array{{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
            {"indices", List{IntArray{0, 1, 2, 0, 2, 3}}},
            {"materials", List{Table{{"key", "white"}}}}};
}

class AnimateInBookTest : public BookActionTest {};

TEST_F(AnimateInBookTest, EachStepOfASequenceShowsTheNextFrameOnThePage) {
    BookBuilder::Book book("animate-book");
    book.Add(
        WithProbes(Page(10, FIRST)
                       .Add(BookBuilder::Node("flip", 15)
                                .Component("frame_animation",
                                           Table{{"frames", List{SquareFrame(2), SquareFrame(8), SquareFrame(4)}}}))
                       .Add(Probed(BookBuilder::Action("Animate", 2).Object(15).Set("sequence", true), {"Complete"}))));
    book.AddPicture("white", BookBuilder::Picture(4, 4, {255, 255, 255, 255}));
    Open(std::move(book));
    // The squares reach 1, 4 and 2 units from the node. A point at 1.5 is therefore outside the
    // first and inside the third, and a point at 3 is inside the second only.
    auto lit = [this](Vec3 point) { return PixelAt(ScreenPointOf(point)) != Color32(FIRST); };
    EXPECT_TRUE(lit({0, 0, 0}));
    EXPECT_FALSE(lit({1.5f, 0, 0}));
    Invoke(2, "Start");
    Step();
    EXPECT_TRUE(lit({3, 0, 0})) << "the big frame shows";
    Invoke(2, "Start");
    Step();
    EXPECT_TRUE(lit({1.5f, 0, 0}));
    EXPECT_FALSE(lit({3, 0, 0}));
    EXPECT_EQ(Fired(), (Strings{"2:Complete", "2:Complete"}));
}

TEST_F(AnimateActionTest, APlaybackStoppedByItsOwnStartStaysOnTheFirstFrame) {
    PlayAnimation({{"time", 0.1f}, {"relations", List{Link("Start", 1, "Stop")}}});
    Invoke(1, "Start");
    Run(0.3s);
    EXPECT_EQ(Shown(), 0);
    Run(1s);
    // The record's own relation comes before the probes, so Stop runs inside Start and its probe
    // fires before that of Start. Complete never comes.
    EXPECT_EQ(Fired(), (Strings{"1:Stop", "1:Start"}));
}

}  // namespace
