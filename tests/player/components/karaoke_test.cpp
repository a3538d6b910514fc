/*
 * Checks that karaoke lights the word being narrated, in the material's range values, in the
 * pixels on screen and against the sound in the mix. A sentence with known timings becomes a
 * word-map picture and a karaoke record, and a tone stands in for the voice. Tests move the
 * narration to a chosen time and then read the lit range or look for gold ink in a word's box. The
 * last test covers the numbering that karaoke and buttons share on a read page.
 */
#include "builder/karaoke.h"

#include "components_fixture.h"
#include "engine/render/camera.h"
#include "player/components/button_component.h"
#include "player/components/camera_component.h"
#include "player/components/media/audio_component.h"
#include "player/components/mesh_component.h"
#include "player/components/text/karaoke_component.h"

namespace {

using namespace BookPlayer::Components;
namespace B = BookBuilder;

constexpr int WORDS = 10;
// The two inks are far apart in blue, 230 against 30, so a tolerance of 8 in the pixel searches
// cannot take one for the other.
constexpr Color32 INK{230, 230, 230, 255}, GOLD{250, 200, 30, 255};
constexpr IntVec2 PICTURE{256, 128};
// Has the picture's shape of 2 to 1, so the word map is not stretched: 256 by 128 pixels become 28
// by 14 units.
constexpr Vec2 QUAD{28, 14};
// The narration says "The" and "owl" without a pause, then waits before "sleeps".
const std::vector<B::Word> SENTENCE{{"The", 0.0f, 0.4f}, {"owl", 0.4f, 0.9f}, {"sleeps", 1.2f, 1.6f}};

class KaraokeTest : public ComponentsTest {
protected:
    /// A page with the sentence as a word map, narrated by two seconds of tone.
    KaraokeComponent& OpenSentence(Table karaoke = nullptr) {
        // Has to come before OpenPage: the default record takes its timings from here and the book
        // takes its picture. The boxes are needed later by ScreenBox.
        sentence = B::SetKaraoke(SENTENCE, PICTURE, 40);
        // A test that passes its own record replaces the default one entirely, timings and
        // highlight colour alike.
        if (!karaoke) karaoke = B::KaraokeRecord(sentence->timings, GOLD);
        OpenPage({B::Node("words", WORDS)
                      .Component("mesh", B::KaraokeLook("words", QUAD, INK))
                      .Component("audio", Table{{"key", "narration"}})
                      .Component("karaoke", karaoke)},
                 [this](B::Book& book) {
                     book.Set("locales", List{"de"});
                     book.AddPicture("words", sentence->picture);
                     // Two seconds of tone outlast the last word, which ends at 1.6, so the end of
                     // the clip and the end of the sentence are different moments.
                     book.AddSound("narration", B::ToneSamples(440, 2));
                 });
        return ComponentOf<KaraokeComponent>(WORDS);
    }

    AudioComponent& Narration() { return ComponentOf<AudioComponent>(WORDS); }

    /// Starts the narration and runs until `seconds` of it have been heard.
    void NarrateUntil(float seconds) {
        // A narration that is already playing goes on, so calls with rising times walk through a
        // single playback. After a reset has stopped it, the next call starts from the beginning.
        if (!Narration().IsPlaying()) Narration().Play(false);
        // A fatal failure here leaves this helper alone. The calling test goes on with its own
        // checks.
        ASSERT_TRUE(RunUntil([&] { return Narration().GetTime() >= seconds; }, 5s));
        // One more frame lets the highlight catch up with the time just reached.
        Step();
    }

    /// The highlighted range of the node's material, as "_From" and "_To".
    Vec2 Range() {
        const MaterialPtr& material = NodeById(WORDS).meshComponent->MaterialsClone().at(0);
        return {material->GetFloat(KaraokeComponent::FROM), material->GetFloat(KaraokeComponent::TO)};
    }

    /// The word box of the picture, on the screen.
    Rect ScreenBox(int word) {
        const Rect& box = sentence->boxes[word];
        // Scales a picture point to 0..1, moves the origin to the middle and stretches it to the
        // quad. Point (64, 96) becomes (0.25 - 0.5, 0.75 - 0.5) * (28, 14) = (-7, 3.5).
        auto world = [](Vec2 picturePoint) { return (picturePoint / Vec2(PICTURE) - 0.5f) * QUAD; };
        const Camera& camera = *SceneById(PAGE).sceneCamera->renderCamera;
        const Vec2 low(camera.WorldToScreenPoint({world(box.Min()), 0}));
        const Vec2 high(camera.WorldToScreenPoint({world(box.Max()), 0}));
        return Rect::Between(low, high);
    }

    /// Whether the gold ink on screen lies within the box of `word` alone.
    bool OnlyLit(int word) {
        const Rect lit = AreaOf(GOLD, 8), box = ScreenBox(word);
        // With no gold on screen the width is 0 and the answer is false, so an unlit page never
        // passes. One pixel of slack on each side allows for ink at the edge of the box.
        return lit.width > 0 && lit.x >= box.x - 1 && lit.Max().x <= box.Max().x + 1 && lit.y >= box.y - 1 &&
               lit.Max().y <= box.Max().y + 1;
    }

    std::optional<B::KaraokeText> sentence;
};

TEST_F(KaraokeTest, TheWordThatIsHeardLightsUpAndTheCompletionRunsOnceAtTheEnd) {
    KaraokeComponent& karaoke = OpenSentence();
    int completions = 0;
    // The callback refers to a local variable, which is fine as long as the narration is run
    // within this test.
    karaoke.onComplete = Unowned([&completions] { ++completions; });
    EXPECT_EQ(CountPixels(GOLD, 8), 0);
    EXPECT_GT(CountPixels(INK, 8), 20) << "the words are drawn in their ink";

    NarrateUntil(0.2f);
    EXPECT_TRUE(OnlyLit(0)) << "\"The\" is heard";
    NarrateUntil(0.6f);
    EXPECT_TRUE(OnlyLit(1)) << "\"owl\" is heard";
    EXPECT_GT(CountPixels(INK, 8), 20);
    // 1.0 lies between the end of "owl" at 0.9 and the start of "sleeps" at 1.2.
    NarrateUntil(1.0f);
    EXPECT_EQ(CountPixels(GOLD, 8), 0) << "nothing is said in the pause";
    NarrateUntil(1.3f);
    EXPECT_TRUE(OnlyLit(2)) << "\"sleeps\" is heard";

    ASSERT_TRUE(RunUntil([&] { return !Narration().IsPlaying(); }, 3s));
    Step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(karaoke.onComplete) << "the completion is used up";
    Narration().Play(false);
    // Long enough for the whole clip of two seconds to play again, so a callback that was kept
    // would be counted a second time.
    Run(2.5s);
    EXPECT_EQ(completions, 1);
}

/// Each word of the sentence is narrated as a tone of its own, so the mix tells which word is being heard.
class HeardWordTest : public KaraokeTest, public testing::WithParamInterface<float> {
protected:
    // Each word needs a tone clearly apart from the others, since the loudest of them decides
    // which word is heard. Entries stand in the order of SENTENCE.
    static constexpr float HERTZ[] = {300, 500, 700};
    static constexpr int NONE = -1;

    /// The sentence narrated in Opus, played at `pitch`.
    void OpenNarration(float pitch) {
        std::vector<float> narration;
        for (size_t word = 0; word < SENTENCE.size(); ++word) {
            // Growing the buffer fills the gap before a word with zeros. "owl" ends near sample
            // 43200 and "sleeps" starts near 57600, so about 14400 samples of silence come between
            // them.
            narration.resize(static_cast<size_t>(SENTENCE[word].from * RATE));
            const std::vector<float> tone = B::ToneSamples(HERTZ[word], SENTENCE[word].to - SENTENCE[word].from);
            narration.insert(narration.end(), tone.begin(), tone.end());
        }
        // Half a second of silence follows the last word, so its light has time to go out before
        // the clip ends.
        narration.resize(narration.size() + RATE / 2);
        sentence = B::SetKaraoke(SENTENCE, PICTURE, 40);
        OpenPage({B::Node("words", WORDS)
                      .Component("mesh", B::KaraokeLook("words", QUAD, INK))
                      .Component("audio", Table{{"key", "narration"}, {"pitch", pitch}})
                      .Component("karaoke", B::KaraokeRecord(sentence->timings, GOLD))},
                 [&](B::Book& book) {
                     book.AddPicture("words", sentence->picture);
                     book.AddSound("narration", narration, B::SoundFormat::Opus);
                 });
    }

    /// The word whose tone is in the mix of one frame, at `pitch`; `NONE` in silence.
    static int HeardIn(const Samples& frame, float pitch) {
        int loudest = NONE;
        // A tone must be louder than this to count at all. Below it the frame is taken as silence
        // and NONE is returned.
        float loudness = 0.1f;
        for (int word = 0; word < static_cast<int>(std::size(HERTZ)); ++word) {
            // Playing faster raises a tone by the same factor: at pitch 1.5 the word at 300 Hz is
            // looked for at 450 Hz.
            const float level = frame.LoudnessAt(HERTZ[word] * pitch);
            if (level > loudness) loudest = word, loudness = level;
        }
        return loudest;
    }

    /// Follows `frames` frames of narration: the word heard in each and the word lit after it.
    void Follow(int frames, float pitch) {
        // Ends early when the narration does, so a generous `frames` is harmless. Later calls add
        // to the same two lists.
        for (int k = 0; k < frames && Narration().IsPlaying(); ++k) {
            // Listening runs the frame and the range is read after it, so entry k of both lists
            // belongs to the same frame.
            heard.push_back(HeardIn(Listen(FRAME), pitch));
            // The lower end of the range is the lit word's number. In a pause it is -1, which
            // equals NONE and so matches silence.
            lit.push_back(static_cast<int>(Range().x));
        }
    }

    /// Frames whose lit word is heard neither in them nor in a neighbouring frame.
    std::vector<size_t> Mismatches() const {
        std::vector<size_t> wrong;
        for (size_t k = 0; k < lit.size(); ++k) {
            // At both ends of the list the missing neighbour is replaced by the frame itself. A
            // light that changes one frame before or after the sound is accepted, while a lag of
            // two frames is reported.
            const size_t before = k > 0 ? k - 1 : k, after = std::min(k + 1, lit.size() - 1);
            if (lit[k] != heard[before] && lit[k] != heard[k] && lit[k] != heard[after]) wrong.push_back(k);
        }
        return wrong;
    }

    static constexpr int RATE = 48000;
    std::vector<int> heard, lit;
};

TEST_P(HeardWordTest, TheLitWordIsTheOneBeingHeardAlsoAfterAPause) {
    const float pitch = GetParam();
    OpenNarration(pitch);
    Narration().Play(false);
    // Reaches 0.6 seconds into the clip at either pitch: 36 frames at pitch 1, 24 at pitch 1.5.
    // That is inside "owl", which runs from 0.4 to 0.9.
    Follow(static_cast<int>(0.6f / pitch * 60), pitch);
    ASSERT_EQ(lit.back(), 1) << "\"owl\" is being said";

    Narration().Pause();
    EXPECT_LT(Listen(0.5s).Loudness(), 0.01f) << "a paused narration is silent";
    EXPECT_EQ(Range().x, 1) << "and holds its word";
    Narration().UnPause();
    // An upper bound, as the clip lasts about 2.1 seconds and Follow stops at its end.
    Follow(5 * 60, pitch);

    EXPECT_THAT(Mismatches(), testing::IsEmpty()) << testing::PrintToString(heard) << "\n"
                                                  << testing::PrintToString(lit);
    // Without these checks a highlight stuck on nothing over a silent mix would have no mismatches
    // and pass.
    for (int word : {0, 1, 2}) EXPECT_THAT(lit, testing::Contains(word)) << "word " << word << " is lit";
    EXPECT_THAT(lit, testing::Contains(NONE)) << "nothing is lit in the gap";
}

// At 1.5 the clip's position runs ahead of the time that has passed, so a highlight that counted
// plain seconds would fall behind the sound.
INSTANTIATE_TEST_SUITE_P(Pitches, HeardWordTest, testing::Values(1.0f, 1.5f));

TEST_F(KaraokeTest, AWordLightsByItselfOrWithEveryWordBeforeIt) {
    struct Case {
        KaraokeComponent::HighlightType type;
        // The expected range at 0.5, 1.0 and 1.3 seconds, with the first lit word in x and the one
        // after the last in y.
        Vec2 at05, at10, at13;
    };
    using enum KaraokeComponent::HighlightType;
    KaraokeComponent& karaoke = OpenSentence();
    // At 0.5 "owl" is heard: Word lights it alone as (1, 2), while Fill lights "The" as well with
    // (0, 2). In the pause Word falls to the empty range (-1, 0), but Fill keeps what has been
    // said.
    for (const Case& each : {Case{Word, {1, 2}, {-1, 0}, {2, 3}}, Case{Fill, {0, 2}, {0, 2}, {0, 3}}}) {
        SCOPED_TRACE(static_cast<int>(each.type));
        karaoke.highlightType = each.type;
        NarrateUntil(0.5f);
        EXPECT_EQ(Range(), each.at05);
        NarrateUntil(1.0f);
        EXPECT_EQ(Range(), each.at10) << "in the pause";
        NarrateUntil(1.3f);
        EXPECT_EQ(Range(), each.at13);
        // The reset also stops the narration, so the next round starts the clip from its beginning
        // with the other type.
        NodeById(WORDS).Reset();
        EXPECT_EQ(Range(), Vec2(0, 0)) << "a reset lights nothing";
        EXPECT_FALSE(Narration().IsPlaying());
    }
}

TEST_F(KaraokeTest, APausedSceneOrNarrationHoldsTheHighlight) {
    OpenSentence();
    NarrateUntil(0.2f);
    SceneById(PAGE).SetPaused(true);
    // Had the clip run on from 0.2, it would now be at 0.7, inside "owl". The range of "The" shows
    // that the scene's pause stopped it.
    Run(0.5s);
    EXPECT_EQ(Range(), Vec2(0, 1));
    SceneById(PAGE).SetPaused(false);
    NarrateUntil(0.6f);
    EXPECT_EQ(Range(), Vec2(1, 2));

    Narration().Pause();
    // Running on from 0.6 would have led to 1.4, where "sleeps" is heard, so the range would have
    // changed.
    Run(0.8s);
    EXPECT_EQ(Range(), Vec2(1, 2));
    EXPECT_TRUE(OnlyLit(1));
}

TEST_F(KaraokeTest, TimingsFollowTheBooksLanguageAndOddEntriesAreNeverHeard) {
    player.locale = "de";
    // Entry 1 is a number and no record, and entry 2 starts and ends at 0.6. Both still take a
    // place in the list, so the last word keeps number 3.
    const List german{Table{{"from", 0.0f}, {"to", 0.5f}}, 7, Table{{"from", 0.6f}, {"to", 0.6f}},
                      Table{{"from", 0.6f}, {"to", 1.5f}}};
    KaraokeComponent& karaoke =
        OpenSentence(Table{{"timings", Table{{"de", german}, {"default", List{Table{{"from", 0.0f}, {"to", 2.0f}}}}}},
                           {"highlight_color", Color32(GOLD.r, 0, 0, 9)}});
    ASSERT_TRUE(karaoke.items);
    EXPECT_EQ(karaoke.items->size(), 4u);
    EXPECT_EQ(karaoke.highlightColor, Color32(GOLD.r, 0, 0, 255)) << "the highlight is opaque";
    NarrateUntil(0.55f);
    // 0.55 falls between the first word's end and the next start at 0.6. The "default" timings
    // would light word 0 here, so this also shows that the German ones are in use.
    EXPECT_EQ(Range(), Vec2(-1, 0)) << "the entry that is no record is never heard";
    NarrateUntil(0.7f);
    EXPECT_EQ(Range(), Vec2(3, 4)) << "nor is a word without length; the words after them keep their numbers";
}

TEST_F(KaraokeTest, WithoutTimingsNothingLightsButTheCompletionStillRuns) {
    // The record has a colour but no "timings", which leaves `items` empty.
    KaraokeComponent& karaoke = OpenSentence(Table{{"highlight_color", GOLD}});
    EXPECT_FALSE(karaoke.items);
    bool completed = false;
    karaoke.onComplete = Unowned([&completed] { completed = true; });
    NarrateUntil(0.5f);
    EXPECT_EQ(CountPixels(GOLD, 8), 0);
    // The end of the narration alone triggers the completion, whether or not there are words to
    // light.
    ASSERT_TRUE(RunUntil([&] { return completed; }, 3s));
}

TEST_F(KaraokeTest, KaraokeAndButtonsOfAReadPageShareOneNumbering) {
    const Table button = B::Button("NEXT", "words", "words", {2, 2});
    const Table karaoke = B::KaraokeRecord(List{Table{{"from", 0.0f}, {"to", 1.0f}}}, GOLD);
    // The fixture's page stays empty, and the read page with its picture is added through the
    // set-up function.
    OpenPage({}, [&](B::Book& book) {
        book.Add(B::Scene("Read", "read_page", 500)
                     .Add(B::Node("button", 501).Component("button", button))
                     .Add(B::Node("first", 502).Component("karaoke", karaoke))
                     .Add(B::Node("both", 503).Component("karaoke", karaoke).Component("button", button))
                     .Add(B::Node("last", 504)
                              .Component("mesh", B::KaraokeLook("words", QUAD, INK))
                              .Component("karaoke", karaoke)));
        book.AddPicture("words", B::Picture(8, 8, GOLD));
    });
    // Numbers start at 1 and follow the order of the nodes. Node 503 has both components and takes
    // two numbers, its karaoke before its button.
    EXPECT_EQ(ComponentOf<ButtonComponent>(501).GetKaraokeIndex(), 1);
    EXPECT_EQ(ComponentOf<KaraokeComponent>(502).KaraokeIndex(), 2);
    EXPECT_EQ(ComponentOf<KaraokeComponent>(503).KaraokeIndex(), 3);
    EXPECT_EQ(ComponentOf<ButtonComponent>(503).GetKaraokeIndex(), 4);
    EXPECT_EQ(ComponentOf<KaraokeComponent>(504).KaraokeIndex(), 5);

    // Shown flat, without the 3D book's page materials, the page lights its own word map.
    ComponentOf<KaraokeComponent>(504).UpdateMaterial(2, 3);
    // Read from node 504, the one with a word-map mesh. The range given to UpdateMaterial must
    // arrive there unchanged.
    const MaterialPtr& own = NodeById(504).meshComponent->MaterialsClone().at(0);
    EXPECT_EQ(own->GetFloat(KaraokeComponent::FROM), 2);
    EXPECT_EQ(own->GetFloat(KaraokeComponent::TO), 3);
}

}  // namespace
