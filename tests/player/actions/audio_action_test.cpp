/*
 * Plays audio actions in a book of generated tones and checks both the exit points passed and what
 * can be heard in the mix. OpenSounds builds a page with one action for each kind of sound, a
 * second page and a popup; the tests invoke the actions by id and measure the loudness at one
 * pitch. Two tests turn on sounds marked "global", which play on across a page change and fade in.
 */
#include "player/actions/media/audio_action.h"

#include "book_action_test.h"
#include "player/audio/audio_manager.h"

namespace {

using namespace BookBuilder;
using BookPlayer::Actions::AudioAction;

// The sounds use two pitches, so that two of them playing at once can be told apart by measuring
// each pitch alone.
constexpr float HIGH = 660, LOW = 330;
/// Loudness of a sound that plays, and of one that does not, as the mix carries them.
constexpr float HEARD = 0.2f, UNHEARD = 0.02f;
// Ids of the actions on the first page, which also begin the names of their probes: "2:Start"
// belongs to OWN.
constexpr int OWN = 2, NODES = 3, NOTHING = 4, LOOP = 5, FIRST_SINGLE = 6, SECOND_SINGLE = 7, BOOK_WIDE = 8;
constexpr int BELL = 15, POPUP_SCENE = 50;

class AudioActionTest : public BookActionTest {
protected:
    static BookBuilder::Action Sound(int id, const char* key, Table keys = nullptr) {
        BookBuilder::Action action("Audio", id);
        // Without a key the action has no sound of its own and depends on the node it is given, if
        // any.
        if (key) action.Set("audio", Table{{"key", key}});
        if (keys) {
            for (const auto& [name, value] : keys) action.Set(std::string(name.Text()), value);
        }
        return action;
    }

    /// A page with a bell that rings low, sounds of each kind, a popup and a second page.
    void OpenSounds() {
        const Strings words{"Start", "Complete", "Stop"};
        Book book("audio-book");
        book.Add(WithProbes(Page(10, FIRST)
                                .Add(Node("Bell", BELL).Component("audio", Table{{"key", "low"}}))
                                .Add(Probed(Sound(OWN, "high"), words))
                                .Add(Probed(Sound(NODES, nullptr).Object(BELL), words))
                                .Add(Probed(Sound(NOTHING, nullptr), words))
                                .Add(Probed(Sound(LOOP, "high", {{"loop", true}, {"tag", "sfx"}}), words))
                                .Add(Probed(Sound(FIRST_SINGLE, "high", {{"loop", true}, {"singleton", true}}), words))
                                .Add(Probed(Sound(SECOND_SINGLE, "low", {{"loop", true}, {"singleton", true}}), words))
                                .Add(Probed(Sound(BOOK_WIDE, "long", {{"global", true}}), words))));
        book.Add(Page(20, SECOND)).Add(Popup(POPUP_SCENE, false));
        book.AddSound("high", BookBuilder::ToneSamples(HIGH, 0.4));
        book.AddSound("low", BookBuilder::ToneSamples(LOW, 0.4));
        // The short tones end within a brief run; this one is long enough to be still playing
        // after a page change.
        book.AddSound("long", BookBuilder::ToneSamples(LOW, 2.5));
        Open(std::move(book));
    }

    AudioAction& Audio(int id) const { return ActionById<AudioAction>(id); }
};

TEST_F(AudioActionTest, ASoundOfItsOwnOrOfTheNodeCompletesWhenItEnds) {
    OpenSounds();
    Invoke(OWN, "Start");
    EXPECT_EQ(Fired(), Strings{"2:Start"});
    EXPECT_GT(Loudness(HIGH), HEARD);
    Run(0.4s);
    EXPECT_EQ(Fired(), Strings{"2:Complete"});
    EXPECT_LT(Loudness(HIGH), UNHEARD);
    // Stopping a sound that has ended passes nothing.
    Invoke(OWN, "Stop");

    Invoke(NODES, "Start");
    EXPECT_GT(Loudness(LOW), HEARD);
    Run(0.4s);
    // The list begins with "3:Start", which also shows that the late Stop above passed nothing.
    EXPECT_EQ(Fired(), (Strings{"3:Start", "3:Complete"}));

    Invoke(NOTHING, "Start");
    // With neither a clip nor a node there is nothing to wait for, so Complete passes within the
    // start.
    EXPECT_EQ(Fired(), (Strings{"4:Start", "4:Complete"}));
}

TEST_F(AudioActionTest, ALoopNeverCompletesFollowsItsTagAndWaitsUnderAPopup) {
    OpenSounds();
    BookPlayer::AudioManager& sound = *player.audioManager;
    // The tag is off before the start. The loop still starts and passes Start, only silently, and
    // is heard without another start once the tag is on.
    sound.Set("sfx", false);
    Invoke(LOOP, "Start");
    EXPECT_LT(Loudness(HIGH), UNHEARD);
    sound.Set("sfx", true);
    EXPECT_GT(Loudness(HIGH), HEARD);

    player.ShowPopup(&SceneById(POPUP_SCENE));
    Settle();
    EXPECT_LT(Loudness(HIGH), UNHEARD);
    // Switched off under the popup, it stays silent when the popup has gone, until it is switched on.
    sound.Set("sfx", false);
    player.HidePopup();
    Settle();
    EXPECT_LT(Loudness(HIGH), UNHEARD);
    sound.Set("sfx", true);
    EXPECT_GT(Loudness(HIGH), HEARD);

    // Two seconds are five lengths of the 0.4 s tone, none of which passes Complete.
    Run(2s);
    EXPECT_EQ(Fired(), Strings{"5:Start"});
    Invoke(LOOP, "Stop");
    EXPECT_EQ(Fired(), Strings{"5:Stop"});
    EXPECT_LT(Loudness(HIGH), UNHEARD);
}

TEST_F(AudioActionTest, StartingASingletonStopsTheOtherAndAVolumeWaitsForTheNextStart) {
    OpenSounds();
    Invoke(FIRST_SINGLE, "Start");
    const float full = Loudness(HIGH);
    EXPECT_GT(full, HEARD);
    Invoke(SECOND_SINGLE, "Start");
    // The first sound passes its Stop before the second passes its Start.
    EXPECT_EQ(Fired(), (Strings{"6:Start", "6:Stop", "7:Start"}));
    EXPECT_LT(Loudness(HIGH), UNHEARD);
    EXPECT_GT(Loudness(LOW), HEARD);

    // This action is stopped, so the new volume changes nothing that is heard until its next
    // start, which plays at half. Set while it plays, as with 0.25 below, the volume takes effect
    // at once.
    Audio(FIRST_SINGLE).SetVolume(0.5f);
    EXPECT_GT(Loudness(LOW), HEARD);
    Invoke(FIRST_SINGLE, "Start");
    EXPECT_NEAR(Loudness(HIGH), full / 2, full / 10);
    Audio(FIRST_SINGLE).SetVolume(0.25f);
    EXPECT_NEAR(Loudness(HIGH), full / 4, full / 10);
}

TEST_F(AudioActionTest, ABookWideTrackPlaysOnAcrossAPageChangeAndThenCompletes) {
    OpenSounds();
    Invoke(BOOK_WIDE, "Start");
    EXPECT_EQ(Fired(), Strings{"8:Start"});
    // The track fades in, so it gets some time before it is listened for.
    Run(0.6s);
    EXPECT_GT(Loudness(LOW), HEARD);
    player.NextPage();
    Settle();
    EXPECT_EQ(Current(), &SceneById(20));
    EXPECT_GT(Loudness(LOW), HEARD);
    EXPECT_EQ(Fired(), Strings{});
    // This run alone is as long as the whole track, so the end is reached however long the page
    // change took. The probe on the page left behind still notes it.
    Run(2.5s);
    EXPECT_EQ(Fired(), Strings{"8:Complete"});
    EXPECT_LT(Loudness(LOW), UNHEARD);
}

TEST_F(AudioActionTest, ABookWideTrackThatIsStoppingTakesNoClipAndFiresNothingMore) {
    constexpr int SHORT_WIDE = 21, AGAIN = 22;
    // In German the page holds the translation of the short track, so the track's own clip comes later: after the
    // other track has replaced it.
    const Table translated{{"key", "high"}, {"locales", Table{{"de", Table{{"key", "low"}}}}}};
    Book book("stopping-book");
    book.Set("locales", List{"de"});
    book.Add(WithProbes(
        Page(10, FIRST)
            .Add(Probed(BookBuilder::Action("Audio", SHORT_WIDE).Set("audio", translated).Set("global", true),
                        {"Complete"}))
            .Add(Probed(Sound(AGAIN, "long", {{"global", true}}).On("Complete", AGAIN, "Start"), {"Complete"}))));
    book.AddSound("high", BookBuilder::ToneSamples(HIGH, 0.4))
        .AddSound("low", BookBuilder::ToneSamples(LOW, 0.4))
        .AddSound("long", BookBuilder::ToneSamples(LOW, 2.5));
    // The locale is set before the book opens, so that the page is loaded with the translated
    // sound.
    player.locale = "de";
    Open(std::move(book));
    Invoke(SHORT_WIDE, "Start");
    Invoke(AGAIN, "Start");
    // HIGH is the pitch of the short track's own clip alone, so hearing it would mean that the
    // replaced track took its clip after all.
    for (int i = 0; i < 12; ++i) EXPECT_LT(Loudness(HIGH), UNHEARD) << "the replaced track plays, " << i;
    EXPECT_EQ(Fired(), Strings{}) << "the replaced track completes";
    const float full = Loudness(LOW);
    ASSERT_GT(full, HEARD);

    // Its completion plays the same track again: the ended one stays silent while the new one fades in.
    Strings fired;
    ASSERT_TRUE(RunUntil([&] {
        // Fired empties its list with each call, so the names are collected here or they would be
        // lost to the check below. The wait ends at the first completion, while the restarted
        // track is still quiet.
        for (std::string& each : Fired()) fired.push_back(std::move(each));
        return !fired.empty();
    }));
    EXPECT_EQ(fired, Strings{"22:Complete"});
    // Both passes have the same pitch: a loud tone at this moment could only come from the one
    // that has ended.
    EXPECT_LT(Loudness(LOW), full / 2) << "the ended track plays again beside the new one";
    Run(0.6s);
    EXPECT_GT(Loudness(LOW), HEARD);
}

TEST_F(AudioActionTest, ASoundFadedOutPlaysAtItsFullVolumeWhenItsPageIsShownAgain) {
    OpenSounds();
    Invoke(OWN, "Start");
    const float full = Loudness(HIGH);
    // As a volume action leaves it at the end of its fade.
    Audio(OWN).SetVolume(0);
    player.NextPage();
    Settle();
    player.PreviousPage();
    Settle();
    ASSERT_EQ(Current(), &SceneById(10));
    Run(1s);  // the page's sound fades back in
    Invoke(OWN, "Start");
    // In the singleton test a volume set between two starts was kept; here the page was left and
    // shown again in between, and the sound is back at its full volume.
    EXPECT_NEAR(Loudness(HIGH), full, full / 10);
}

}  // namespace
