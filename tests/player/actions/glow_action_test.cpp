/*
 * Starts glow actions on a glowing mesh and reads the material's numbers back while test time
 * runs. The probed words of each action land in a log that Fired returns and empties, so each
 * check sees only what happened since the one before it.
 */
#include "action_test.h"
#include "player/components/mesh_component.h"

namespace {

using namespace BookPlayer;
using Strings = std::vector<std::string>;

class GlowActionTest : public ActionTest {
protected:
    static Table Glow(int id) {
        return {{"id", id}, {"components", Table{{"glow_mesh", Table{{"width", 2.0f}, {"height", 2.0f}}}}}};
    }
    // Only node 10 is read, so each test puts its glowing mesh there.
    float Parameter(const char* name) const {
        return NodeById(10).meshComponent->MaterialsClone()[0]->GetFloat(PropertyId(name));
    }
};

TEST_F(GlowActionTest, ARoundMovesTheParametersAndAnOrdinaryMeshStaysDark) {
    Play({Probed(Action("Glow", 1, {{"object", 10}, {"time", 1}, {"power", Vec2(0, 5000)}}), {"Start", "Complete"}),
          Probed(Action("Glow", 2, {{"object", 11}, {"time", 1}}), {"Start", "Complete"})},
         {Glow(10), Quad(11)});
    // Action 2 points at an ordinary quad, so it logs its Start and never a Complete, even after
    // the two seconds at the end.
    Invoke(2, "Start");
    Invoke(1, "Start");
    Run(0.5s);
    EXPECT_NEAR(Parameter("_Opacity"), 0.5f, 0.05f);
    // A second start leaves the running round alone.
    Invoke(1, "Start");
    // 0.5 and 0.6 seconds make 1.1, past the end of the one-second round. Had the second start
    // begun the round anew, the opacity would be near 0.6 here.
    Run(0.6s);
    EXPECT_EQ(Parameter("_Opacity"), 1);
    // The record's power runs up to 5000, yet the material ends the round at 1000.
    EXPECT_EQ(Parameter("_Pow"), 1000);
    EXPECT_EQ(Fired(), (Strings{"2:Start", "1:Start", "1:Start", "1:Complete"}));
    Run(2s);
    EXPECT_EQ(Fired(), Strings{});
}

TEST_F(GlowActionTest, ALoopRestsBetweenRoundsAndAPopupHoldsARound) {
    Play({Probed(Action("Glow", 1, {{"object", 10}, {"time", 1}, {"loop", true}, {"interval", 1}}), {"Complete"}),
          Probed(Action("Glow", 2, {{"object", 10}, {"loop", true}}), {"Start"})},
         {Glow(10)});
    Invoke(1, "Start");
    Run(0.5s);
    scene->SetPaused(true);
    const float held = Parameter("_Opacity");
    Run(1s);
    EXPECT_EQ(Parameter("_Opacity"), held);
    scene->SetPaused(false);
    Run(0.6s);
    EXPECT_EQ(Parameter("_Opacity"), 1);
    // The pause does not count, so this reaches 2.2 seconds after the start: one second of round,
    // one of rest, and 0.2 of the next round, where the opacity is low again.
    Run(1.1s);
    EXPECT_LT(Parameter("_Opacity"), 0.5f);
    Invoke(1, "Stop");
    // A loop of no time and no rest plays one round a frame instead of running away.
    Invoke(2, "Start");
    Step(3);
    Invoke(2, "Stop");
    EXPECT_EQ(Fired(), (Strings{"2:Start"}));
}

TEST_F(GlowActionTest, AGlowStoppedByItsOwnStartStaysDark) {
    Table record = Action("Glow", 1, {{"object", 10}, {"time", 0.5f}, {"loop", true}});
    record.Set("relations", List{Link("Start", 1, "Stop")});
    Play({Probed(record, {"Start", "Stop", "Complete"})}, {Glow(10)});
    const float dark = Parameter("_Opacity");
    // The link calls Stop from within Start, which is why the log shows Stop ahead of Start. No
    // round may survive it, so the opacity stays exactly at its first value.
    Invoke(1, "Start");
    Run(0.3s);
    EXPECT_EQ(Parameter("_Opacity"), dark);
    EXPECT_EQ(Fired(), (Strings{"1:Stop", "1:Start"}));
}

}  // namespace
