/*
 * Builds a book with narrated nodes, plays it and checks the narration by what can be heard, seen
 * and read from the log. Two tones of different pitch tell the narrations apart, so the loudness
 * at one pitch shows whether that narration sounds. Both sounds last one second, which is what the
 * run times in the tests are measured against.
 */
#include "book_action_test.h"
#include "builder/karaoke.h"
#include "player/audio/audio_manager.h"
#include "player/components/media/audio_component.h"
#include "player/components/text/karaoke_component.h"

namespace {

using namespace BookBuilder;
using BookPlayer::Components::KaraokeComponent;

constexpr int PAGE = 10, WORDS = 15, OTHER = 16, PLAIN = 17;
// These ids lead the words in the log, so "2:Start" comes from READ and "3:Start" from READ_OTHER.
constexpr int READ = 2, READ_OTHER = 3, READ_NOTHING = 4;
constexpr Color32 INK{230, 230, 230, 255}, GOLD{250, 200, 30, 255};
constexpr float LOW = 440, HIGH = 660;
// A tone must be above the first bound to count as heard and below the second to count as silent.
// A loudness between them passes neither check.
constexpr float HEARD = 0.2f, UNHEARD = 0.02f;
const std::vector<BookBuilder::Word> SENTENCE{{"The", 0.0f, 0.4f}, {"owl", 0.4f, 0.9f}};

class KaraokeActionTest : public BookActionTest {
protected:
    /// A page with a sentence narrated by a second of low tone, a second narration of high tone, a plain node and a
    /// karaoke action on each.
    void OpenNarrations() {
        // The picture of the words and their timings come from one layout and must be used
        // together, or the highlight would fall beside the words.
        const KaraokeText sentence = SetKaraoke(SENTENCE, {256, 128}, 40);
        const Strings words{"Start", "Complete", "Stop"};
        Book book("karaoke-book");
        book.Add(WithProbes(Page(PAGE, FIRST)
                                .Add(BookBuilder::Node("words", WORDS)
                                         .Component("mesh", KaraokeLook("words", {28, 14}, INK))
                                         .Component("audio", Table{{"key", "low"}})
                                         .Component("karaoke", KaraokeRecord(sentence.timings, GOLD)))
                                .Add(BookBuilder::Node("other", OTHER)
                                         .At({0, 0, 1})
                                         .Component("audio", Table{{"key", "high"}})
                                         .Component("karaoke", Table::New()))
                                .Add(BookBuilder::Node("plain", PLAIN).Component("audio", Table{{"key", "high"}}))
                                .Add(Probed(BookBuilder::Action("Karaoke", READ)
                                                .Object(WORDS)
                                                .Set("highlight_type", "word")
                                                .Set("tag", "narration"),
                                            words))
                                .Add(Probed(BookBuilder::Action("Karaoke", READ_OTHER).Object(OTHER), words))
                                .Add(Probed(BookBuilder::Action("Karaoke", READ_NOTHING).Object(PLAIN), words))));
        // The names given here must match the keys in the records above: "words" in the mesh,
        // "low" and "high" in the audio components.
        book.AddPicture("words", sentence.picture);
        book.AddSound("low", BookBuilder::ToneSamples(LOW, 1));
        book.AddSound("high", BookBuilder::ToneSamples(HIGH, 1));
        Open(std::move(book));
    }

    float Heard() const { return NodeById(WORDS).audioComponent->GetTime(); }
};

TEST_F(KaraokeActionTest, ANarrationLightsItsWordsFollowsItsTagAndCompletesWhenItEnds) {
    OpenNarrations();
    Invoke(READ, "Start");
    EXPECT_EQ(Fired(), Strings{"2:Start"});
    EXPECT_EQ(NodeById(WORDS).karaokeComponent->highlightType, KaraokeComponent::HighlightType::Word);
    EXPECT_GT(Loudness(LOW), HEARD);
    EXPECT_GT(CountPixels(GOLD, 8), 0) << "the first word is lit";

    // Switching off the tag that READ carries holds its narration without ending it. The second
    // that follows is as long as the whole sound, so a narration that ran on unheard would have
    // completed and would not resume at the same place.
    player.audioManager->Set("narration", false);
    const float held = Heard();
    EXPECT_LT(Loudness(LOW), UNHEARD);
    Run(1s);
    player.audioManager->Set("narration", true);
    EXPECT_NEAR(Heard(), held, 0.05f) << "it goes on from where it was";
    EXPECT_GT(Loudness(LOW), HEARD);
    EXPECT_EQ(Fired(), Strings{});

    // Under a popup it waits, and switching it on meanwhile does not wake it.
    SceneById(PAGE).SetPaused(true);
    // Two holds are at work here, the popup and the tag. Lifting the tag's must leave the popup's
    // in force, and the sound returns only when the scene is no longer paused.
    player.audioManager->Set("narration", false);
    player.audioManager->Set("narration", true);
    EXPECT_LT(Loudness(LOW), UNHEARD);
    SceneById(PAGE).SetPaused(false);
    EXPECT_GT(Loudness(LOW), HEARD);
    Run(1s);
    EXPECT_EQ(Fired(), Strings{"2:Complete"});
    EXPECT_LT(Loudness(LOW), UNHEARD);
}

TEST_F(KaraokeActionTest, ANewNarrationSilencesTheOtherWhichNeverCompletes) {
    OpenNarrations();
    Invoke(READ, "Start");
    Run(0.3s);
    // Starting one narration silences the other without a Stop or a Complete in the log, and 1.2
    // seconds later only the new one has completed.
    Invoke(READ_OTHER, "Start");
    EXPECT_EQ(Fired(), (Strings{"2:Start", "3:Start"}));
    EXPECT_LT(Loudness(LOW), UNHEARD);
    EXPECT_GT(Loudness(HIGH), HEARD);
    Run(1.2s);
    EXPECT_EQ(Fired(), Strings{"3:Complete"});

    // Started again, a narration begins anew and completes once.
    Invoke(READ, "Start");
    Run(0.5s);
    // This start comes halfway through the sound. 0.7 seconds later 1.2 have passed since the
    // first start, so a leftover of that round would have logged its Complete by then; the second
    // round ends within the next half second.
    Invoke(READ, "Start");
    Run(0.7s);
    EXPECT_EQ(Fired(), (Strings{"2:Start", "2:Start"}));
    Run(0.5s);
    EXPECT_EQ(Fired(), Strings{"2:Complete"});

    Invoke(READ, "Start");
    Invoke(READ, "Stop");
    EXPECT_LT(Loudness(LOW), UNHEARD);
    // Longer than the whole sound, so a stopped narration that still completed would show.
    Run(1.2s);
    EXPECT_EQ(Fired(), (Strings{"2:Start", "2:Stop"}));
}

TEST_F(KaraokeActionTest, ANodeWithoutKaraokeOnlyStarts) {
    OpenNarrations();
    // The plain node has a sound but no karaoke component, so the action plays nothing and has no
    // end to report.
    Invoke(READ_NOTHING, "Start");
    EXPECT_LT(Loudness(HIGH), UNHEARD);
    Run(1.2s);
    EXPECT_EQ(Fired(), Strings{"4:Start"});
}

}  // namespace
