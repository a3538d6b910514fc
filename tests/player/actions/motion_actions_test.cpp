/*
 * Checks how ease names are read from tables, then plays the actions that turn, move, scale and
 * fade nodes. Each playing test gives Play the action records and the quads they act on, starts
 * actions by id and lets time pass with Run. Values are compared loosely in mid-course, where a
 * frame more or less matters, and closely once the time is up. Fired empties the record of events,
 * so its calls divide a test into stretches.
 */
#include "action_test.h"
#include "foundation/values/data_error.h"
#include "player/actions/motion/ease_names.h"
#include "tween/tween.h"

namespace {

using Strings = std::vector<std::string>;
using Tween::EaseType;

class MotionActionsTest : public ActionTest {};

TEST_F(MotionActionsTest, EaseNamesJoinADirectionAndAFamily) {
    using BookPlayer::Actions::ReadActionEase;
    using BookPlayer::Actions::ReadKeyframeEase;
    // The power counts one less than the degree of the curve: Power2 is cubic and Power0 is
    // linear.
    EXPECT_EQ(ReadActionEase({{"ease_type", "easeOut"}, {"ease_function", "Power2"}}), EaseType::easeOutCubic);
    EXPECT_EQ(ReadActionEase({{"ease_type", "easeInOut"}, {"ease_function", "Sine"}}), EaseType::easeInOutSine);
    EXPECT_EQ(ReadActionEase({{"ease_type", "easeOut"}, {"ease_function", "Power0"}}), EaseType::linear);
    // "easeNone" wins over the family, and easeIn with Back, a pair that has no curve here, falls
    // back to linear as well.
    EXPECT_EQ(ReadActionEase({{"ease_type", "easeNone"}, {"ease_function", "Bounce"}}), EaseType::linear);
    EXPECT_EQ(ReadActionEase({{"ease_type", "easeIn"}, {"ease_function", "Back"}}), EaseType::linear);
    EXPECT_EQ(ReadActionEase(Table::New()), EaseType::linear);
    // An empty table is fine and means linear, but a family without a direction is an error in the
    // data.
    EXPECT_THROW(ReadActionEase({{"ease_function", "Power1"}}), DataError);

    // Keyframes are read differently: CustomFramedEase decides by itself, and otherwise ease_type
    // holds the whole name, direction and family together.
    EXPECT_EQ(
        ReadKeyframeEase({{"ease_type", "easeIn"}, {"animation_type", "CustomFramedEase"}}, EaseType::linear, "A"),
        EaseType::easeCustomFramed);
    EXPECT_EQ(ReadKeyframeEase({{"ease_type", "easeInOutBack"}, {"animation_type", "Back"}}, EaseType::linear, "A"),
              EaseType::easeInOutBack);
    // Without an ease_type the result is linear, even though easeInQuad is passed in.
    EXPECT_EQ(ReadKeyframeEase({{"animation_type", "Power3"}}, EaseType::easeInQuad, "A"), EaseType::linear);
    // A direction alone is not a whole name: it gives linear and logs a message that begins with
    // the name passed as the last argument.
    EXPECT_EQ(ReadKeyframeEase({{"ease_type", "easeIn"}, {"animation_type", "Back"}}, EaseType::linear, "Animator"),
              EaseType::linear);
    EXPECT_EQ(Logged("Animator: Unknown EaseType easeIn."), 1);
}

TEST_F(MotionActionsTest, ATransformTurnsTheLongWayAndMovesByAnOffset) {
    // The target is given in radians, and 6.2831855 is a full turn, which a rotation by the
    // shortest way would reduce to no movement at all.
    Play({Probed(Action("Transform", 1,
                        {{"objects", List{5}},
                         {"transform_type", "rotation"},
                         {"time", 1},
                         {"target_vector", Vec3(0, 0, 6.2831855f)}}),
                 {"Start", "Complete"}),
          Probed(Action("Transform", 2,
                        {{"objects", List{5, 6}},
                         {"transform_type", "position"},
                         {"time", 0.5f},
                         {"is_offset", true},
                         {"target_vector", Vec3(1, 0, 0)}}),
                 {"Complete"}),
          Probed(Action("Transform", 3, {{"objects", List{5}}, {"transform_type", "size"}}), {"Start", "Complete"})},
         {Quad(5, {1, 1, 0}), Quad(6, {-2, 0, 0})});
    Invoke(1, "Start");
    Run(0.5s);
    // Starting an action that is already running neither begins the turn again nor fires a second
    // "Start"; the turn still ends 1.1 s after the first one.
    Invoke(1, "Start");
    EXPECT_NEAR(NodeById(5).LocalRotation().z, 180, 12);
    Run(0.6s);
    EXPECT_NEAR(NodeById(5).LocalRotation().z, 360, 0.01);
    Invoke(2, "Start");
    Run(0.6s);
    // The offset is added to each node's own place: 5 goes from x = 1 to 2, and 6 from -2 to -1.
    EXPECT_THAT(NodeById(5).Object().LocalPosition(), Near(Vec3(2, 1, 0), 1e-4f));
    EXPECT_THAT(NodeById(6).Object().LocalPosition(), Near(Vec3(-1, 0, 0), 1e-4f));
    // Without a time the action completes within the call.
    Invoke(3, "Start");
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete", "2:Complete", "3:Start", "3:Complete"}));
}

TEST_F(MotionActionsTest, ATransformStoppedByItsOwnStartStaysStopped) {
    Table record = Action("Transform", 1,
                          {{"objects", List{5}},
                           {"transform_type", "position"},
                           {"time", 0.5f},
                           {"target_vector", Vec3(3, 0, 0)},
                           {"relations", List{Link("Start", 1, "Stop")}}});
    Play({Probed(record, {"Start", "Stop", "Complete"})}, {Quad(5)});
    // The link from Start calls Stop before the probe records "Start", hence the order of the
    // events. The run is twice the action's time, so a move left running would have reached x = 3.
    Invoke(1, "Start");
    Run(1s);
    EXPECT_EQ(Fired(), (Strings{"1:Stop", "1:Start"}));
    EXPECT_THAT(NodeById(5).Object().LocalPosition(), Near(Vec3(0, 0, 0)));
}

TEST_F(MotionActionsTest, ALoopingPingPongReversesAndRepeatsButNeverCompletes) {
    Play({Probed(Action("Transform", 1,
                        {{"objects", List{5}},
                         {"transform_type", "scale"},
                         {"time", 0.5f},
                         {"loop", true},
                         {"ping_pong", true},
                         {"target_vector", Vec3(2, 2, 1)}}),
                 {"Start", "Reverse", "Repeat", "Complete", "Stop"})},
         {Quad(5)});
    Invoke(1, "Start");
    // Each leg takes 0.5 s: reverse at 0.5, repeat at 1, reverse at 1.5, repeat at 2. The next
    // event would come at 2.5.
    Run(2.1s);
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Reverse", "1:Repeat", "1:Reverse", "1:Repeat"}));
    scene->SetPaused(true);
    Run(1s);
    EXPECT_EQ(Fired(), Strings{});
    // A stop gets through although the scene is still paused.
    Invoke(1, "Stop");
    EXPECT_EQ(Fired(), Strings{"1:Stop"});
}

TEST_F(MotionActionsTest, AnInstantHideThatStartsByItselfActsBeforeThePageShows) {
    // Without an action_type a HideShow hides, and without a time it does so at once. No Run comes
    // before the checks, so both nodes must be hidden by the time Play returns.
    Play({Probed(Action("HideShow", 1, {{"objects", List{5, 6}}, {"autostart", true}}), {"Start", "Complete"}),
          Probed(Action("HideShow", 2, {{"time", 1}}), {"Start", "Complete"})},
         {Quad(5), Quad(6)});
    EXPECT_FALSE(NodeById(5).Visible());
    EXPECT_FALSE(NodeById(6).Visible());
    EXPECT_EQ(NodeById(5).Opacity(), 0);
    Invoke(2, "Start");
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete", "2:Start"}));
}

TEST_F(MotionActionsTest, AFadeGoesFromWhereTheNodeStandsAndCompletesAfterTheLastNode) {
    Play({Probed(Action("HideShow", 1, {{"objects", List{5, 6}}, {"action_type", "show"}, {"time", 1}}),
                 {"Start", "Complete"}),
          Probed(Action("HideShow", 2, {{"objects", List{7}}, {"action_type", "hideAndShow"}, {"time", 0.5f}}),
                 {"Complete"}),
          Action("HideShow", 3, {{"objects", List{6}}, {"time", 0.2f}})},
         {Quad(5), Quad(6), Quad(7)});
    NodeById(5).SetVisible(false);
    NodeById(6).SetOpacity(0.3f);
    NodeById(7).SetOpacity(0.5f);
    Invoke(1, "Start");
    Invoke(2, "Start");
    // A hidden node fades in from 0 and is at 0.5 halfway; node 6 starts from 0.3 and is at 0.3 +
    // 0.7 / 2 = 0.65.
    Run(0.5s);
    EXPECT_NEAR(NodeById(5).Opacity(), 0.5f, 0.05f);
    EXPECT_NEAR(NodeById(6).Opacity(), 0.65f, 0.05f);
    Run(0.6s);
    EXPECT_TRUE(NodeById(5).Visible());
    // The first hideAndShow takes the half faded node up to 1; the second, below, starts from
    // there and hides it.
    EXPECT_EQ(NodeById(7).Opacity(), 1);
    EXPECT_EQ(Fired(), (Strings{"1:Start", "2:Complete", "1:Complete"}));

    Invoke(2, "Start");
    Run(0.6s);
    EXPECT_FALSE(NodeById(7).Visible());
    // A fade stopped by another action's fade of the same node no longer counts; the other fade completes the start.
    Invoke(1, "Start");
    Run(0.5s);
    Invoke(3, "Start");
    Run(1s);
    // "2:Complete" belongs to the hide of node 7 above, as the events were not read in between.
    EXPECT_EQ(Fired(), (Strings{"2:Complete", "1:Start", "1:Complete"}));
    EXPECT_EQ(NodeById(6).Opacity(), 0);
}

TEST_F(MotionActionsTest, AFadeThatCompletesLeavesAnotherActionsFadeOfASharedNodeRunning) {
    Play({Probed(Action("HideShow", 1, {{"objects", List{5, 6}}, {"time", 0.5f}}), {"Complete"}),
          Probed(Action("HideShow", 2, {{"objects", List{6}}, {"action_type", "show"}, {"time", 1}}), {"Complete"})},
         {Quad(5), Quad(6)});
    Invoke(1, "Start");
    Run(0.25s);
    // Action 2 takes node 6 over at about half opacity. Action 1 completes at 0.5 s with node 5
    // alone, and must not hide node 6 or cut short its new fade, which lasts until 1.25 s.
    Invoke(2, "Start");
    Run(0.35s);
    EXPECT_EQ(Fired(), Strings{"1:Complete"});
    EXPECT_FALSE(NodeById(5).Visible());
    EXPECT_LT(NodeById(6).Opacity(), 1);
    Run(0.8s);
    EXPECT_EQ(Fired(), Strings{"2:Complete"});
    EXPECT_EQ(NodeById(6).Opacity(), 1);
}

}  // namespace
