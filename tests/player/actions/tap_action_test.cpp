/*
 * Drives a tap action through a loaded page: OwlBook builds a one-page book whose owl the action
 * watches, Open loads it, TapNode or Invoke acts on it, and Fired, Listen and the scene's objects
 * show what came of it. The order of calls matters, since Fired gives what has fired since it was
 * last asked, and both Run and Listen use up simulated time that later checks count on. The last
 * suite repeats one drift test for several tap points.
 */
#include "player/actions/touch/tap_action.h"

#include "book_action_test.h"
#include "engine/core/random.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"
#include "player/audio/audio_manager.h"
#include "player/components/mesh_component.h"
#include "support/ui.h"
#include "tween/tween.h"

namespace {

using namespace BookBuilder;
using BookPlayer::Actions::TapAction;

// The action's id prefixes the events that Fired returns, so "1:Start" is the Start of TAP.
constexpr int TAP = 1, OWL = 15;
constexpr float CHIME_HERTZ = 880;

// The object must carry a TextMesh, because the component is used unchecked. Both the floating
// word and its outline children do.
float Alpha(const SceneObject& object) {
    return object.GetComponent<TextMesh>()->GetColor().a;
}

class TapActionTest : public BookActionTest {
protected:
    /// An owl on the page that a tap action with `keys` watches, and a chime for it to play.
    Book OwlBook(Table keys) {
        BookBuilder::Action tap("TapTween", TAP);
        tap.AutoStart().Set("objects", List{OWL}).Set("audio", Table{{"key", "chime"}});
        // The caller's keys go on after the watched object and the chime, so a test names just
        // what it adds to a plain chiming tap.
        for (const auto& [key, value] : keys) tap.Set(std::string(key.Text()), value);
        Book book("tap-book");
        book.Add(WithProbes(Page(10, FIRST)
                                .Add(Node("Owl", OWL).Component("mesh", Quad(4, 4)))
                                .Add(Probed(tap, {"Start", "Complete", "Stop"}))));
        book.AddSound("chime", BookBuilder::ToneSamples(CHIME_HERTZ, 0.6));
        return book;
    }

    SceneObject& Owl() const { return NodeById(OWL).Object(); }
    TapAction& Action() const { return ActionById<TapAction>(TAP); }
};

TEST_F(TapActionTest, ATapChimesFloatsAWordAndBouncesTheNodeUntilTheActionStops) {
    Open(OwlBook(
        {{"animate", true}, {"time", 0.25f}, {"scale", Vec2(0.5f, 2)}, {"text", "owl"}, {"stroke_size", 2.0f}}));
    const Vec3 before = Owl().LocalScale();
    TapNode(OWL);
    EXPECT_EQ(Fired(), Strings{"1:Start"});
    EXPECT_GT(Listen(0.15s).LoudnessAt(CHIME_HERTZ), 0.2f);
    // Listening took 0.15 s of the 0.25 s bounce. The y factor is 2, so by now the owl must stand
    // more than 1.3 times as tall as before the tap.
    EXPECT_GT(Owl().LocalScale().y, before.y * 1.3f);

    // A tap on a node that is still bouncing does nothing at all.
    TapNode(OWL);
    EXPECT_EQ(Fired(), Strings{});
    SceneObject* word = FindObject("tap-text-Owl");
    ASSERT_NE(word, nullptr);
    // The outline is made of copies of the word hung under it as children, so the child count
    // tells whether the stroke was drawn.
    EXPECT_EQ(word->ChildCount(), TapAction::OUTLINE_COPIES);
    EXPECT_EQ(word->Child(0).Name(), "Outline");

    // The 0.15 s of listening and these 0.4 s put the test 0.55 s after the tap, well past the
    // 0.25 s bounce, so Complete has fired and the scale is exactly what it was.
    Run(0.4s);
    EXPECT_EQ(Fired(), Strings{"1:Complete"});
    EXPECT_EQ(Owl().LocalScale(), before);

    // Half way through its fade the word is half seen and its outline has gone.
    Run(Duration(TapAction::TEXT_DRIFT_TIME + TapAction::TEXT_FADE_TIME / 2) - 0.55s);
    // The run above takes off the 0.55 s already spent, which leaves the word at its full drift
    // time plus half its fade time. Its alpha is then about 0.5, while the outline must already be
    // near 0, so the outline fades ahead of the letters.
    EXPECT_NEAR(Alpha(*word), 0.5f, 0.05f);
    EXPECT_NEAR(Alpha(word->Child(0)), 0, 0.1f);
    Run(1s);
    // The word can no longer be found, so the pointer taken earlier must not be used from here on.
    EXPECT_EQ(FindObject("tap-text-Owl"), nullptr);

    TapNode(OWL);
    EXPECT_EQ(Fired(), Strings{"1:Start"});
    // Stopping in the middle of a bounce does not cut the bounce short: Complete still arrives
    // when it ends. The stop shows in the next tap, which starts nothing, and in the collider that
    // no action holds any longer.
    Invoke(TAP, "Stop");
    EXPECT_EQ(Fired(), Strings{"1:Stop"});
    Run(1s);
    EXPECT_EQ(Fired(), Strings{"1:Complete"});
    TapNode(OWL);
    EXPECT_EQ(Fired(), Strings{});
    EXPECT_EQ(NodeById(OWL).meshComponent->ColliderReferenceCount(), 0);
}

// Two tweens want the same scale here. The bounce pauses the slow growth while it runs, and when
// it is stopped by its tag it puts back the scale it found and lets the growth go on. Complete
// stays unfired, because the bounce never reached its end.
TEST_F(TapActionTest, ABounceHoldsTheNodesOtherScalingAndEvenCutShortLeavesTheScaleItFound) {
    Open(OwlBook({{"animate", true}, {"time", 1.0f}}));
    // The odd starting scale makes sure that the bounce returns to what it found and not to a
    // scale of 1.
    Owl().SetLocalScale({2, 3, 1});
    Tween::Handle growth = Tween::Scale(Owl(), 10).To(5, 5).Start();
    Run(0.5s);
    TapNode(OWL);
    // The bounce begins where the node stood at the tap.
    const Vec3 found = Owl().LocalScale();
    EXPECT_GT(found.x, 2);
    EXPECT_TRUE(growth->paused);
    Run(0.3s);
    EXPECT_NE(Owl().LocalScale(), found);
    Tween::Stop({"tap-bounce"});
    EXPECT_EQ(Owl().LocalScale(), found);
    EXPECT_FALSE(growth->paused);
    EXPECT_EQ(Fired(), Strings{"1:Start"});
}

// The action starts itself with the page and is then started twice more, yet it holds one collider
// reference and answers each tap once. Its Start event belongs to the tap and not to the arming,
// so the two Invoke calls add nothing to Fired.
TEST_F(TapActionTest, WithoutABounceEveryTapStartsAndCompletesOnceHoweverOftenTheActionIsArmed) {
    Open(OwlBook({}));
    Invoke(TAP, "Start");
    Invoke(TAP, "Start");
    EXPECT_EQ(NodeById(OWL).meshComponent->ColliderReferenceCount(), 1);
    TapNode(OWL);
    TapNode(OWL);
    EXPECT_EQ(Fired(), (Strings{"1:Start", "1:Complete", "1:Start", "1:Complete"}));
    // A paused scene takes no taps, even though the action is still armed.
    Current()->SetPaused(true);
    TapNode(OWL);
    EXPECT_EQ(Fired(), Strings{});
}

// The tag is checked in both orders: switched off before the tap, and switched off while the chime
// is already sounding.
TEST_F(TapActionTest, TheChimeFollowsItsTagAndTheScenesPause) {
    Open(OwlBook({{"tag", "sfx"}}));
    BookPlayer::AudioManager& sound = *player.audioManager;
    sound.Set("sfx", false);
    TapNode(OWL);
    EXPECT_LT(Listen(0.15s).LoudnessAt(CHIME_HERTZ), 0.02f);
    sound.Set("sfx", true);
    TapNode(OWL);
    EXPECT_GT(Listen(0.1s).LoudnessAt(CHIME_HERTZ), 0.2f);
    // What was mixed before a change may still be heard for a moment after it.
    Current()->SetPaused(true);
    EXPECT_LT(Listen(0.1s).Between(0.05f, 0.1f).LoudnessAt(CHIME_HERTZ), 0.02f);
    Current()->SetPaused(false);
    // No new tap was made, so the tone heard here is the chime that the pause held, carrying on.
    EXPECT_GT(Listen(0.1s).Between(0.05f, 0.1f).LoudnessAt(CHIME_HERTZ), 0.2f);
    sound.Set("sfx", false);
    EXPECT_LT(Listen(0.1s).Between(0.05f, 0.1f).LoudnessAt(CHIME_HERTZ), 0.02f);
}

TEST_F(TapActionTest, TheWordOfTheBooksLanguageShows) {
    player.locale = "ru";
    // The action carries both words. With the locale "ru", the text under "locales" wins over the
    // plain "owl".
    Book book = OwlBook({{"text", "owl"}, {"locales", Table{{"ru", Table{{"text", "сова"}}}}}});
    book.Set("locales", List{"en", "ru"});
    Open(std::move(book));
    TapNode(OWL);
    SceneObject* word = FindObject("tap-text-Owl");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->GetComponent<TextMesh>()->Text(), "сова");
}

TEST_F(TapActionTest, AWordWhoseFontTheBookLacksShowsInThePlayersFirst) {
    const Font* first = Font::Find("Comfortaa");
    ASSERT_NE(first, nullptr);
    // This shared pointer shares ownership with an empty one, so it points at the font without
    // owning it, and dropping it does not delete a font that belongs to the engine.
    player.fonts.emplace_back(std::shared_ptr<Font>(), const_cast<Font*>(first));
    Open(OwlBook({{"text", "owl"}, {"font", "Nonesuch"}}));
    TapNode(OWL);
    SceneObject* word = FindObject("tap-text-Owl");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->GetComponent<TextMesh>()->GetFont(), first);
}

// One tap point with the sideways movement allowed after a second, in world units, and whether the
// word goes up.
struct DriftCase {
    const char* name;
    Vec2 tappedAt;  ///< In the view, 0 to 1.
    float minX, maxX;
    bool rises;
};

class WordDriftTest : public TapActionTest, public testing::WithParamInterface<DriftCase> {};

// Where a word goes is partly random, so five seeds are tried and the result is held to ranges: up
// or down by 2.25 to 4.25 units, and sideways within the case's limits.
TEST_P(WordDriftTest, AWordDriftsTowardsTheMiddleAndFallsOnlyFromTheTop) {
    Open(OwlBook({{"text", "owl"}}));
    for (int seed = 1; seed <= 5; ++seed) {
        Random::Seed(seed);
        // Tap is called directly with a world point, because a pointer tap at the edge of the view
        // would miss the 4 by 4 owl.
        Action().Tap(NodeById(OWL), WorldPointAt(GetParam().tappedAt));
        // Words of earlier seeds may still be in the list, so the newest is taken from its end.
        SceneObject& word = *Action().temporaryObjects.back();
        const Vec3 start = word.Position();
        Run(1s);
        const Vec3 moved = word.Position() - start;
        EXPECT_GE(moved.x, GetParam().minX);
        EXPECT_LE(moved.x, GetParam().maxX);
        EXPECT_GE(std::abs(moved.y), 2.25f - 0.001f);
        EXPECT_LE(std::abs(moved.y), 4.25f + 0.001f);
        EXPECT_EQ(moved.y > 0, GetParam().rises);
    }
}

// A tap at x 1 must move the word 3 to 6.5 units left, and one at x 0 as far to the right, while a
// tap at x 0.5 leaves it no sideways drift. At a height of 0.95 the word falls; at 0.5 it rises.
INSTANTIATE_TEST_SUITE_P(Taps, WordDriftTest,
                         testing::Values(DriftCase{"Centre", {0.5f, 0.5f}, -0.001f, 0.001f, true},
                                         DriftCase{"RightEdge", {1, 0.5f}, -6.5f, -3, true},
                                         DriftCase{"LeftEdge", {0, 0.5f}, 3, 6.5f, true},
                                         DriftCase{"Top", {0.5f, 0.95f}, -0.001f, 0.001f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
