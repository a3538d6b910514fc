/*
 * Opens a page with a movie, a looping tone and two particle emitters, drives the actions on them
 * by id, and checks the events they fire, the pixels on screen, the loudness of the tone and the
 * number of live particles. Every test begins with OpenMedia, which builds the book and takes the
 * one event that opening it fires. Fired hands over the events since its last call and forgets
 * them, so each expectation covers only what happened since the one before.
 */
#include "book_action_test.h"
#include "engine/particles/particle_system.h"
#include "movie_maker.h"
#include "player/actions/media/audio_action.h"

namespace {

using namespace BookBuilder;
using BookPlayer::Actions::AudioAction;

// An event is recorded as the action's id and the event's name, so "5:Complete" means that FADE
// completed.
constexpr int PAGE = 10, SCREEN = 15, PLAIN = 16, SPARKS = 17, STEADY = 18;
constexpr int MOVIE = 2, NO_MOVIE = 3, SOUND = 4, FADE = 5, AT_ONCE = 6, NO_SOUND = 7, BURST = 8, FLOW = 9,
              CUT_FADE = 11;
constexpr Color ORANGE{1, 0.5f, 0}, TEAL{0, 0.625f, 0.625f};
constexpr int TOLERANCE = 12;
constexpr float HIGH = 660;

/// A steady emitter of white particles that live two seconds.
Table Emitter(bool prewarm) {
    // Ten particles a second that live two seconds settle at about 20 alive. A prewarmed emitter
    // can therefore be expected to have at least 15 at once, and one that no longer emits is empty
    // after two seconds.
    return {{"life_color", List{Color32{255, 255, 255, 255}, Color32{255, 255, 255, 255}}},
            {"life_time", Vec2(2, 2)},
            {"count", 50},
            {"rate", 10.0f},
            {"prewarm", prewarm}};
}

class MediaActionsTest : public BookActionTest {
protected:
    /// A page with a movie of half a second of orange and half of teal over the whole view, a plain quad, a looping
    /// tone, two emitters (one of them hidden), and the actions on them.
    void OpenMedia() {
        // SOUND gets no probe, so its own events do not appear in Fired.
        const Strings words{"Start", "Complete", "Stop"};
        Book book("media-book");
        // AT_ONCE sets neither volume nor time, which means volume 1 without a fade. NO_SOUND
        // names action 99, which is not in the book.
        book.Add(WithProbes(
            Page(PAGE, FIRST)
                .Add(BookBuilder::Node("screen", SCREEN)
                         .Component("video", Table{{"key", "intro"}, {"width", 40.0f}, {"height", 30.0f}}))
                .Add(BookBuilder::Node("plain", PLAIN).At({0, 0, 1}).Component("mesh", Quad(2, 2)))
                .Add(BookBuilder::Node("sparks", SPARKS)
                         .At({3, 0, -1})
                         .Visible(false)
                         .Component("particles", Emitter(false)))
                .Add(BookBuilder::Node("steady", STEADY).At({-3, 0, -1}).Component("particles", Emitter(true)))
                .Add(Probed(BookBuilder::Action("Video", MOVIE).Object(SCREEN), words))
                .Add(Probed(BookBuilder::Action("Video", NO_MOVIE).Object(PLAIN), words))
                .Add(BookBuilder::Action("Audio", SOUND).Set("audio", Table{{"key", "high"}}).Set("loop", true))
                .Add(Probed(BookBuilder::Action("Volume", FADE).Set("action", SOUND).Set("volume", 0.25f).Time(1),
                            words))
                .Add(Probed(BookBuilder::Action("Volume", AT_ONCE).Set("action", SOUND), words))
                .Add(Probed(BookBuilder::Action("Volume", NO_SOUND).Set("action", 99).Time(1), words))
                .Add(Probed(BookBuilder::Action("Volume", CUT_FADE)
                                .Set("action", SOUND)
                                .Set("volume", 0.25f)
                                .Time(0.5f)
                                .On("Start", CUT_FADE, "Stop"),
                            words))
                .Add(Probed(BookBuilder::Action("Particle", BURST).Object(SPARKS).Time(0.5f), words))
                .Add(Probed(BookBuilder::Action("Particle", FLOW).Object(STEADY).AutoStart(), words))));
        book.AddSound("high", BookBuilder::ToneSamples(HIGH, 0.4));
        WriteMovie(folder.Path("intro.mov"),
                   {.shots = {{Color32(ORANGE), 0.5f}, {Color32(TEAL), 0.5f}}, .toneHertz = 0});
        Open(std::move(book));
        EXPECT_EQ(Fired(), Strings{"9:Start"}) << "the flow starts with the page";
    }

    Color32 Middle() { return PixelAtFraction(0.5f, 0.5f); }
    int Live(int node) const { return NodeById(node).Object().GetComponent<ParticleSystem>()->ParticleCount(); }
};

TEST_F(MediaActionsTest, AMovieResumesAfterAPauseAndCompletesWhenItEnds) {
    OpenMedia();
    Invoke(MOVIE, "Play");
    EXPECT_EQ(Fired(), Strings{"2:Start"});
    // The first picture takes a while to arrive, so the timings below count from the moment the
    // middle no longer has the page's own colour.
    ASSERT_TRUE(RunUntil([&] { return Middle() != Color32(FIRST); }, 5s));
    Run(0.2s);
    EXPECT_THAT(Middle(), IsColor(ORANGE, TOLERANCE));
    Invoke(MOVIE, "Pause");
    Run(1s);
    EXPECT_THAT(Middle(), IsColor(ORANGE, TOLERANCE)) << "held";
    Invoke(MOVIE, "Play");
    // About 0.2 s had played before the pause, so 0.45 s more reaches 0.65, past the change to
    // teal at 0.5. A movie begun afresh would still be orange.
    Run(0.45s);
    EXPECT_THAT(Middle(), IsColor(TEAL, TOLERANCE));
    EXPECT_EQ(Fired(), Strings{"2:Start"});
    Run(0.5s);
    EXPECT_EQ(Fired(), Strings{"2:Complete"});

    // Stopped, a movie passes "Stop" and never its end.
    Invoke(MOVIE, "Start");
    Run(0.2s);
    Invoke(MOVIE, "Stop");
    // Longer than the whole movie of one second, so a "Complete" would have come by now.
    Run(1.2s);
    EXPECT_EQ(Fired(), (Strings{"2:Start", "2:Stop"}));

    // PLAIN has a mesh but no video: the action starts and, with nothing to end, never completes
    // here.
    Invoke(NO_MOVIE, "Play");
    Run(1.2s);
    EXPECT_EQ(Fired(), Strings{"3:Start"});
}

TEST_F(MediaActionsTest, AVolumeFadesTheSoundOfAnAudioActionOrSetsItAtOnce) {
    OpenMedia();
    AudioAction& sound = ActionById<AudioAction>(SOUND);
    Invoke(SOUND, "Start");
    const float full = Loudness(HIGH);
    EXPECT_GT(full, 0.2f);
    Invoke(FADE, "Start");
    // Halfway from 1 to 0.25 the volume is 1 - 0.75 / 2 = 0.625.
    Run(0.5s);
    EXPECT_NEAR(sound.Volume(), 0.625f, 0.05f);
    Run(0.6s);
    EXPECT_EQ(sound.Volume(), 0.25f);
    EXPECT_NEAR(Loudness(HIGH), full / 4, full / 10);
    EXPECT_EQ(Fired(), (Strings{"5:Start", "5:Complete"}));

    // Both events fire within the call, as no time runs before they are read.
    Invoke(AT_ONCE, "Start");
    EXPECT_EQ(sound.Volume(), 1);
    EXPECT_EQ(Fired(), (Strings{"6:Start", "6:Complete"}));
    EXPECT_NEAR(Loudness(HIGH), full, full / 10);

    // A fade under a popup waits; one that is stopped leaves the volume where it was.
    Invoke(FADE, "Start");
    // Paused before a frame has run, the fade must not use up any of its second; the 0.5 s after
    // the pause then bring it to 0.625.
    SceneById(PAGE).SetPaused(true);
    Run(1s);
    EXPECT_NEAR(sound.Volume(), 1, 0.05f);
    SceneById(PAGE).SetPaused(false);
    Run(0.5s);
    Invoke(FADE, "Stop");
    const float stopped = sound.Volume();
    EXPECT_NEAR(stopped, 0.625f, 0.05f);
    Run(1s);
    EXPECT_EQ(sound.Volume(), stopped);
    EXPECT_EQ(Fired(), (Strings{"5:Start", "5:Stop"}));

    Invoke(NO_SOUND, "Start");
    Run(1.1s);
    EXPECT_EQ(Fired(), Strings{"7:Start"});
}

TEST_F(MediaActionsTest, AParticleBurstShowsItsNodeAndCompletesAfterItsTimeButNotUnderAPopup) {
    OpenMedia();
    Invoke(BURST, "Start");
    EXPECT_TRUE(NodeById(SPARKS).Visible()) << "a hidden emitter shows";
    EXPECT_EQ(Fired(), Strings{"8:Start"});
    Run(0.3s);
    EXPECT_GT(Live(SPARKS), 0);
    EXPECT_NE(PixelAt(ScreenPointOf(NodeById(SPARKS).Object().Position())), Color32(FIRST));
    // The burst lasts 0.5 s: 0.3 s before the pause and 0.3 s after it suffice, while the second
    // in between does not count.
    SceneById(PAGE).SetPaused(true);
    Run(1s);
    EXPECT_EQ(Fired(), Strings{});
    SceneById(PAGE).SetPaused(false);
    Run(0.3s);
    EXPECT_EQ(Fired(), Strings{"8:Complete"});
}

TEST_F(MediaActionsTest, AFlowThatStartsWithThePageIsInFullFlowAtOnceAndEndsOnlyWhenPausedOrStopped) {
    OpenMedia();
    EXPECT_GE(Live(STEADY), 15) << "a page's flow is simulated ahead";
    Run(3s);
    EXPECT_EQ(Fired(), Strings{});
    Invoke(FLOW, "Pause");
    EXPECT_EQ(Fired(), Strings{});
    // The particles already in the air live out their two seconds, so the wait must be longer than
    // that.
    Run(2.5s);
    EXPECT_EQ(Live(STEADY), 0) << "no new particles after the pause";
    Invoke(FLOW, "Start");
    Run(0.5s);
    EXPECT_GT(Live(STEADY), 0);
    Invoke(FLOW, "Stop");
    EXPECT_EQ(Fired(), (Strings{"9:Start", "9:Stop"}));
}

TEST_F(MediaActionsTest, AFadeStoppedByItsOwnStartLeavesTheVolumeAlone) {
    OpenMedia();
    Invoke(CUT_FADE, "Start");
    Run(1s);
    EXPECT_EQ(ActionById<AudioAction>(SOUND).Volume(), 1);
    // "Stop" comes first because the action's link from Start to its own Stop runs before the
    // probe that records "Start".
    EXPECT_EQ(Fired(), (Strings{"11:Stop", "11:Start"}));
}

}  // namespace
