/*
 * Drives the actions that change, restart and cover pages, and checks which scene shows and which
 * events are heard. Most of the tests share the book of OpenBook, whose HUD listens to scene
 * changes from outside the pages; the last three build smaller books of their own. A change of
 * scene takes several frames, so a test calls Settle before it looks at the outcome, and steps or
 * runs for a set time where it needs to look during the change.
 */
#include "book_action_test.h"
#include "engine/render/camera.h"
#include "player/components/camera_component.h"
#include "player/store_binding.h"
#include "support/pixels.h"
#include "support/ui.h"

namespace {

using namespace BookBuilder;

constexpr int NEXT = 1, OPEN_POPUP = 2, RATE_PAGE = 3, ANY_SCENE = 4, SECOND_PAGE = 5, RESTART = 6;
constexpr int ASK_POPUP = 7, POPUP_END = 8, OWL = 15;
constexpr int PAGE_1 = 10, PAGE_2 = 20, BEFORE_RATING = 30, AFTER_RATING = 40, POPUP_SCENE = 50, HUD_SCENE = 60;

class SceneActionsTest : public BookActionTest {
protected:
    /// Two pages, a page for readers who have not rated the application and one for those who have, a popup that
    /// ends itself, and a HUD that hears every scene change.
    void OpenBook() {
        // The probes go on the first page, once every action has been given its own.
        const BookBuilder::Scene hud =
            BookBuilder::Scene("HUD", "hud", HUD_SCENE)
                .Add(Probed(BookBuilder::Action("SceneAction", ANY_SCENE), {"Start"}))
                .Add(Probed(BookBuilder::Action("SceneAction", SECOND_PAGE).Set("scene", PAGE_2), {"Start"}));
        Book book("scene-actions-book");
        // NEXT names scene 999, which is not in the book. RATE_PAGE names the page for readers who
        // have not rated, and the filters of the two rating pages decide which one is shown.
        book.Add(WithProbes(Page(PAGE_1, FIRST)
                                .Add(Node("Owl", OWL).Component("mesh", Quad(2, 2)))
                                .Add(BookBuilder::Action("ChangeScene", NEXT).Set("scene", 999))
                                .Add(BookBuilder::Action("ChangeScene", OPEN_POPUP).Set("scene", POPUP_SCENE))
                                .Add(BookBuilder::Action("ChangeScene", RATE_PAGE).Set("scene", BEFORE_RATING))
                                .Add(Probed(BookBuilder::Action("RestartScene", RESTART), {"Start", "Complete"}))
                                .Add(Probed(BookBuilder::Action("Popup", ASK_POPUP).Set("scene", POPUP_SCENE),
                                            {"Start", "Complete", "Stop", "Close"}))));
        book.Add(Page(PAGE_2, SECOND));
        book.Add(Page(BEFORE_RATING, THIRD).Set("filter", "RATE_BEFORE"));
        book.Add(Page(AFTER_RATING, THIRD).Set("filter", "RATE_AFTER"));
        book.Add(Popup(POPUP_SCENE, false).Add(BookBuilder::Action("PopupComplete", POPUP_END)));
        book.Add(hud);
        Open(std::move(book));
        // Drops what opening the book fired, so that a test begins with an empty record.
        Fired();
    }

    void Rated(bool rated) {
        // The answer is captured by value, because the callback outlives this call.
        auto& binding = root.AddComponent<BookPlayer::PlayerStoreBinding>();
        binding.isRated.emplace_back(Unowned([rated] { return rated; }));
        player.playerStoreBinding = binding;
    }

    // The popup comes first because the page below it remains the current one while the popup is
    // open.
    int ShownId() const { return player.GetCurrentPopup() ? player.GetCurrentPopup()->id : Current()->id; }
};

struct ChangeCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    int action;
    bool rated;
    int shown;
};

class ChangeSceneTest : public SceneActionsTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeSceneTest, AChangeShowsTheSceneItNamesOrTheRightOneForTheReader) {
    // The binding is in place before the book opens, so no page is chosen without the reader's
    // answer.
    Rated(GetParam().rated);
    OpenBook();
    Invoke(GetParam().action, "Start");
    Settle();
    EXPECT_EQ(ShownId(), GetParam().shown);
}

// The last two cases start the same action, which names BEFORE_RATING; only the reader's answer
// sends the second of them to AFTER_RATING.
INSTANTIATE_TEST_SUITE_P(Scenes, ChangeSceneTest,
                         testing::Values(ChangeCase{"NoSuchSceneTurnsThePage", NEXT, false, PAGE_2},
                                         ChangeCase{"APopupOpensOverThePage", OPEN_POPUP, false, POPUP_SCENE},
                                         ChangeCase{"NotRated", RATE_PAGE, false, BEFORE_RATING},
                                         ChangeCase{"Rated", RATE_PAGE, true, AFTER_RATING}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneActionsTest, SceneActionsHearEveryChangeOrOnlyThatToTheirScene) {
    OpenBook();
    player.NextPage();
    Settle();
    EXPECT_EQ(Fired(), (Strings{"4:Start", "5:Start"}));
    player.PreviousPage();
    Settle();
    EXPECT_EQ(Fired(), Strings{"4:Start"});
    // A restart counts as a change to the page already shown. The two "4:Start" expected below are
    // this one and the switch to the second page, which alone fires "5:Start".
    player.RestartScene();
    Settle();
    player.SwitchToScene(&SceneById(PAGE_2));
    Settle();
    EXPECT_EQ(Fired(), (Strings{"4:Start", "4:Start", "5:Start"}));
}

TEST_F(SceneActionsTest, ARestartReplaysThePageAndCompletesButIsRefusedDuringAChange) {
    OpenBook();
    // The hidden owl is the mark of a page that has been played: a restart has to bring it back.
    NodeById(OWL).SetVisible(false);
    Invoke(RESTART, "Start");
    EXPECT_EQ(Fired(), Strings{"6:Start"});
    Settle();
    // The scene actions of the HUD hear the restart on its way.
    EXPECT_EQ(Fired(), (Strings{"4:Start", "6:Complete"}));
    EXPECT_TRUE(NodeById(OWL).Visible());

    player.NextPage();
    // One frame puts the page turn under way without finishing it.
    Step();
    Invoke(RESTART, "Start");
    Settle();
    Run(1s);
    // The refused restart still fires its "Start" but no "Complete". The other two events come
    // from the page turn, which goes on to its end.
    EXPECT_EQ(Fired(), (Strings{"6:Start", "4:Start", "5:Start"}));
    EXPECT_EQ(Current()->id, PAGE_2);
}

TEST_F(SceneActionsTest, APopupTellsItsOpenerWhetherItWasFinishedOrClosed) {
    OpenBook();
    Invoke(ASK_POPUP, "Start");
    Settle();
    EXPECT_EQ(ShownId(), POPUP_SCENE);
    Invoke(POPUP_END, "Complete");
    Settle();
    EXPECT_EQ(ShownId(), PAGE_1);
    // "Close" follows whichever way the popup ends; the event before it, "Complete" here and
    // "Stop" below, tells how.
    EXPECT_EQ(Fired(), (Strings{"7:Start", "7:Complete", "7:Close"}));

    Invoke(ASK_POPUP, "Start");
    Settle();
    Invoke(POPUP_END, "Close");
    Settle();
    EXPECT_EQ(Fired(), (Strings{"7:Start", "7:Stop", "7:Close"}));

    // Stopped while its popup shows, the opener closes it, and hears the close as well.
    Invoke(ASK_POPUP, "Start");
    Settle();
    Invoke(ASK_POPUP, "Stop");
    Settle();
    EXPECT_EQ(ShownId(), PAGE_1);
    // One "Stop" answers the call itself, and the other comes with the close of an unfinished
    // popup, as in the case above.
    EXPECT_EQ(Fired(), (Strings{"7:Start", "7:Stop", "7:Stop", "7:Close"}));
}

TEST_F(BookActionTest, TheHudsSwipeButtonSwipesTheArmedSwipeActionsOfThePage) {
    constexpr int ARMED = 11, UNARMED = 12, SWIPE_RIGHT = 61;
    Book book("swipe-button-book");
    // ARMED starts with the page and UNARMED is never started, so only the first may take the
    // swipe. "Left" is probed as well, to catch a swipe in the wrong direction.
    book.Add(WithProbes(Page(PAGE_1, FIRST)
                            .Add(Probed(BookBuilder::Action("Swipe", ARMED).Set("autostart", true), {"Right", "Left"}))
                            .Add(Probed(BookBuilder::Action("Swipe", UNARMED), {"Right"}))));
    book.Add(BookBuilder::Scene("HUD", "hud", HUD_SCENE)
                 .Add(Node("Camera", HUD_SCENE + 1).At({0, 0, -10}).Component("camera", BookBuilder::Camera(FIRST)))
                 .Add(Node("Swipe", SWIPE_RIGHT)
                          .At({0, 0, -1})
                          .RenderOrder(1)
                          .Component("button", BookBuilder::Button("SWIPE_RIGHT", "face", "face", {4, 4}))));
    book.AddPicture("face", BookBuilder::Picture(8, 8, SECOND));
    Open(std::move(book));
    const BookPlayer::Node& button = NodeById(SWIPE_RIGHT);
    const Vec2 onButton(button.scene->sceneCamera->renderCamera->WorldToScreenPoint(button.Object().Position()));
    Tap(onButton);
    Step();
    EXPECT_EQ(Fired(), Strings{"11:Right"});
    // The swipe disarmed the action that took it.
    Tap(onButton);
    Step();
    EXPECT_EQ(Fired(), Strings{});
}

TEST_F(BookActionTest, AFullScreenPopupOpenedAsTheLastOneClosesFadesTheScreenForItself) {
    constexpr int FIRST_POPUP = 40, SECOND_POPUP = 50, OPEN_FIRST = 7, OPEN_SECOND = 8;
    // The first popup's close opens the second, from inside the fade that uncovers the page.
    Book book("popup-after-popup-book");
    // OPEN_SECOND has no probe, so the only event this book can record is the "Close" of the first
    // popup.
    book.Add(WithProbes(Page(PAGE_1, FIRST)
                            .Add(Probed(BookBuilder::Action("Popup", OPEN_FIRST).Set("scene", FIRST_POPUP), {"Close"})
                                     .On("Close", OPEN_SECOND))
                            .Add(BookBuilder::Action("Popup", OPEN_SECOND).Set("scene", SECOND_POPUP))));
    book.Add(Popup(FIRST_POPUP, true)).Add(Popup(SECOND_POPUP, true));
    Open(std::move(book));
    Invoke(OPEN_FIRST, "Start");
    Settle();
    ASSERT_EQ(player.GetCurrentPopup(), &SceneById(FIRST_POPUP));
    player.HidePopup();
    Strings closed;
    // Reading the events empties the record, so they are gathered in a list of their own. The wait
    // ends at the frame in which "Close" is heard, and the 0.4 s below count from there.
    ASSERT_TRUE(RunUntil([&] {
        for (std::string& each : Fired()) closed.push_back(std::move(each));
        return !closed.empty();
    }));
    // The sum of the three channels, from 0 for black to 765 for white.
    const auto brightness = [] {
        const Color32 pixel = PixelAtFraction(0.5f, 0.5f);
        return pixel.r + pixel.g + pixel.b;
    };
    Run(0.4s);
    // By now the second popup's fade should have darkened the screen to less than a third of the
    // page's brightness. If the first fade simply went on to uncover the page, its full colour
    // would show.
    EXPECT_LT(brightness(), (FIRST.r + FIRST.g + FIRST.b) / 3) << "the page shows while the next popup comes";
    Settle();
    EXPECT_EQ(player.GetCurrentPopup(), &SceneById(SECOND_POPUP));
    Run(1s);
    EXPECT_THAT(PixelAtFraction(0.5f, 0.5f), IsColor(Color32{255, 255, 255, 255})) << "the popup's window";
    // Two fades ran into each other, and neither may leave its object behind.
    EXPECT_EQ(FindObject("ScreenFade"), nullptr);
}

TEST_F(BookActionTest, APageLeftUnderAPopupPlaysAgainWhenItIsShownAgain) {
    constexpr int POPUP = 40, TO_SECOND_PAGE = 41, TIMER = 11;
    Book book("page-under-popup-book");
    book.Add(
        WithProbes(Page(PAGE_1, FIRST)
                       .Add(Probed(BookBuilder::Action("Timer", TIMER).Set("time", 0.5f).AutoStart(), {"Complete"}))));
    book.Add(Page(PAGE_2, SECOND));
    book.Add(Popup(POPUP, false).Add(BookBuilder::Action("ChangeScene", TO_SECOND_PAGE).Set("scene", PAGE_2)));
    Open(std::move(book));
    // Lets the timer of 0.5 s finish its first play. Reading its event here means that the
    // "Complete" at the end can only come from a second play.
    Run(1s);
    EXPECT_EQ(Fired(), Strings{"11:Complete"});
    player.ShowPopup(&SceneById(POPUP));
    Settle();
    // The page changes under the open popup, which then closes over the new page.
    Invoke(TO_SECOND_PAGE, "Start");
    Settle();
    ASSERT_EQ(Current(), &SceneById(PAGE_2));
    player.HidePopup();
    Settle();
    // The popup opened over the first page but closes over the second. A pause laid on the first
    // page must be lifted all the same, or its actions would stand still when the reader returns.
    EXPECT_FALSE(SceneById(PAGE_1).IsPaused());
    player.PreviousPage();
    Settle();
    ASSERT_EQ(Current(), &SceneById(PAGE_1));
    Run(1s);
    EXPECT_EQ(Fired(), Strings{"11:Complete"}) << "the page's timer stands still";
}

}  // namespace
