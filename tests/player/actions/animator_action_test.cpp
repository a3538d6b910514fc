/*
 * Plays timelines that move node 10 along position keys and pass exit points at set times, then
 * checks where the node is and which probes fired. Key, Property, Track and Events build the
 * nested tables of a timeline's "data". The tests let time run to a little past a key or event
 * before they look, since time advances in frames and does not land on it exactly.
 */
#include <algorithm>

#include "action_test.h"

namespace {

using namespace BookPlayer;
using Strings = std::vector<std::string>;

class AnimatorActionTest : public ActionTest {
protected:
    static Table Key(float time, Value value) { return {{"time", time}, {"value", value}}; }
    static Table Track(int node, List properties) { return {{"object", node}, {"properties", properties}}; }
    static Table Property(const char* name, List points) { return {{"name", name}, {"points", points}}; }
    // An event track names no node: the name of its property is the exit point to pass, and its
    // points carry times without values.
    static Table Events(const char* name, List times) {
        List points = List::New();
        for (const Value& time : times) points.Add(Table{{"time", time}});
        return {{"trigger", true}, {"properties", List{Table{{"name", name}, {"points", points}}}}};
    }
    float X() const { return NodeById(10).Object().LocalPosition().x; }
};

TEST_F(AnimatorActionTest, ATimelineWithoutSpeedPlaysItsKeysAndCompletesAtTenTimesItsLength) {
    const List tracks{Track(10, {Property("position", {Key(1, Vec3(2, 0, 0)), Key(2, Vec3(4, 0, 0))}),
                                 Property("color", {Key(0, 1.0f), Key(1, 0.0f)})}),
                      Events("Ding", {0.5f, 0.5f, 1.0f})};
    Play({Probed(Action("Animator", 1, {{"duration", 2}, {"data", tracks}}), {"Start", "Ding", "Complete"})},
         {Quad(10)});
    // The unknown property is reported while the page is built, before any start, and the position
    // keys beside it still play.
    EXPECT_EQ(Logged("AnimatorAction: Unknown AnimationProperty color."), 1);
    Invoke(1, "Start");
    Run(0.5s);
    // The first key lies at 1 s, so the node glides there from where it stood.
    EXPECT_NEAR(X(), 1, 0.1f);
    // The events lie at 0.5 s, where the last run ended, so a little more time makes sure they
    // have passed. A time given twice fires twice.
    Run(0.1s);
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Ding", "1:Ding"}));
    Run(1.5s);
    EXPECT_NEAR(X(), 4, 1e-4f);
    EXPECT_EQ(Fired(), (Strings{"1:Ding"}));
    // The clock stands at 2.1 s here and at 19.1 s after this run, just short of 10 × 2 s. The
    // next run takes it to 20.6 s.
    Run(17s);
    EXPECT_EQ(Fired(), Strings{});
    Run(1.5s);
    EXPECT_EQ(Fired(), (Strings{"1:Complete"}));
    EXPECT_NEAR(X(), 4, 1e-4f);
}

TEST_F(AnimatorActionTest, StopResumesWhereItWasAndResetGoesBackToTheFirstKeys) {
    const List tracks{Track(10, {Property("position", {Key(0, Vec3(0, 0, 0)), Key(4, Vec3(4, 0, 0))})})};
    Play({Probed(Action("Animator", 1, {{"duration", 4}, {"speed", 1}, {"data", tracks}}), {"Start", "Stop"})},
         {Quad(10, {9, 0, 0})});
    Invoke(1, "Start");
    // A start while the timeline plays does nothing: only one Start is noted before the Stop.
    Invoke(1, "Start");
    Run(1s);
    Invoke(1, "Stop");
    const float stopped = X();
    EXPECT_NEAR(stopped, 1, 0.1f);
    // A popup that comes and goes leaves a stopped timeline where it stood.
    scene->SetPaused(true);
    scene->SetPaused(false);
    Run(1s);
    EXPECT_EQ(X(), stopped);
    Invoke(1, "Start");
    Run(1s);
    // One second before the stop and one after it make 2 units at 1 unit per second; a start from
    // the beginning would give 1.
    EXPECT_NEAR(X(), 2, 0.1f);
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Stop", "1:Start"}));
    // The node was placed at 9 and its first key is at 0, so the two kinds of reset can be told
    // apart.
    Invoke(1, "Reset");
    EXPECT_EQ(X(), 0);
    scene->StopPlaying();
    // The hard reset puts back where the node stood when the tracks were built.
    EXPECT_EQ(X(), 9);
}

TEST_F(AnimatorActionTest, APageShownAgainPlaysItsTimelineAgainFromTheStart) {
    const List tracks{Track(10, {Property("position", {Key(0, Vec3(0, 0, 0)), Key(1, Vec3(2, 0, 0))})})};
    Play({Probed(Action("Animator", 1, {{"duration", 1}, {"speed", 1}, {"autostart", true}, {"data", tracks}}),
                 {"Start", "Complete"})},
         {Quad(10)});
    // Nothing invokes Start here: "autostart" plays the timeline from Play in the first round and
    // from StartPlaying in the second.
    for (int shown = 0; shown < 2; ++shown) {
        Run(0.5s);
        EXPECT_NEAR(X(), 1, 0.1f) << "shown " << shown + 1 << " times";
        Run(0.7s);
        EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete"}));
        scene->StopPlaying();
        EXPECT_EQ(X(), 0);
        scene->StartPlaying();
    }
}

TEST_F(AnimatorActionTest, APingPongTurnsBackFiresItsEventsAgainAndCompletesAtTheStart) {
    const List tracks{Track(10, {Property("position", {Key(0, Vec3(0, 0, 0)), Key(1, Vec3(2, 0, 0))})}),
                      Events("Tick", {0.25f, 0.75f})};
    Play({Probed(Action("Animator", 1, {{"duration", 1}, {"speed", 1}, {"pingpong", true}, {"data", tracks}}),
                 {"Tick", "Tick", "Reverse", "Complete"})},
         {Quad(10)});
    Invoke(1, "Start");
    Run(1.1s);
    // Two relations leave "Tick", so each event gives two entries: 0.25 s and 0.75 s make four
    // before the turn at 1 s. On the way back the same events pass at about 1.25 s and 1.75 s, and
    // the end comes at 2 s.
    EXPECT_EQ(Fired(), (Strings{"1:Tick", "1:Tick2", "1:Tick", "1:Tick2", "1:Reverse"}));
    Run(1.2s);
    EXPECT_EQ(Fired(), (Strings{"1:Tick", "1:Tick2", "1:Tick", "1:Tick2", "1:Complete"}));
    EXPECT_NEAR(X(), 0, 1e-4f);
}

TEST_F(AnimatorActionTest, ATimelineStartedAgainFromItsOwnEndPlaysOnEveryRoute) {
    const auto timeline = [](int id, Table link, List more = nullptr) {
        List relations{link};
        for (const Value& each : more) relations.Add(each);
        const List tracks{Track(10, {Property("position", {Key(0, Vec3(0, 0, 0)), Key(1, Vec3(2, 0, 0))})})};
        return Action("Animator", id, {{"duration", 1}, {"speed", 1}, {"data", tracks}, {"relations", relations}});
    };
    constexpr int DIRECT = 1, TUNNEL = 2, RESET = 3, GROUP = 4;
    // In each record the relation that leads to the restart stands before the probe, so the
    // timeline is started again while it is still passing Complete. The routes are a direct link,
    // a tunnel, a Reset followed by a Start, and a group.
    Play({Probed(timeline(DIRECT, Link("Complete", DIRECT)), {"Complete"}),
          Probed(timeline(TUNNEL, Link("Complete", 20)), {"Complete"}),
          Action("Tunnel", 20, {{"relations", List{Link("Start", TUNNEL)}}}),
          Probed(timeline(RESET, Link("Complete", RESET, "Reset"), List{Link("Complete", RESET)}), {"Complete"}),
          Probed(timeline(GROUP, Link("Complete", 40)), {"Complete"}),
          Action("Group", 40, {{"relations", List{Link("Start", GROUP)}}})},
         {Quad(10)});
    for (const int id : {DIRECT, TUNNEL, RESET, GROUP}) Invoke(id, "Start");
    Run(3.5s);
    Strings fired = Fired();
    // The four timelines end at about the same time, and the order among them is not what is
    // tested.
    std::ranges::sort(fired);
    // Passes of 1 s end near 1, 2 and 3 s; the half second left over takes up what each restart
    // may lose.
    const Strings thrice{"1:Complete", "1:Complete", "1:Complete", "2:Complete", "2:Complete", "2:Complete",
                         "3:Complete", "3:Complete", "3:Complete", "4:Complete", "4:Complete", "4:Complete"};
    EXPECT_EQ(fired, thrice);
}

TEST_F(AnimatorActionTest, AnEventTrackWithoutANameFiresNoRelationThatLacksAnExitPoint) {
    const Table nameless{{"trigger", true},
                         {"properties", List{Table{{"points", List{Table{{"time", 0.25f}}, Table{{"time", 0.5f}}}}}}}};
    // This relation has no "out" and the track above no name, so the two must not be taken for a
    // match. If they were, the tunnel's probe would note "50:Start".
    const Table noExit{{"action", 50}, {"in", "Start"}};
    Play({Probed(Action("Animator", 1,
                        {{"duration", 1}, {"speed", 1}, {"data", List{nameless}}, {"relations", List{noExit}}}),
                 {"Complete"}),
          Probed(Action("Tunnel", 50), {"Start"})});
    Invoke(1, "Start");
    Run(1.2s);
    EXPECT_EQ(Fired(), (Strings{"1:Complete"}));
}

}  // namespace
