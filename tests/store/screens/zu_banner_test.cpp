/*
 * Checks the banner's two timed behaviours, the bouncing arrow and the alternating pictures, by
 * stepping simulated time to just before and just after each expected change. The fixture shows
 * the banner at the end of its constructor, so time in each test counts from that moment.
 */
#include "store/edition/zu_banner.h"

#include "support/canvas_test.h"
#include "tween/tween.h"

namespace {

using namespace BookStore;

/// The banner with its arrow resting at 188 and one object for each of its two pictures.
class ZuBannerTest : public CanvasTest {
protected:
    ZuBannerTest() {
        SceneObject& object = Area(root, {0, 0, 300, 100}, "Banner");
        // The object stays inactive while its fields are filled in, and Show() comes last because
        // it starts the timing.
        object.SetActive(false);
        banner = object.AddComponent<ZuBanner>();
        banner->arrow = Ui::RectOf(Area(object, {0, 0, 20, 20}, "Arrow")).SetAnchoredPosition({ZuBanner::ARROW_IN, 0});
        banner->banner1Objects = {Area(object, {}, "First")};
        banner->banner2Objects = {Area(object, {}, "Second")};
        banner->banner2Objects[0]->SetActive(false);
        banner->Show();
    }

    float ArrowX() const { return banner->arrow->AnchoredPosition().x; }

    /// How often the arrow reaches its outer end, frame by frame.
    int OutwardMovesWithin(Duration time) {
        int reached = 0;
        bool out = false;
        for (int frames = RoundToInt(time / FRAME); frames > 0; --frames) {
            Step();
            const bool nowOut = ArrowX() > ZuBanner::ARROW_OUT - 0.5f;
            // Counts arrivals, not frames: an arrow that stays out for several frames counts once,
            // until it has been seen away from the end. Half a pixel of slack allows for a frame
            // that just misses the end.
            if (nowOut && !out) ++reached;
            out = nowOut;
        }
        return reached;
    }
    bool Second() const { return banner->banner2Objects[0]->ActiveSelf() && !banner->banner1Objects[0]->ActiveSelf(); }

    Ref<ZuBanner> banner;
};

// The windows cover 2.4 to 3.8 s and 5.8 to 7.0 s, around bounces that begin at 2.5 and 6.0 s.
TEST_F(ZuBannerTest, TheArrowBouncesOutAndBackTwiceEveryFewSeconds) {
    Run(2.4s);
    EXPECT_FLOAT_EQ(ArrowX(), ZuBanner::ARROW_IN) << "it rests for the first 2.5 s";
    EXPECT_EQ(OutwardMovesWithin(1.4s), 2);
    EXPECT_FLOAT_EQ(ArrowX(), ZuBanner::ARROW_IN);
    Run(2s);
    EXPECT_FLOAT_EQ(ArrowX(), ZuBanner::ARROW_IN);
    EXPECT_EQ(OutwardMovesWithin(1.2s), 2) << "the next bounce, 3.5 s after the first began";
}

TEST_F(ZuBannerTest, HidingItStopsTheArrowWhereItIsAndShowingItWaitsAgain) {
    // This is 0.3 s into the first bounce, so the arrow is caught away from its rest.
    Run(2.8s);
    banner->Hide();
    const float stopped = ArrowX();
    EXPECT_GT(stopped, ZuBanner::ARROW_IN);
    EXPECT_FALSE(Tween::IsRunning({ZuBanner::TWEEN_TAG}));
    banner->Show();
    Run(2.4s);
    EXPECT_FLOAT_EQ(ArrowX(), stopped);
    Run(0.4s);
    EXPECT_NE(ArrowX(), stopped);
}

// The checks fall at 14.9, 15.1, 19.8, 20.2 and 35.2 s, on either side of the changes at 15, 20
// and 35 s.
TEST_F(ZuBannerTest, EveryFifteenSecondsTheSecondPictureShowsForFive) {
    Run(14.9s);
    EXPECT_FALSE(Second());
    Run(0.2s);
    EXPECT_TRUE(Second());
    Run(4.7s);
    EXPECT_TRUE(Second());
    Run(0.4s);
    EXPECT_FALSE(Second());
    Run(15s);
    EXPECT_TRUE(Second()) << "and again, 15 s after the first picture came back";

    banner->Hide();
    banner->Show();
    EXPECT_FALSE(Second()) << "hidden during the second picture, it comes back with the first";
    Run(10s);
    EXPECT_FALSE(Second());
}

}  // namespace
