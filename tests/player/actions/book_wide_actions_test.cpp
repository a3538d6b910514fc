/*
 * Plays a three-page book and checks actions whose effect goes beyond the page they sit on: the
 * pages the book has, the language chosen and the tooltip. OpenBook puts the actions on the first
 * page with their probes; a test then invokes one, lets time run and compares the names fired.
 * Fired empties the record, so a comparison covers only what happened since the one before it.
 */
#include <algorithm>

#include "book_action_test.h"
#include "engine/ui/graphics/text.h"
#include "player/actions/change_locale_action.h"
#include "player/actions/scene/hint_action.h"
#include "support/ui.h"

// The actions that reach past their page: to the book's pages, its language and the HUD's tooltip.
namespace {

using namespace BookBuilder;
using BookPlayer::Actions::ChangeLocaleAction;

constexpr int PAGE_1 = 10, PAGE_2 = 20, PAGE_3 = 30;
constexpr int SCENARIO = 2, LANGUAGE = 3, TOOLTIP = 4, BRIEF_TOOLTIP = 5, REPLACED_TOOLTIP = 6;

class BookWideActionsTest : public BookActionTest {
protected:
    void OpenBook() {
        Book book("book-wide-book");
        // The scene is an argument, so the Probed calls inside it have all run before WithProbes
        // walks the list of probes.
        book.Add(WithProbes(
            Page(PAGE_1, FIRST)
                .Add(Probed(BookBuilder::Action("Scenario", SCENARIO).Set("objects", List{PAGE_1, PAGE_3}), {"Start"}))
                .Add(Probed(BookBuilder::Action("ChangeLanguage", LANGUAGE).Set("locale", "de"), {"Start", "Complete"}))
                .Add(Probed(BookBuilder::Action("ToolTip", TOOLTIP)
                                .Set("text", "A sleepy owl")
                                .Set("color", Color32{250, 240, 10, 128})
                                .Time(1),
                            {"Start", "Complete"}))
                .Add(Probed(BookBuilder::Action("ToolTip", BRIEF_TOOLTIP)
                                .Set("text", "A brief owl")
                                .Time(1)
                                .On("Start", BRIEF_TOOLTIP, "Stop"),
                            {"Start", "Stop", "Complete"}))
                .Add(Probed(BookBuilder::Action("ToolTip", REPLACED_TOOLTIP)
                                .Set("text", "A shy owl")
                                .Time(0.5f)
                                .On("Start", TOOLTIP),
                            {"Complete"}))));
        book.Add(Page(PAGE_2, SECOND)).Add(Page(PAGE_3, THIRD));
        Open(std::move(book));
    }

    static bool Shown(std::string_view text) {
        const std::vector<std::string> texts = VisibleTexts();
        return std::ranges::find(texts, text) != texts.end();
    }
};

TEST_F(BookWideActionsTest, AScenarioLeavesOnlyTheScenesItListsAsPages) {
    OpenBook();
    Invoke(SCENARIO, "Start");
    EXPECT_EQ(Fired(), Strings{"2:Start"});
    // The list holds pages 10 and 30, so page 20 is switched off and the next page after 10 is 30.
    EXPECT_FALSE(SceneById(PAGE_2).isEnabled);
    player.NextPage();
    Settle();
    EXPECT_EQ(Current()->id, PAGE_3);
}

TEST_F(BookWideActionsTest, AChosenLanguageWaitsForTheNextChangeAndAResetForgetsIt) {
    OpenBook();
    Invoke(LANGUAGE, "Start");
    EXPECT_EQ(Fired(), (Strings{"3:Start", "3:Complete"}));
    EXPECT_EQ(ChangeLocaleAction::Locale(), "de");
    ActionById(LANGUAGE).ResetAction();
    EXPECT_EQ(ChangeLocaleAction::Locale(), "");
}

TEST_F(BookWideActionsTest, ATooltipShowsItsTextForItsTimeThenCompletes) {
    OpenBook();
    // Stops the test here if there is no hint, as the colour check below reads through it.
    ASSERT_TRUE(ActionById<BookPlayer::Actions::HintAction>(TOOLTIP).hint) << "the page's HUD has a tooltip";
    Invoke(TOOLTIP, "Start");
    Run(0.5s);
    EXPECT_EQ(Fired(), Strings{"4:Start"});
    EXPECT_TRUE(Shown("A sleepy owl"));
    EXPECT_EQ(Color32(ActionById<BookPlayer::Actions::HintAction>(TOOLTIP).hint->text->GetColor()),
              (Color32{250, 240, 10, 128}))
        << "a hint keeps the opacity of its colour";
    // Together with the first half second this makes 1.1 s, just past the tooltip's time of 1.
    Run(0.6s);
    EXPECT_EQ(Fired(), Strings{"4:Complete"});
    // The text may outlast the completion a little, so its going is waited for.
    EXPECT_TRUE(RunUntil([] { return !Shown("A sleepy owl"); }, 2s));
}

TEST_F(BookWideActionsTest, ATooltipStoppedOrReplacedByItsOwnStartNeverCompletes) {
    OpenBook();
    Invoke(BRIEF_TOOLTIP, "Start");
    Run(1.5s);
    // The link to Stop was added before the probes, so Stop runs inside Start and is noted first.
    // The 1.5 s run outlasts the time of 1, so a completion would have shown.
    EXPECT_EQ(Fired(), (Strings{"5:Stop", "5:Start"}));
    EXPECT_FALSE(Shown("A brief owl"));

    Invoke(REPLACED_TOOLTIP, "Start");
    // 0.7 s is past the 0.5 of the replaced tooltip but short of the 1 of its successor; the next
    // 0.5 s takes that one past its end.
    Run(0.7s);
    EXPECT_EQ(Fired(), Strings{"4:Start"}) << "the tooltip it started took the box";
    EXPECT_TRUE(Shown("A sleepy owl"));
    Run(0.5s);
    EXPECT_EQ(Fired(), Strings{"4:Complete"});
}

}  // namespace
