/*
 * Plays short movies, made on the spot, in a real player and checks picture, sound and
 * notifications against the clock. The fixture writes a movie into a temporary folder, loads it
 * into a player on a quad, and notes each notification with the seconds since Play. Tests then run
 * on to a moment well inside one colour and read the middle of the screen, so small delays do not
 * matter. The last tests load what cannot be played, and watch that the files named inside are not
 * opened.
 */
#include "engine/video/video_player.h"

#include <sys/inotify.h>
#include <unistd.h>

#include "engine/core/frame.h"
#include "engine/io/files.h"
#include "engine/render/render_test.h"
#include "movie_maker.h"
#include "support/temp_folder.h"

namespace {

using namespace Colors;
using testing::ElementsAre;
using testing::Pair;

// Encoding a movie shifts its colours a little, so they are compared with some room; the three
// chosen are much further apart than this.
constexpr int TOLERANCE = 12;
constexpr Color ORANGE{1, 0.5f, 0}, TEAL{0, 0.625f, 0.625f}, VIOLET{0.5f, 0.125f, 0.75f};
/// Seconds by which a notification may miss the moment it belongs to: two frames, and the sound's first chunk.
constexpr double EARLY_OR_LATE = 0.1;

/// A player on a whole-screen quad, whose material it draws into.
class VideoTest : public RenderTest {
protected:
    // Notifications are kept in the order of their arrival. One that comes before Play has no
    // useful time, as playedAt is still 0, which is why the tests accept any time for "ready".
    VideoTest() {
        for (auto [event, name] :
             {std::pair{&player.onReady, "ready"}, {&player.onFirstFrame, "first frame"}, {&player.onEnd, "end"}}) {
            event->Add(Bind(&camera, [this, name] { told.emplace_back(name, Time::Now() - playedAt); }));
        }
    }

    // Calls that leave out the name write to the same file, so a test that needs two movies at
    // once must name one of them.
    std::string Movie(const MovieScript& script, std::string_view name = "movie.mov") {
        const std::string path = folder.Path(name);
        WriteMovie(path, script);
        return path;
    }

    /// Half a second each of orange, teal and violet.
    std::string ThreeColours(float toneHertz = 440) {
        // The colours change at 0.5 and 1.0 seconds and the movie ends at 1.5.
        return Movie({.shots = {{ORANGE, 0.5f}, {TEAL, 0.5f}, {VIOLET, 0.5f}}, .toneHertz = toneHertz});
    }

    void LoadUntilReady(const std::string& url) {
        player.Load(url);
        // A failed ASSERT leaves only this helper, so the test itself goes on after a movie that
        // did not become ready.
        ASSERT_TRUE(RunUntil([this] { return player.IsReady(); }, 5s)) << url;
    }

    void Play() {
        // Set before the player starts, so that a notification sent from within Play is measured
        // from the right moment.
        playedAt = Time::Now();
        player.Play();
    }

    /// Runs on to that many seconds after `Play`, and reads the picture.
    Color32 ShownAt(double seconds) {
        // The time already gone is taken off, so delays in earlier checks do not add up. The
        // moment asked for must still lie ahead.
        Run(Duration(seconds - (Time::Now() - playedAt)));
        return PixelAt(CENTER);
    }

    TempFolder folder;
    // A clone of the material keeps the movie's texture out of the one that it is copied from.
    MeshRenderer& screen = AddQuad(WHOLE, WHITE, sprite->Clone());
    VideoPlayer& player = screen.Object().AddComponent<VideoPlayer>();
    std::vector<std::pair<std::string, double>> told;
    double playedAt = 0;
};

TEST_F(VideoTest, AMoviePlaysItsPicturesInTurnWithItsSoundAndEnds) {
    LoadUntilReady("file://" + ThreeColours());
    EXPECT_THAT(told, ElementsAre(Pair("ready", testing::_)));
    EXPECT_EQ(screen.GetMaterial()->MainTexture(), nullptr) << "nothing shows before it plays";
    Play();
    EXPECT_THAT(ShownAt(0.25), IsColor(ORANGE, TOLERANCE));
    // Listening takes time as well: it starts at 0.25 and ends near 0.65, by which point the
    // picture has turned teal.
    const Samples sound = Listen(0.4s);
    EXPECT_NEAR(sound.DominantFrequency(), 440, 2);
    EXPECT_GT(sound.LoudnessAt(440), 0.3f);
    EXPECT_THAT(PixelAt(CENTER), IsColor(TEAL, TOLERANCE));
    EXPECT_THAT(ShownAt(1.25), IsColor(VIOLET, TOLERANCE));
    EXPECT_TRUE(player.IsPlaying());
    // This goes on to about 1.75 seconds, past the end at 1.5.
    Run(0.5s);
    EXPECT_FALSE(player.IsPlaying());
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[1].first, "first frame");
    EXPECT_NEAR(told[1].second, 0, EARLY_OR_LATE);
    EXPECT_EQ(told[2].first, "end");
    EXPECT_NEAR(told[2].second, 1.5, EARLY_OR_LATE);
    EXPECT_THAT(PixelAt(CENTER), IsColor(VIOLET, TOLERANCE)) << "the last picture stays";
}

TEST_F(VideoTest, PausingHoldsThePictureAndStoppingOrSeekingGoesBackToTheStart) {
    LoadUntilReady(ThreeColours());
    Play();
    EXPECT_THAT(ShownAt(0.75), IsColor(TEAL, TOLERANCE));
    player.Pause();
    const double held = player.Time();
    Run(1s);
    // Exactly equal, since a paused player may not creep forward at all.
    EXPECT_EQ(player.Time(), held);
    EXPECT_EQ(Listen(0.2s).Loudness(), 0);
    EXPECT_THAT(PixelAt(CENTER), IsColor(TEAL, TOLERANCE));
    Play();
    // playedAt was set anew, so this is about 0.75 + 0.6 = 1.35 seconds into the movie. Had it
    // started over, 0.6 would show teal.
    EXPECT_THAT(ShownAt(0.6), IsColor(VIOLET, TOLERANCE)) << "it goes on from where it was";

    player.SeekToStart();
    Run(0.2s);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_THAT(PixelAt(CENTER), IsColor(ORANGE, TOLERANCE));

    player.Stop();
    // Cleared after the stop, so the checks below see whether the stopped player stays silent and
    // whether playing again tells of a first frame anew.
    told.clear();
    Run(0.5s);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(told, testing::IsEmpty());
    Play();
    EXPECT_THAT(ShownAt(0.2), IsColor(ORANGE, TOLERANCE));
    EXPECT_THAT(told, ElementsAre(Pair("first frame", testing::Lt(EARLY_OR_LATE))));
}

TEST_F(VideoTest, AMovieWithoutSoundKeepsToTheRealClock) {
    // A tone of 0 leaves out the sound track, so there is no sound for the pictures to keep time
    // with.
    LoadUntilReady(ThreeColours(0));
    Play();
    EXPECT_EQ(Listen(0.2s).Loudness(), 0);
    EXPECT_THAT(ShownAt(0.75), IsColor(TEAL, TOLERANCE));
    Run(1s);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().first, "end");
    EXPECT_NEAR(told.back().second, 1.5, EARLY_OR_LATE);
}

TEST_F(VideoTest, PlayingBeforeItIsReadyStartsOnceItIs) {
    player.Load(ThreeColours());
    // The time counts from this call and not from "ready", so opening the movie has to fit within
    // orange's half second.
    Play();
    EXPECT_THAT(ShownAt(0.25), IsColor(ORANGE, TOLERANCE));
    EXPECT_THAT(told, ElementsAre(Pair("ready", testing::_), Pair("first frame", testing::_)));
}

TEST_F(VideoTest, UnloadingOrDisablingStopsEverything) {
    LoadUntilReady(ThreeColours());
    Play();
    Run(0.3s);
    player.SetEnabled(false);
    EXPECT_FALSE(player.IsReady());
    EXPECT_FALSE(player.IsPlaying());
    // Disabling also forgets the address, so the movie has to be loaded again after the player is
    // enabled.
    EXPECT_EQ(player.Url(), "");
    EXPECT_EQ(Listen(0.2s).Loudness(), 0);
    player.SetEnabled(true);
    LoadUntilReady(ThreeColours());
    player.Object().Destroy();
    // Some frames must pass with the player gone while its movie was loaded.
    Run(0.2s);
}

TEST_F(VideoTest, QuittingWhileAMovieOpensOrPlaysIsClean) {
    const std::string movie = ThreeColours();
    // The counts end the application at different stages, from before the first frame to well into
    // playing.
    for (const int frames : {0, 1, 5, 30}) {
        Restart({32, 24});
        // Each round needs a player of its own, because the fixture's belongs to the application
        // it started with.
        VideoPlayer& playing = SceneObject::Create().AddComponent<VideoPlayer>();
        playing.Load(movie);
        playing.Play();
        Step(frames);
        application.reset();
    }
    // The loop ends with the application gone, so the fixture gets a new one for what follows.
    Restart({32, 24});
}

/// Opens never reach for the file that a disguised movie names: it is watched for being opened.
class OpenWatch {
public:
    // The file must exist by now, or the watch cannot be set. Make the watch after the file is
    // written, as writing opens the file too and would be counted.
    explicit OpenWatch(const std::string& path)
        : fd(inotify_init1(IN_NONBLOCK)), watch(inotify_add_watch(fd, path.c_str(), IN_OPEN)) {}
    ~OpenWatch() { close(fd); }

    bool Opened() const {
        char events[4096];
        // The descriptor does not block, so with no event waiting the read fails at once and the
        // answer is false. Reading uses up the events: a second call tells only of later openings.
        return watch >= 0 && read(fd, events, sizeof events) > 0;
    }

private:
    // The order matters: fd is initialised first, and watch is made from it.
    int fd, watch;
};

TEST_F(VideoTest, WhatIsNotAMoviePlaysNothingAndNamesTheProblem) {
    const std::string real = ThreeColours();
    const OpenWatch watch(real);
    const std::string cases[][2] = {
        // each disguised as a movie, and naming the real one
        {"missing.mov", ""},
        {"noise.mov", "not a movie at all, only words"},
        {"playlist.mov", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:1.5,\n" + real + "\n#EXT-X-ENDLIST\n"},
        {"script.mov", "ffconcat version 1.0\nfile '" + real + "'\n"},
        {"empty.mov", " "},
    };
    for (const auto& [name, content] : cases) {
        // Empty content stands for a file that is not there at all, which is why the empty movie
        // holds a single space.
        if (!content.empty()) Files::Write(folder.Path(name), AsBytes(content));
        player.Load(folder.Path(name));
        Play();
        Run(0.3s);
        // The name is part of the message, so one report is expected for each case, in spite of
        // the earlier ones in the log.
        EXPECT_EQ(Logged(name + " cannot be played"), 1) << name;
        EXPECT_FALSE(player.IsReady()) << name;
        EXPECT_EQ(player.Url(), "") << name;
    }
    // An address of another kind is turned down with a message of its own.
    player.Load("ftp://example.invalid/movie.mov");
    Run(0.1s);
    EXPECT_EQ(Logged("it is not a file, nor an HTTP address"), 1);
    EXPECT_FALSE(watch.Opened()) << "a file named inside another was opened";
    EXPECT_THAT(told, testing::IsEmpty());
}

TEST_F(VideoTest, AMovieThatNamesAnotherFileForItsPicturesNeverOpensIt) {
    const std::string other = Movie({.shots = {{TEAL, 0.5f}}, .toneHertz = 0}, "other.mov");
    const Bytes own = Files::Read(Movie({.shots = {{ORANGE, 0.5f}}, .toneHertz = 0}));
    // The pictures' data reference now names the teal movie, while the file still carries its own
    // orange samples.
    Files::Write(folder.Path("referring.mov"), ReferToOtherFile(own, other));
    // The test itself does not open the teal movie after this point, so an opening could come only
    // from the player.
    const OpenWatch watch(other);
    player.Load(folder.Path("referring.mov"));
    Play();
    Run(0.3s);
    EXPECT_FALSE(watch.Opened());
    // Teal would show that the player had followed the reference.
    EXPECT_THAT(PixelAt(CENTER), testing::Not(IsColor(TEAL, TOLERANCE)));
    // With no samples of its own left to show, it is an empty movie.
    EXPECT_EQ(player.GetTexture(), nullptr);
}

}  // namespace
