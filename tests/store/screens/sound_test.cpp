/*
 * Follows the volume and position of the background music's audio source through fades, with a
 * generated tone as the clip. The volume heard is the fade's level times the preferred music
 * volume.
 */
#include "store/preferences.h"
#include "store/screens/localized/resource_loader.h"
#include "store/screens/screens_test.h"
#include "store/screens/sound/background_music.h"

namespace {

using namespace BookStore;
using Misc::BackgroundMusic;

class MusicTest : public ScreensTest {
protected:
    MusicTest() { music.audioClip = Tone(440, 5); }

    float Loudness() const { return music.Source()->Volume(); }

    Preferences& preferences = SceneObject::Create("Preferences").AddComponent<Preferences>();
    BackgroundMusic& music = SceneObject::Create("Music").AddComponent<BackgroundMusic>();
};

// Halfway through the fade the level is 0.5; at a music volume of 0.5 that makes 0.25, and the
// finished fade ends at 0.5 instead of 1.
TEST_F(MusicTest, FadesInOverHalfASecondAndFollowsTheMusicVolumeAtOnce) {
    music.Play();
    EXPECT_EQ(Loudness(), 0);
    EXPECT_TRUE(music.Source()->IsPlaying());
    Run(0.25s);
    EXPECT_NEAR(Loudness(), 0.5f, 0.1f);
    preferences.SetMusicVolume(0.5f);
    EXPECT_NEAR(Loudness(), 0.25f, 0.05f) << "in the middle of the fade";
    Run(0.4s);
    EXPECT_FLOAT_EQ(Loudness(), 0.5f);
}

TEST_F(MusicTest, PlayingDuringAFadeOutTurnsItBackWithoutRestartingTheClip) {
    music.Play();
    Run(1s);
    music.Stop();
    Run(0.25s);
    const float level = Loudness();
    const float position = music.Source()->Time();
    EXPECT_LT(level, 0.7f);
    music.Play();
    // One frame moves a half-second fade by about 0.03, so a jump to silence or to full volume
    // would fall outside the tolerance.
    Step();
    EXPECT_NEAR(Loudness(), level, 0.1f);
    EXPECT_GE(music.Source()->Time(), position) << "the clip goes on";
    Run(0.6s);
    EXPECT_FLOAT_EQ(Loudness(), 1);
    music.Stop();
    Run(0.6s);
    EXPECT_FALSE(music.Source()->IsPlaying());
}

TEST_F(MusicTest, StoppingBeforeTheFirstPlayDoesNothing) {
    music.Stop();
    Run(0.6s);
    // The source does not exist until something is played.
    EXPECT_EQ(music.Source(), nullptr);
}

}  // namespace
