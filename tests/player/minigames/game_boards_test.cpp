/*
 * Plays the card matching game and the pipe puzzle by taps, from opening to completion. The
 * fixture builds both boards into a popup canvas; a test then calls Create with its settings,
 * activates the board and lets time run until taps count. Each game locks its input during its
 * opening, and a shared callback counts completions, so a win reported twice would show.
 */
#include "engine/core/random.h"
#include "player/hud/popup_canvas.h"
#include "player/minigames/board_template.h"
#include "player/minigames/match_game/card.h"
#include "player/minigames/match_game/match_game.h"
#include "player/minigames/pipe/piece.h"
#include "player/minigames/pipe/pipe.h"
#include "support/canvas_test.h"

namespace BookPlayer::Popups {
namespace {

/// The two boards as the player's popup canvas holds them, over the whole test screen, played by taps.
class GameBoardsTest : public CanvasTest {
public:
    GameBoardsTest() {
        // With a fixed seed the random choices of the boards are the same in each run.
        Random::Seed(5);
        // Both areas have to be set before BuildGameBoards, which puts the game components on
        // them.
        popupCanvas.matchGame = &Area(root, {0, 0, 320, 240}, "MatchGame");
        popupCanvas.pipe = &Area(root, {0, 0, 320, 240}, "Pipe");
        BuildGameBoards(popupCanvas);
        Step();
    }

    MatchGame::MatchGame& Memory() { return *popupCanvas.matchGame->GetComponent<MatchGame::MatchGame>(); }
    Pipe::Pipe& Puzzle() { return *popupCanvas.pipe->GetComponent<Pipe::Pipe>(); }

    /// The cards of one picture.
    std::vector<MatchGame::Card*> CardsOf(int picture) {
        std::vector<MatchGame::Card*> found;
        for (MatchGame::Card* card : Memory().cards) {
            // Cards are found by their picture number, so the tests need not know where a card was
            // dealt.
            if (card->cardIndex == picture) found.push_back(card);
        }
        return found;
    }

    PopupCanvas& popupCanvas = root.AddComponent<PopupCanvas>();
    int completions = 0;
    Callback<> countCompletion = Bind(&root, [this] { ++completions; });
};

TEST_F(GameBoardsTest, MemoryCardsShowThenPairUpByTouch) {
    MatchGame::MatchGame& game = Memory();
    // The grid is set before Create deals the cards. Two pictures with two cards each fill the 2
    // by 2 board.
    game.columns = 2;
    game.rows = 2;
    game.Create({{}, {}}, countCompletion);
    game.Object().SetActive(true);
    ASSERT_EQ(game.cards.size(), 4u);
    Run(1s);
    for (MatchGame::Card* card : game.cards) EXPECT_TRUE(card->IsFrontSide()) << "the opening show";
    // This tap comes about one second into the opening show, when the cards are face up but must
    // not react; -1 means that no card is open.
    TapObject(CardsOf(0)[0]->Object());
    EXPECT_EQ(game.rules.OpenCard(), -1) << "no turning during the show";
    Run(2.5s);
    for (MatchGame::Card* card : game.cards) EXPECT_FALSE(card->IsFrontSide());
    ASSERT_TRUE(game.interactable);

    // Two different pictures make a mismatch. Input is locked until both cards have turned back,
    // so that no third card can join in.
    TapObject(CardsOf(0)[0]->Object());
    TapObject(CardsOf(1)[0]->Object());
    EXPECT_FALSE(game.interactable);
    Run(2s);
    EXPECT_TRUE(game.interactable) << "the mismatch turned back";
    for (MatchGame::Card* card : game.cards) EXPECT_FALSE(card->IsFrontSide());

    for (int picture : {0, 1}) {
        TapObject(CardsOf(picture)[0]->Object());
        // The short wait separates the two taps of a pair; the longer one after the second lets
        // the match settle before the next pair begins.
        Run(0.1s);
        TapObject(CardsOf(picture)[1]->Object());
        Run(0.6s);
    }
    EXPECT_EQ(completions, 1);
    for (MatchGame::Card* card : game.cards) EXPECT_TRUE(card->IsFrontSide());

    game.Object().SetActive(false);
    // The check for left-over cards comes one frame after hiding, when the clean-up has taken
    // effect.
    Step();
    EXPECT_TRUE(game.cards.empty());
    EXPECT_EQ(root.GetComponentsInChildren<MatchGame::Card>(true).size(), 0u) << "hiding the board clears it";
}

// Play begins two and a half seconds after the board opens, also when frames come so slowly that the cards are
// still turning up when the show ends; those stay face up, and the game can still be won.
TEST_F(GameBoardsTest, MemoryPlayBeginsOnTimeHoweverSlowlyTheCardsTurn) {
    MatchGame::MatchGame& game = Memory();
    game.columns = 2;
    game.rows = 2;
    game.Create({{}, {}}, countCompletion);
    game.Object().SetActive(true);
    // The checks at 2.45 and 2.55 seconds enclose the moment at which play begins, 2.5 seconds.
    Run(2.45s);
    EXPECT_FALSE(game.interactable);
    Run(0.1s);
    EXPECT_TRUE(game.interactable);

    game.Object().SetActive(false);
    game.Create({{}, {}}, countCompletion);
    game.Object().SetActive(true);
    // Twelve frames of a third of a second make 4 seconds, well past the show, but leave the cards
    // few frames to turn in.
    for (int frame = 0; frame < 12; ++frame) StepBy(1.0s / 3);
    ASSERT_TRUE(game.interactable);
    for (int picture : {0, 1}) {
        for (MatchGame::Card* card : CardsOf(picture)) {
            // A tap on a locked board would be lost, so each one waits until the game takes input,
            // for 5 seconds at most.
            ASSERT_TRUE(RunUntil([&] { return game.interactable; }, 5s));
            TapObject(card->Object());
            Run(0.1s);
        }
        Run(1s);
    }
    // The first opening was hidden without being played, so only the second can count.
    EXPECT_EQ(completions, 1);
}

TEST_F(GameBoardsTest, PipeTilesTurnByTouchUntilAllStandUpright) {
    Pipe::Pipe& game = Puzzle();
    // A board of 600 by 400 in 3 columns and 2 rows gives six tiles of 200 by 200. The list {1}
    // makes the first tile, pieces[0], a fixed one.
    game.Create(nullptr, 3, 2, 600, 400, {1}, countCompletion);
    game.Object().SetActive(true);
    ASSERT_EQ(game.pieces.size(), 6u);
    EXPECT_EQ(Ui::RectOf(game.pieces[4]->Object()).Size(), Vec2(200, 200));
    Run(3s);
    ASSERT_TRUE(game.interactable);

    // The fixed tile must ignore the tap and stay at angle 0.
    TapObject(game.pieces[0]->Object());
    Run(0.5s);
    EXPECT_EQ(game.rules.Angle(0), 0) << "the fixed tile";
    for (Pipe::Piece* piece : game.pieces) {
        if (piece->isStatic) continue;
        // Each tap turns a tile by 90 degrees up to the full circle. A tile at 90 needs 4 - 1 = 3
        // taps, one at 270 needs 4 - 3 = 1.
        const int taps = 4 - game.rules.Angle(piece->tile) / 90;
        for (int tap = 0; tap < taps; ++tap) {
            TapObject(piece->Object());
            // Gives the turn time to finish before the tile is tapped again.
            Run(0.4s);
        }
        EXPECT_TRUE(piece->valid);
        // Adding 360 before taking the remainder makes -360, 0 and 360 count as the same upright
        // position.
        EXPECT_NEAR(std::fmod(piece->Object().LocalEuler().z + 360, 360), 0, 0.5f) << "drawn upright";
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(game.interactable);
}

TEST_F(GameBoardsTest, AnOversizedPipeBoardFallsBackToTheLargestOne) {
    Pipe::Pipe& game = Puzzle();
    // The width of 1200 is over the limit of 1024, and then both sides are replaced: the height
    // becomes 768 although 700 would have fitted.
    game.Create(nullptr, 3, 1, 1200, 700, {}, countCompletion);
    EXPECT_EQ(game.board->Size(), Vec2(1024, 768));
    // One row of three tiles: 1024 / 3 is 341.33, cut to 341 whole units, and the height is the
    // full 768.
    EXPECT_EQ(Ui::RectOf(game.pieces[0]->Object()).Size(), Vec2(341, 768));
    // The window is 320 by 240, and 240 / 768 = 320 / 1024 = 0.3125, so one scale fills it both
    // ways.
    EXPECT_NEAR(game.board->Object().LocalScale().x, 240.0f / 768, 1e-4f) << "the play area fills the window";
}

}  // namespace
}  // namespace BookPlayer::Popups
