/*
 * Drives the overlays of the store, which are the loading screen, the splash, the progress bar and
 * the frame animations, by running engine time and looking at what is active, how opaque it is and
 * whether input is on. The fixtures build each object inactive and let a test set the fields
 * before it is switched on or shown. The run times are chosen to fall in the middle of a fade or
 * safely after it, so a change to a fade's length can upset these tests.
 */
#include "engine/core/random.h"
#include "store/screens/overlays/animation_screen.h"
#include "store/screens/overlays/frame_animations.h"
#include "store/screens/overlays/loading_screen.h"
#include "store/screens/overlays/progress_bar.h"
#include "store/screens/screens_test.h"

namespace {

using namespace BookStore;
using Misc::LoadingScreen;
using testing::ElementsAre;

class OverlaysTest : public ScreensTest {
protected:
    LoadingScreen& MakeLoadingScreen(bool withGroup) {
        SceneObject& object = Box(root, {0, 0, 320, 240}, Colors::BLACK);
        // The screen begins inactive, as it is between uses, and Show() is what switches it on.
        object.SetActive(false);
        auto& screen = object.AddComponent<LoadingScreen>();
        // Without a group there is nothing to fade, and the screen takes its other path, which
        // shows and hides at once.
        if (withGroup) screen.canvasGroup = object.AddComponent<Ui::CanvasGroup>();
        for (int i = 0; i < 4; ++i)
            screen.dots.emplace_back(Box(object, {100.0f + i * 30, 100, 20, 20}).GetComponent<Ui::Image>());
        return screen;
    }
};

TEST_F(OverlaysTest, ASecondShowOnlyCompletesAndOneHideHides) {
    LoadingScreen& screen = MakeLoadingScreen(true);
    int shown = 0;
    screen.Show(Unowned([&] { ++shown; }));
    // Show() turns input off at once, while the screen is still fully transparent.
    EXPECT_EQ(screen.canvasGroup->Alpha(), 0);
    EXPECT_FALSE(InputOn());
    Run(0.4s);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(screen.canvasGroup->Alpha(), 1);
    // The screen is already up, so the callback runs inside this call, without another frame.
    screen.Show(Unowned([&] { ++shown; }));
    EXPECT_EQ(shown, 2);
    // One Hide() answers both calls of Show(): the counter ends at 0, not at 1.
    screen.Hide();
    Run(0.15s);
    // Halfway through the fade-out the screen is still active and still holds the input; both end
    // together once the fade is over.
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(screen.Object().ActiveSelf());
    Run(0.2s);
    EXPECT_FALSE(screen.Object().ActiveSelf());
    EXPECT_EQ(screen.visibleCounter, 0);
    EXPECT_TRUE(InputOn());
}

TEST_F(OverlaysTest, AShowDuringTheFadeOutComesBackAndAHideDuringTheFadeInStillLetsTheShowGoOn) {
    LoadingScreen& screen = MakeLoadingScreen(true);
    int shown = 0;
    screen.Show();
    Run(0.4s);
    screen.Hide();
    Run(0.1s);
    // This call comes 0.1 s into the fade-out. Its callback has to wait until the screen is fully
    // back, so the count stays at 0 until then.
    screen.Show(Unowned([&] { ++shown; }));
    EXPECT_EQ(shown, 0) << "not while it is fading out";
    Run(0.4s);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(screen.canvasGroup->Alpha(), 1);
    EXPECT_FALSE(InputOn());

    screen.Hide();
    Run(0.4s);
    screen.Show(Unowned([&] { ++shown; }));
    Run(0.1s);
    // The fade-in is cut short after 0.1 s, and Hide() itself runs the waiting callback: the count
    // goes from 1 to 2 before another frame has passed.
    screen.Hide();
    EXPECT_EQ(shown, 2) << "the caller who waited for the show is not left waiting";
    Run(0.4s);
    EXPECT_FALSE(screen.Object().ActiveSelf());
    EXPECT_TRUE(InputOn());
}

TEST_F(OverlaysTest, WithoutACanvasGroupAnOverlayComesAndGoesAtOnce) {
    LoadingScreen& screen = MakeLoadingScreen(false);
    screen.Show();
    EXPECT_TRUE(screen.Object().ActiveSelf());
    EXPECT_FALSE(InputOn());
    screen.Hide();
    EXPECT_FALSE(screen.Object().ActiveSelf());
    EXPECT_TRUE(InputOn());
}

TEST_F(OverlaysTest, TheDotsPulseInTurn) {
    LoadingScreen& screen = MakeLoadingScreen(true);
    screen.PoseDots(0);
    // At time 0 the first dot is at its peak, opaque and 1.25 times its size, while the third is
    // at its low point, with a quarter of the opacity and half the size.
    EXPECT_FLOAT_EQ(screen.dots[0]->GetColor().a, 1);
    EXPECT_EQ(screen.dots[0]->Object().LocalScale(), Vec3(1.25f, 1.25f, 1));
    EXPECT_FLOAT_EQ(screen.dots[2]->GetColor().a, 0.25f);
    EXPECT_EQ(screen.dots[2]->Object().LocalScale(), Vec3(0.5f, 0.5f, 1));
    screen.Show();
    Run(0.25s);
    EXPECT_LT(screen.dots[0]->GetColor().a, 0.9f) << "a quarter of a cycle on, the first dot has dimmed";
}

TEST_F(OverlaysTest, AnInputHoldOfAnotherOverlayOutlastsAPopup) {
    LoadingScreen& screen = MakeLoadingScreen(true);
    auto& popup = MakePopup<BasePopup>();
    screen.Show();
    // The popup and the loading screen each hold the input. When the popup has opened it gives up
    // its own hold only, so the input stays off until the loading screen is hidden too.
    popup.Show(nullptr);
    Settle();
    EXPECT_FALSE(InputOn()) << "the loading screen still covers the store";
    screen.Hide();
    Settle();
    EXPECT_TRUE(InputOn());
}

TEST_F(OverlaysTest, ASplashWithoutPicturesNeverShows) {
    SceneObject& object = Area(root, {0, 0, 320, 240});
    object.SetActive(false);
    auto& splash = object.AddComponent<Misc::AnimationScreen>();
    // With no pictures set, Show() neither activates the object nor takes the input, which nothing
    // would give back later.
    splash.Show();
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_TRUE(InputOn());
}

TEST_F(OverlaysTest, ASplashLoadsItsPicturesFromStreamingAssetsAndCyclesThem) {
    SceneObject& object = Area(root, {0, 0, 320, 240});
    object.SetActive(false);
    auto& splash = object.AddComponent<Misc::AnimationScreen>();
    splash.image = object.AddComponent<Ui::RawImage>();
    splash.loadFrom = Misc::AnimationScreen::LoadFrom::StreamingAssets;
    splash.resourceName = "missing-";
    splash.animationCount = 3;
    splash.animationTime = 0.5f;
    // Activation starts the loading, so the name, the count and the source have to be set before
    // it.
    object.SetActive(true);
    Step(3);
    EXPECT_EQ(Logged("Failed to load file"), 3);
    // Each failed picture still takes its place in the list, so the cycle has three entries to go
    // through.
    EXPECT_EQ(splash.Textures().size(), 3u);
    // Each picture stays for 0.5 s, so after 1.1 s two changes have happened: index 0, then 1,
    // then 2.
    Run(1.1s);
    EXPECT_EQ(splash.Index(), 2);
    object.SetActive(false);
    // Switching the object off lets go of the textures.
    EXPECT_TRUE(splash.Textures().empty());
}

TEST_F(OverlaysTest, TheProgressBarNeverLooksEmpty) {
    SceneObject& bar = Box(root, {0, 0, 200, 20});
    auto& progress = bar.AddComponent<Misc::ProgressBar>();
    progress.progressSlider = bar.AddComponent<Ui::Slider>();
    progress.progressText = Area(bar, {0, 0, 200, 20}).AddComponent<Ui::Text>();
    progress.RezetProgress();
    // The slider keeps a visible stub of a tenth, although the text gives the true 0%.
    EXPECT_FLOAT_EQ(progress.progressSlider->Value(), 0.1f);
    EXPECT_EQ(progress.progressText->GetText(), "0%");
    bool done = false;
    progress.SetProgress(0.456f, Unowned([&] { done = true; }), 0.25f);
    // The change takes 0.25 s, so after 0.4 s the bar has arrived and the callback has run.
    Run(0.4s);
    EXPECT_TRUE(done);
    // The percentage is cut, not rounded: 45.6 becomes 45.
    EXPECT_EQ(progress.progressText->GetText(), "45%");
    EXPECT_FLOAT_EQ(progress.progressSlider->Value(), 0.456f);
}

class FrameAnimationTest : public ScreensTest {
protected:
    FrameAnimations& MakeAnimation(int frames, bool playOnStart) {
        SceneObject& object = Area(root, {0, 0, 50, 50});
        // Stays inactive, so that the tests can set the delay, the range or the loop before the
        // animation starts.
        object.SetActive(false);
        auto& animation = object.AddComponent<FrameAnimations>();
        animation.playOnStart = playOnStart;
        for (int i = 0; i < frames; ++i) animation.anim.frames.emplace_back(Area(object, {0, 0, 50, 50}));
        return animation;
    }

    // A frame is shown by having its object active, so this collects the indices of the active
    // ones; a sound animation has just one.
    static std::vector<int> Shown(const FrameAnimations& animation) {
        std::vector<int> shown;
        for (size_t i = 0; i < animation.anim.frames.size(); ++i) {
            if (animation.anim.frames[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
};

TEST_F(FrameAnimationTest, APassOfFiveFramesTakesFourStepsAndEndsOnTheFirst) {
    FrameAnimations& animation = MakeAnimation(5, true);
    animation.Object().SetActive(true);
    std::vector<int> seen;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Notes a frame only when it differs from the last one, so the list does not depend on how
        // many steps a frame lasts.
        if (seen.empty() || seen.back() != animation.anim.CurrentFrame()) seen.push_back(animation.anim.CurrentFrame());
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4, 0));
    EXPECT_THAT(Shown(animation), ElementsAre(0));
}

TEST_F(FrameAnimationTest, ALoopWithNoTimeStopsWithAnErrorAfterOnePass) {
    FrameAnimations& animation = MakeAnimation(3, true);
    // Steps that take no time would let a loop go round for ever within one frame; it ends with a
    // logged error instead.
    animation.anim.delay = 0;
    animation.anim.loop = true;
    animation.Object().SetActive(true);
    Run(0.2s);
    EXPECT_EQ(Logged("Invalid timing for animate action"), 1);
}

TEST_F(FrameAnimationTest, ARandomRangeShowsOnlyItsFrames) {
    FrameAnimations& animation = MakeAnimation(6, false);
    animation.anim.isRandom = true;
    // The range counts frames from one and includes both ends, so 2 to 4 means the indices 1, 2
    // and 3.
    animation.anim.fromFrame = 2;
    animation.anim.toFrame = 4;
    animation.Object().SetActive(true);
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        // Every start draws a frame anew; sixty draws leave practically no chance that one of the
        // three stays unseen.
        animation.Start();
        seen.insert(animation.anim.CurrentFrame());
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

}  // namespace
