/*
 * Hangs a hint from the top of a canvas, sets its options, and follows its position, opacity and
 * active state while it is shown and hidden. Positions are read relative to the canvas's top edge,
 * so 0 is the top and -1536 the bottom. Show takes a time to stay and a callback, and the tests
 * count the callback's calls to see that a hint ends once, whether by its time, by Hide or by the
 * next hint. The canvas's height also sets the scale for the size options.
 */
#include "player/hud/hint.h"

#include "engine/text/font.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "support/engine_test.h"
#include "support/ui.h"

namespace {

using namespace BookPlayer;
using Position = Hint::Position;

/// A hint hanging from the top of a canvas 1536 units high, as in a HUD.
class HintTest : public EngineTest {
protected:
    HintTest() : EngineTest({1024, 768}) {
        Ui::RectTransform& rect = Ui::RectOf(hint.Object());
        // Anchor and pivot are both at the top centre, so y gives the hint's upper edge.
        rect.Place({0.5f, 1}, {0, 0}, {1200, 300}).SetPivot({0.5f, 1});
        hint.text = Ui::AddRect(rect.Object(), "Text").Stretch().Object().AddComponent<Ui::Text>();
        hint.border = rect.Object().AddChild("Border");
        // The order matters: the first font stands in for names that are not found.
        hint.fonts = {Font::Find("Comfortaa"), Font::Find("Andika")};
        rect.Object().SetActive(false);
        Step();
    }

    float Y() { return Ui::RectOf(hint.Object()).AnchoredPosition().y; }
    float Opacity() { return hint.Object().GetComponent<Ui::CanvasGroup>()->Alpha(); }
    bool Shown() { return hint.Object().ActiveSelf(); }
    Callback<> Counter(int& count) {
        return Unowned([&count] { ++count; });
    }

    // Members are built in the order of their declaration, so the root has to come before the
    // canvas and the hint made on it, and they all exist when the constructor's body runs.
    SceneObject& root = SceneObject::Create("HUD");
    Ui::Canvas& canvas = root.AddComponent<Ui::Canvas>();
    Hint& hint = Ui::AddRect(root, "Hint").Object().AddComponent<Hint>();
};

TEST_F(HintTest, OptionsSizeTheBoxByTheScreenHeightAndPickAFontInAnyCase) {
    struct Case {
        int width, height;
        Vec2 size;
    };
    // A width or height counts double as a percentage: 50 gives the full width and 20 gives 0.4 of
    // the height. Values of 0 or less fall back to the full width and a fifth of the height, and
    // 150 is held at 100, which gives 2 × H.
    constexpr float H = 1536, WIDE = H * 16 / 9;
    for (const Case& c : {Case{0, 0, {WIDE, 0.2f * H}}, Case{50, 20, {WIDE, 0.4f * H}},
                          Case{25, 150, {0.5f * WIDE, 2 * H}}, Case{-5, 10, {WIDE, 0.2f * H}}}) {
        hint.SetOptions(c.width, c.height, Colors::BLUE, {}, 40, true);
        EXPECT_THAT(Vec2(hint.width, hint.height), Near(c.size, 0.01f)) << c.width << " x " << c.height;
        EXPECT_THAT(Ui::RectOf(hint.Object()).Size(), Near(c.size, 0.01f));
    }
    EXPECT_EQ(hint.text->FontSize(), 90);
    EXPECT_EQ(hint.text->Settings().maxSize, 90);
    EXPECT_EQ(Color32(hint.text->GetColor()), Color32(Colors::BLUE));
    EXPECT_TRUE(hint.border->ActiveSelf());

    hint.SetOptions(50, 20, Colors::BLUE, "ANDIKA", 10, false);
    EXPECT_EQ(hint.text->GetFont(), Font::Find("Andika"));
    // The font size grows by 2.25: 40 becomes 90, and 10 becomes 22.5, rounded up to 23.
    EXPECT_EQ(hint.text->FontSize(), 23);
    EXPECT_FALSE(hint.border->ActiveSelf());
    hint.SetOptions(50, 20, Colors::BLUE, "Papyrus", 10, false);
    EXPECT_EQ(hint.text->GetFont(), Font::Find("Comfortaa"));
}

TEST_F(HintTest, AHintSlidesInFromTheTopStaysItsTimeAndSlidesAway) {
    hint.SetOptions(50, 20, Colors::BLUE, {}, 40, true);
    int hidden = 0;
    hint.Show(Position::Top, "The owl is asleep", 2, Counter(hidden));
    EXPECT_TRUE(Shown());
    // The hint starts above the canvas and fully transparent, already active.
    EXPECT_EQ(Y(), 1250);
    EXPECT_EQ(Opacity(), 0);
    Run(0.6s);
    EXPECT_FLOAT_EQ(Y(), -100);
    EXPECT_EQ(Opacity(), 1);
    EXPECT_THAT(VisibleTexts(), testing::Contains("The owl is asleep"));

    Run(1.5s);
    EXPECT_TRUE(Shown());
    // 2.1 seconds after the call the hint is not gone yet, and the callback waits until it is.
    EXPECT_EQ(hidden, 0);
    Run(1s);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Shown());
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("The owl is asleep")));
}

TEST_F(HintTest, AtTheBottomTheHintRestsAboveTheEdgeAndLeavesDownwards) {
    hint.SetOptions(50, 20, Colors::BLUE, {}, 40, true);
    hint.Show(Position::Bottom, "Tap the moon", 0);
    EXPECT_EQ(Y(), -1600);
    Run(0.6s);
    // The height of 20 gives 614.4, so the upper edge rests at -821.6 and the lower one at -1436,
    // 100 units above the canvas's bottom. At the top the gap is 100 too.
    EXPECT_FLOAT_EQ(Y(), hint.height - 1436);
    hint.Hide();
    Run(0.6s);
    EXPECT_FLOAT_EQ(Y(), -2000);
    EXPECT_FALSE(Shown());
}

TEST_F(HintTest, AHintWithoutATimeStaysUntilTheNextOneWhichEndsItOnce) {
    int first = 0, second = 0;
    // A time of 0 means no limit, so a minute changes nothing.
    hint.Show(Position::Top, "One", 0, Counter(first));
    Run(60s);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(first, 0);

    Run(0.05s);
    hint.Show(Position::Bottom, "Two", 0, Counter(second));
    // The next hint ends the first one inside Show, without waiting for it to slide away.
    EXPECT_EQ(first, 1);
    Run(1s);
    EXPECT_EQ(hint.text->GetText(), "Two");
    EXPECT_EQ(Opacity(), 1);
    hint.Hide();
    // The second Hide must neither restart the slide nor run the callback again.
    hint.Hide();
    Run(1s);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Shown());
}

TEST_F(HintTest, AHideCutsAShowShortAndANewShowCutsAHideShort) {
    hint.Show(Position::Top, "Look up", 0);
    Run(0.1s);
    hint.Hide();
    // Stops in the middle of the hiding slide. If that slide lived on beside the new one, it would
    // switch the hint off before the checks below.
    Run(0.05s);
    hint.Show(Position::Top, "Look up", 0);
    Run(0.6s);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Opacity(), 1);
    EXPECT_FLOAT_EQ(Y(), -100);
}

}  // namespace
