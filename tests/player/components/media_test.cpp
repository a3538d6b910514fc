/*
 * Tests the sound and movie components of a page by what reaches the listener and the screen.
 * Sounds are tones of known pitch, so the loudest frequency tells which clip is playing, and
 * movies are plain colours, so a single pixel tells how far they have come. OpenSound and
 * OpenMovie make a page with one node for this, while tests that need sound and movie together
 * open a page of their own. The movie is loaded in the background, so those tests wait for IsReady
 * before they rely on its pictures.
 */
#include "builder/media.h"

#include "components_fixture.h"
#include "engine/core/frame.h"
#include "engine/io/files.h"
#include "engine/render/mesh_renderer.h"
#include "engine/video/video_player.h"
#include "movie_maker.h"
#include "player/components/media/audio_component.h"
#include "player/components/media/video_component.h"

namespace {

using namespace BookPlayer::Components;
using BookBuilder::Node;

// Allows for small colour changes in the movie's encoding. Orange and teal are much further apart,
// with a red of 255 against 0.
constexpr int TOLERANCE = 12;
constexpr Color ORANGE{1, 0.5f, 0}, TEAL{0, 0.625f, 0.625f};

class MediaTest : public ComponentsTest {
protected:
    /// A page with one node whose "audio" record is `record`, and a second of tone for each of the keys.
    AudioComponent& OpenSound(Table record, std::vector<std::pair<std::string, double>> tones) {
        // With no tones given, the record's key has no clip behind it.
        OpenPage({Node("voice", 10).Component("audio", std::move(record))}, [&](BookBuilder::Book& book) {
            book.Set("locales", List{"de"});
            for (const auto& [key, hertz] : tones) book.AddSound(key, BookBuilder::ToneSamples(hertz, 1));
        });
        return ComponentOf<AudioComponent>(10);
    }

    /// A page with a movie of half a second of orange and half of teal on a quad of the whole view.
    VideoComponent& OpenMovie() {
        OpenPage({Node("screen", 10).Component("video", Table{{"key", "intro"}, {"width", 40.0f}, {"height", 30.0f}})},
                 [this](BookBuilder::Book&) {
                     // The file has to lie in the book's folder before the book is opened, so it
                     // is written in the set-up function.
                     WriteMovie(folder.Path("intro.mov"),
                                {.shots = {{Color32(ORANGE), 0.5f}, {Color32(TEAL), 0.5f}}, .toneHertz = 0});
                 });
        return ComponentOf<VideoComponent>(10);
    }
};

TEST_F(MediaTest, ANodePlaysTheClipOfTheBooksLanguageAndNoticesItsEnd) {
    player.locale = "de";
    AudioComponent& voice = OpenSound(
        Table{{"key", "top"}, {"de", Table{{"key", "german"}}}, {"default", Table{{"key", "other"}}}, {"volume", 0.5f}},
        {{"german", 660}, {"other", 440}, {"top", 880}});
    // The key reported is the one at the top of the record, although the clip that sounds is the
    // one listed under "de".
    EXPECT_EQ(voice.GetAudioKey(), "top");
    voice.Play(false);
    const Samples heard = Listen(0.5s);
    EXPECT_NEAR(heard.DominantFrequency(), 660, 5);
    EXPECT_TRUE(voice.IsPlaying());
    // Together with the half second already heard this makes 1.2 seconds, past the end of the
    // one-second clip.
    Run(0.7s);
    EXPECT_FALSE(voice.IsPlaying()) << "the clip has ended";
    EXPECT_EQ(Listen(0.2s).Loudness(), 0);
}

TEST_F(MediaTest, WithoutItsLanguageANodePlaysTheDefaultClip) {
    AudioComponent& voice = OpenSound(Table{{"de", Table{{"key", "german"}}}, {"default", Table{{"key", "other"}}}},
                                      {{"german", 660}, {"other", 440}});
    voice.Play(true);
    // No language is set, so the German clip at 660 Hz must stay unused even though the record
    // lists it.
    EXPECT_NEAR(Listen(0.5s).DominantFrequency(), 440, 5);
    voice.Stop();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.GetTime(), 0);
}

TEST_F(MediaTest, TheKaraokeClockFollowsPitchHoldsInPausesAndSkipsTheBackground) {
    AudioComponent& voice = OpenSound(Table{{"key", "tone"}, {"pitch", 1.5f}}, {{"tone", 440}});
    voice.Play(true);
    Run(0.5s);
    // Half a second at pitch 1.5 is 0.5 * 1.5 = 0.75 seconds of the clip.
    EXPECT_NEAR(voice.time, 0.75f, 0.05f) << "the clock runs at the pitch";
    voice.Pause();
    Run(0.5s);
    EXPECT_NEAR(voice.time, 0.75f, 0.05f);
    // A paused clip still counts as playing. Code that needs to tell the two apart has to ask
    // IsPaused as well.
    EXPECT_TRUE(voice.IsPlaying());
    voice.UnPause();

    // Where the platform's clock goes on while the application is in the background, the first frame after it
    // carries that time, which the clip did not play.
    const float before = voice.time;
    application->SetPaused(true);
    Service<Clock>().Advance(30);
    application->SetPaused(false);
    StepBy(Duration(30.0f) + FRAME);
    // Of the 30 seconds and one frame in that step just the frame counts, times the pitch of 1.5.
    EXPECT_NEAR(voice.time - before, FRAME.count() * 1.5f, 0.01f);

    // The source's position is believed, but only within half a second behind the clock and never ahead of it.
    voice.time = 10;
    // The one-second clip's source is far behind a clock at 10, so the answer is held at 10 - 0.5
    // = 9.5.
    EXPECT_EQ(voice.GetTime(), 9.5f);
    // Now the source is ahead of the clock, and the clock's own value is the limit.
    voice.time = 0.01f;
    EXPECT_EQ(voice.GetTime(), 0.01f);
}

TEST_F(MediaTest, StoppingANodeWithoutASourceOnlyClearsItsFlags) {
    // The component was never attached to a node or given a clip, so Stop has to manage with its
    // flags alone.
    SceneObject& object = SceneObject::Create("loose");
    AudioComponent& loose = object.AddComponent<AudioComponent>();
    loose.SetIsPlaying(true);
    loose.SetIsPaused(true);
    loose.Stop();
    EXPECT_FALSE(loose.IsPlaying());
    EXPECT_FALSE(loose.IsPaused());
}

TEST_F(MediaTest, ANodeWhoseClipIsMissingStopsPlayingAtTheNextFrame) {
    AudioComponent& voice = OpenSound(Table{{"key", "absent"}}, {});
    voice.Play(false);
    // Play is called without a check here. The frame after it finds no clip and clears the playing
    // state.
    Step();
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(MediaTest, AMovieShowsFromItsFirstPictureAndReportsItsEndOnce) {
    VideoComponent& video = OpenMovie();
    EXPECT_EQ(video.Path(), "file://" + folder.Path("intro.mov"));
    // Checked before any wait, while the movie is still loading.
    EXPECT_EQ(PixelAtWorld({0, 0}), BACKGROUND) << "hidden until its first picture";
    ASSERT_TRUE(RunUntil([&] { return video.IsReady(); }, 5s));
    int ends = 0;
    video.onComplete = Unowned([&ends] { ++ends; });
    video.Play();
    // The checks fall at 0.25 seconds in the orange half, at 0.75 in the teal half and at 1.25,
    // past the end at 1.
    Run(0.25s);
    EXPECT_THAT(PixelAtWorld({0, 0}), IsColor(ORANGE, TOLERANCE));
    Run(0.5s);
    EXPECT_THAT(PixelAtWorld({0, 0}), IsColor(TEAL, TOLERANCE));
    Run(0.5s);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(video.IsPlaying());
    video.Play();
    // The movie runs past its end again, so a completion that was not cleared would raise the
    // count to 2.
    Run(1.2s);
    EXPECT_EQ(ends, 1) << "the completion was used up";
}

TEST_F(MediaTest, APauseBeforeTheMovieIsReadyCancelsThePlayAndAPauseResumesWhereItWas) {
    VideoComponent& video = OpenMovie();
    NodeById(10).Object().SetActive(false);
    NodeById(10).Object().SetActive(true);
    EXPECT_FALSE(video.IsReady()) << "enabling loads the movie again";
    video.Play();
    // Play was asked for while the movie was still loading. The pause has to withdraw that
    // request, or the movie would start as soon as it is ready.
    video.Pause();
    ASSERT_TRUE(RunUntil([&] { return video.IsReady(); }, 5s));
    // Gives a play that was wrongly kept the time to show itself.
    Run(0.3s);
    EXPECT_FALSE(video.IsPlaying());

    video.Play();
    Run(0.75s);
    video.Pause();
    const double held = video.Object().GetComponent<VideoPlayer>()->Time();
    Run(0.5s);
    video.Play();
    Step();
    // Starting over would give a time near 0, well below the moment of the pause.
    EXPECT_GE(video.Object().GetComponent<VideoPlayer>()->Time(), held) << "a paused movie resumes";
    video.Stop();
    video.Play();
    Run(0.2s);
    // 0.2 seconds from the start is orange. Going on from the paused position, past the half
    // second, would show teal.
    EXPECT_THAT(PixelAtWorld({0, 0}), IsColor(ORANGE, TOLERANCE)) << "after a stop it starts again";
}

TEST_F(MediaTest, NoSoundOutlivesItsPage) {
    OpenPage({Node("voice", 10).Component("audio", Table{{"key", "narration"}}),
              Node("screen", 11).Component("video", Table{{"key", "intro"}, {"width", 40.0f}, {"height", 30.0f}})},
             [this](BookBuilder::Book& book) {
                 // Narration and movie both last five seconds, so neither can have ended by itself
                 // when the page is turned.
                 book.AddSound("narration", BookBuilder::ToneSamples(440, 5), BookBuilder::SoundFormat::Opus);
                 WriteMovie(folder.Path("intro.mov"), {.shots = {{Color32(ORANGE), 5}}, .toneHertz = 880});
                 book.Add(Page(PAGE + 1, SECOND));
             });
    VideoComponent& video = ComponentOf<VideoComponent>(11);
    ASSERT_TRUE(RunUntil([&] { return video.IsReady(); }, 5s));
    ComponentOf<AudioComponent>(10).Play(false);
    video.Play();
    // Tones of 440 and 880 Hz let one recording show that both are heard.
    const Samples both = Listen(0.5s);
    ASSERT_GT(both.LoudnessAt(440), 0.1f) << "the narration is heard";
    ASSERT_GT(both.LoudnessAt(880), 0.05f) << "and the movie's sound";

    player.NextPage();
    Settle();
    ASSERT_EQ(Current(), &SceneById(PAGE + 1));
    EXPECT_LT(Listen(0.5s).Loudness(), 0.001f) << "mid-narration and mid-movie, the turned page is silent";
}

TEST_F(MediaTest, AMovieThatCannotBeOpenedSaysWhyAndStallsNothingElse) {
    OpenPage({Node("voice", 10).Component("audio", Table{{"key", "narration"}}),
              Node("screen", 11).Component("video", Table{{"key", "intro"}, {"width", 40.0f}, {"height", 30.0f}})},
             [this](BookBuilder::Book& book) {
                 book.AddSound("narration", BookBuilder::ToneSamples(440, 2));
                 // A file of that name exists but holds plain text, so opening fails on its
                 // content and not on a missing file.
                 Files::Write(folder.Path("intro.mov"), AsBytes(std::string_view("only words, no pictures")));
             });
    VideoComponent& video = ComponentOf<VideoComponent>(11);
    video.Play();
    ComponentOf<AudioComponent>(10).Play(false);
    EXPECT_GT(Listen(0.5s).LoudnessAt(440), 0.1f) << "the page plays on";
    // The failure is logged once, although the movie was both loaded and asked to play.
    EXPECT_EQ(Logged("intro.mov cannot be played"), 1);
    EXPECT_FALSE(video.IsReady());
    EXPECT_EQ(PixelAtWorld({0, 0}), BACKGROUND) << "nothing is shown in the movie's place";
}

TEST_F(MediaTest, MoviesOfThisMachineAreFileAddresses) {
    EXPECT_EQ(MovieLocation("/data/books/7/intro.mov"), "file:///data/books/7/intro.mov");
    // The prefix is put before the path as it stands. A path from the root gives three slashes,
    // and one with a drive letter gives two.
    EXPECT_EQ(MovieLocation("C:/books/intro.mov"), "file://C:/books/intro.mov");
    // An address that already names its protocol comes back unchanged.
    EXPECT_EQ(MovieLocation("http://host/intro.mov"), "http://host/intro.mov");
}

}  // namespace
