/*
 * Runs each minigame through the real player, with helpers that turn a board's own state into the
 * touches that solve it. `PlayTwice` holds the common course of a test, and each game supplies two
 * actions: one that breaks off and one that wins. The helpers read cards, tiles and pieces from
 * the live board, so they suit whatever arrangement a seed produces. They need the popup to be
 * showing. Further tests play the pipes and the maze under special settings and do without
 * `PlayTwice`.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "foundation/values/array.h"
#include "game_popup_test.h"
#include "player/actions/base_action.h"
#include "player/audio/audio_manager.h"
#include "player/components/maze_component.h"
#include "player/hud/popup_canvas.h"
#include "player/minigames/jigsaw/jigsaw.h"
#include "player/minigames/jigsaw/jigsaw_popup.h"
#include "player/minigames/jigsaw/piece.h"
#include "player/minigames/match_game/card.h"
#include "player/minigames/match_game/match_game.h"
#include "player/minigames/pipe/piece.h"
#include "player/minigames/pipe/pipe.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

// Each game played to its win by touch alone, in a real book, over several seeds: the first try is given up in the
// middle of a move and the popup closed; the second is won, and the page's popup action completes.
namespace {

using namespace BookPlayer;
using namespace BookPlayer::Popups;

constexpr uint32_t SEEDS[] = {1, 2, 3};

class GamePlayTest : public GamePopupTest {
public:
    // `object` selects which of the popup canvas's boards is meant, and `Board` is the component
    // expected on it. The board is looked up on each call, so a test need not hold on to one
    // between showings.
    template <class Board>
    Board& Game(Ref<SceneObject> PopupCanvas::* object) {
        return *((*player.popupCanvas).*object)->GetComponent<Board>();
    }

    /// Opens the popup, gives up in `Interrupt`, which closes it, opens it again, and plays `Win` to the end, which
    /// must close the popup.
    template <class Interrupt, class Win>
    void PlayTwice(const std::string& name, Interrupt interrupt, Win win) {
        for (const uint32_t seed : SEEDS) {
            SCOPED_TRACE(fmt::format("seed {}", seed));
            // Seeded before the first showing, so that a failure under one seed can be played
            // again with the same arrangement.
            Random::Seed(seed);
            ShowGame();
            // Taken while the first showing is up; the second is measured against it, so a popup
            // that made its textures again without dropping the old ones would raise the count.
            const int textures = Texture::LiveCount();
            interrupt();
            ShowGame();
            EXPECT_EQ(Texture::LiveCount(), textures) << "a second showing makes no new textures";
            win(fmt::format("{}-{}", name, seed));
            // Nothing here closes the popup: the win has to do it by itself within 10 seconds.
            ASSERT_TRUE(RunUntil([&] { return !player.GetCurrentPopup(); }, 10s)) << "the win closed no popup";
            Settle();
            Run(0.5s);
            // Exactly one, which also shows that the showing given up earlier completed nothing.
            ASSERT_EQ(completions, 1) << "the popup action completed";
            EXPECT_TRUE(Heard()) << "the page's graph went on from it";
            // The same book serves the next seed, so both marks of this win are wiped; otherwise
            // the next round could pass on what this one left.
            Action(HEARD).ResetAction();
            completions = 0;
        }
    }

    /// Taps the middle of an object of the popup canvas, whose camera may not be the screen's.
    void TapOnBoard(SceneObject& object) { Tap(ToScreen(object.Position())); }

    // Memory pairs.

    MatchGame::MatchGame& Memory() { return Game<MatchGame::MatchGame>(&PopupCanvas::matchGame); }

    /// Play begins as the cards come to lie face down, and a card takes no tap while it turns.
    void WaitForCards() {
        // Both conditions are needed, because the board can accept play while a single card is
        // still turning, and that card would miss its tap.
        const auto still = [&] {
            return std::ranges::none_of(Memory().cards,
                                        [](const Ref<MatchGame::Card>& card) { return card->animationPlaying; });
        };
        ASSERT_TRUE(RunUntil([&] { return Memory().interactable && still(); }, 10s)) << "the cards never turned down";
    }

    // `cardIndex` is the picture's place in the "cards" setting, so for `MemoryGame` 0 is red, 1
    // green and 2 yellow. The cards come wherever they were dealt.
    std::vector<MatchGame::Card*> CardsOf(int picture) {
        std::vector<MatchGame::Card*> found;
        for (MatchGame::Card* card : Memory().cards) {
            if (card->cardIndex == picture) found.push_back(card);
        }
        return found;
    }

    // Waits for the board before each tap, because it may refuse play while an earlier pair is
    // being settled. The final second gives this pair time to be judged before the caller checks
    // for a win.
    void TurnPair(int picture) {
        for (MatchGame::Card* card : CardsOf(picture)) {
            ASSERT_TRUE(RunUntil([&] { return Memory().interactable; }, 5s));
            TapOnBoard(card->Object());
            Run(0.1s);
        }
        Run(1s);
    }

    // Pipes.

    Pipe::Pipe& Pipes() { return Game<Pipe::Pipe>(&PopupCanvas::pipe); }

    // Every tap adds a quarter turn. A tile at 90 degrees needs (4 - 1) % 4 = 3 taps and one at
    // 270 needs 1; the outer remainder turns the 4 of an upright tile into 0.
    void Straighten(Pipe::Piece& piece) {
        const int taps = (4 - Pipes().rules.Angle(piece.tile) / 90) % 4;
        for (int tap = 0; tap < taps; ++tap) {
            TapOnBoard(piece.Object());
            // Lets the turn finish, so that the next tap does not fall on a tile still moving.
            Run(0.4s);
        }
    }

    // Maze.

    // Jigsaw.

    Jigsaw::Jigsaw& Puzzle() { return Game<Jigsaw::Jigsaw>(&PopupCanvas::jigsaw); }

    /// Takes the piece up out of the panel, or from beside the picture, and carries it to `to` on the board.
    void Carry(Jigsaw::Piece& piece, Vec2 to) {
        // The finger stays down at the end, so the caller decides when to `Release`, or closes the
        // game first. The short move upwards comes before the long one to lift the piece out.
        const Vec2 from = ToScreen(piece.Object().Position());
        Press(from);
        MoveTo(from + Vec2(0, 40), 3);
        MoveTo(to, 8);
    }

    // The piece's `x` and `y` are its solved place in the board's own space, not where it lies
    // now; its object's position gives that.
    Vec2 PlaceOf(const Jigsaw::Piece& piece) {
        return ToScreen(Puzzle().board->Object().TransformPoint({piece.x, piece.y, 0}));
    }

    void PlayJigsaw(const std::string& name) {
        Run(1s);
        Snapshot(name + "-start");
        // Works from a copy of the list, so that the loop does not depend on how the board keeps
        // its own while pieces land.
        std::vector<Jigsaw::Piece*> pieces(Puzzle().pieces.begin(), Puzzle().pieces.end());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            Carry(*pieces[i], PlaceOf(*pieces[i]));
            Release();
            Run(0.5s);
            // With 4 pieces this is taken after the third, at index 2.
            if (i == pieces.size() / 2) Snapshot(name + "-middle");
            // The picture of the win is taken here because the popup closes soon after the last
            // piece lands.
            if (i + 1 == pieces.size()) Snapshot(name + "-won");
        }
    }

    void PlayJigsawTwice(bool around) {
        Open(GameBook(
            "jigsaw",
            Table{
                {"jigsaw_type", "meadow"}, {"jigsaw_atlas_count", 1}, {"image", "picture"}, {"place_around", around}}));
        PlayTwice(
            around ? "jigsaw-around" : "jigsaw-panel",
            [&] {
                Run(1s);
                // Kept as weak pointers, so that the test itself does not hold the materials alive
                // and spoil the check made in the second showing.
                earlierMaterials.assign(PuzzlePopup().atlasMaterials.begin(), PuzzlePopup().atlasMaterials.end());
                // With an empty list the later loop would check nothing and pass.
                ASSERT_FALSE(earlierMaterials.empty());
                Jigsaw::Piece& piece = *Puzzle().pieces[0];
                // Half way between where the piece lies and where it belongs, so it is in the air
                // when the popup closes. The finger is lifted only afterwards, when the game has
                // already gone.
                Carry(piece, (ToScreen(piece.Object().Position()) + PlaceOf(piece)) / 2.0f);
                CloseGame();
                Release();
            },
            [&](const std::string& name) {
                for (const auto& material : earlierMaterials) EXPECT_TRUE(material.expired()) << "still held";
                PlayJigsaw(name);
            });
    }

    JigsawPopup& PuzzlePopup() { return *player.project->FindElement(GAME)->Object().GetComponent<JigsawPopup>(); }

    /// The piece materials of the showing before, which must go once the popup has made its new ones.
    std::vector<std::weak_ptr<Material>> earlierMaterials;
};

// Three pictures fill the 3 by 2 board as pairs. Green is marked as winning only with `oneWinner`;
// without it no card is.
Table MemoryGame(std::string_view condition, bool oneWinner) {
    const auto card = [oneWinner](std::string_view image, bool winning) {
        return Table{{"image", image}, {"winning", winning && oneWinner}};
    };
    return Table{{"columns", 3},
                 {"rows", 2},
                 {"card_backside", "back"},
                 {"win_condition", condition},
                 {"cards", List{card("red", false), card("green", true), card("yellow", false)}}};
}

TEST_F(GamePlayTest, MemoryPairsAreWonWhenAllArePaired) {
    Open(GameBook("match_game", MemoryGame("all", false)));
    PlayTwice(
        "memory-all",
        [&] {
            WaitForCards();
            TapOnBoard(CardsOf(0)[0]->Object());
            // A single frame leaves the card in the middle of its turn as the popup closes.
            Step();
            CloseGame();
        },
        [&](const std::string& name) {
            Run(0.3s);
            Snapshot(name + "-start");
            WaitForCards();
            TurnPair(0);
            TurnPair(1);
            // Two of three pairs are not enough under "all".
            EXPECT_EQ(completions, 0) << "a pair is still face down";
            Snapshot(name + "-middle");
            TurnPair(2);
            Snapshot(name + "-won");
        });
}

TEST_F(GamePlayTest, MemoryPairsAreWonByTheWinningPair) {
    Open(GameBook("match_game", MemoryGame("one", true)));
    PlayTwice(
        "memory-one",
        [&] {
            WaitForCards();
            TapOnBoard(CardsOf(1)[0]->Object());
            CloseGame();
        },
        [&](const std::string& name) {
            WaitForCards();
            // Red comes first to show that a pair without the winning mark does not end the game
            // under "one".
            TurnPair(0);
            EXPECT_EQ(completions, 0) << "not the winning pair";
            Snapshot(name + "-middle");
            TurnPair(1);
            Snapshot(name + "-won");
        });
}

TEST_F(GamePlayTest, PipesAreWonWhenEveryTileStandsUpright) {
    Open(GameBook("pipe", Table{{"image", "picture"},
                                {"columns", 3},
                                {"rows", 2},
                                {"width", 600},
                                {"height", 400},
                                {"empty_cells", IntArray{2}}}));
    // The assertion leaves only this lambda when it fails, so the caller goes on and reports its
    // own failures too.
    const auto ready = [&] { ASSERT_TRUE(RunUntil([&] { return Pipes().interactable; }, 10s)); };
    PlayTwice(
        "pipes",
        [&] {
            ready();
            TapOnBoard(Pipes().pieces[0]->Object());
            // Three frames are too few for the quarter turn to end, so the tile is caught moving.
            Step(3);
            CloseGame();
        },
        [&](const std::string& name) {
            ready();
            Snapshot(name + "-start");
            std::vector<Pipe::Piece*> tiles(Pipes().pieces.begin(), Pipes().pieces.end());
            for (std::size_t i = 0; i < tiles.size(); ++i) {
                if (i == 3) Snapshot(name + "-middle");
                // The static tile is the one listed as empty; it needs no turning for the win.
                if (!tiles[i]->isStatic) Straighten(*tiles[i]);
            }
            Snapshot(name + "-won");
        });
}

// The last two tiles tapped a moment apart: the first lands while the second still turns.
TEST_F(GamePlayTest, PipesCheerOnceWhenTheirLastTwoTilesTurnTogether) {
    BookBuilder::Book book = GameBook("pipe", Table{{"image", "picture"},
                                                    {"columns", 2},
                                                    {"rows", 1},
                                                    {"width", 400},
                                                    {"height", 200},
                                                    {"empty_cells", IntArray{}},
                                                    {"victory_audio", "cheer"}});
    book.AddSound("cheer", ToneSamples(440, 2));
    Open(book);
    ShowGame();
    ASSERT_TRUE(RunUntil([&] { return Pipes().interactable; }, 10s));
    std::vector<Pipe::Piece*> tiles(Pipes().pieces.begin(), Pipes().pieces.end());
    for (Pipe::Piece* tile : tiles) {
        // Stops each tile one quarter turn short of upright. At 0 degrees it takes 3 taps and at
        // 90 it takes 2, both ending at 270; a tile already at 270 takes none.
        for (int taps = 3 - Pipes().rules.Angle(tile->tile) % 360 / 90; taps > 0; --taps) {
            TapOnBoard(tile->Object());
            Run(0.4s);
        }
    }
    // No wait between these taps, so the second tile is still turning as the first lands.
    for (Pipe::Piece* tile : tiles) TapOnBoard(tile->Object());
    Run(0.5s);
    int cheers = 0;
    // Counts the sources playing the clip at this moment, so a cheer started once for each tile
    // would show as 2.
    for (const AudioSource* source : player.audioManager->Object().GetComponentsInChildren<AudioSource>()) {
        if (source->IsPlaying() && source->Clip() == Pipes().victoryAudio) ++cheers;
    }
    EXPECT_EQ(cheers, 1);
    ASSERT_TRUE(RunUntil([&] { return !player.GetCurrentPopup(); }, 10s));
    Settle();
    EXPECT_EQ(completions, 1);
}

TEST_F(GamePlayTest, APipeCellListedAsEmptyThatIsNoTileLeavesThePuzzleToPlay) {
    Open(GameBook("pipe", Table{{"image", "picture"},
                                {"columns", 2},
                                {"rows", 2},
                                {"width", 400},
                                {"height", 300},
                                {"empty_cells", IntArray{0, 2, 5, -1}}}));
    ShowGame();
    ASSERT_TRUE(RunUntil([&] { return Pipes().interactable; }, 10s));
    std::vector<bool> fixed;
    for (const Pipe::Piece* tile : Pipes().pieces) fixed.push_back(tile->isStatic);
    // The listed cells count from 1, so 2 is the second tile. In a puzzle of four tiles 0, 5 and
    // -1 match none and are passed over.
    EXPECT_EQ(fixed, (std::vector<bool>{false, true, false, false}));
}

TEST_F(GamePlayTest, TheMazeIsWonAtItsWayOut) {
    // With 4 columns, cells 4 to 7 are columns 0 to 3 of row 1, so the hero has a straight
    // corridor with the goal one cell before the way out.
    const Table map{{"way", IntArray{4, 5, 6, 7}}, {"in", IntArray{4}}, {"out", IntArray{7}}, {GOAL, IntArray{6}}};
    Open(GameBook("maze", Table{{"image", "walls"}, {"columns", 4}, {"rows", 3}, {"map", map}}));
    PlayTwice(
        "maze",
        [&] {
            Press(CellOnScreen(0, 1));
            Run(0.3s);
            // Stops between two cells, so the popup closes with the hero under way and the finger
            // still down.
            MoveTo(CellOnScreen(1.5f, 1), 5);
            CloseGame();
            Release();
        },
        [&](const std::string& name) {
            Snapshot(name + "-start");
            auto& hero = *player.project->FindNode(HERO)->mazeComponent;
            EXPECT_EQ(Vec2(hero.column, hero.row), Vec2(0, 1)) << "back at its way in";
            Press(CellOnScreen(0, 1));
            Run(0.3s);
            MoveTo(CellOnScreen(1.5f, 1), 5);
            Run(0.5s);
            Snapshot(name + "-middle");
            MoveTo(CellOnScreen(3, 1), 10);
            // Either sign will do, since the win may close the popup before a frame shows the hero
            // beyond column 2.1.
            ASSERT_TRUE(RunUntil([&] { return hero.column > 2.1f || !player.GetCurrentPopup(); }, 5s));
            Snapshot(name + "-won");
            Release();
        });
}

// A goal listed at two cells stands on both, the copy answering for the original; an enemy sends the hero back.
TEST_F(GamePlayTest, TheMazesCopiesCountAsTheirOriginalAndItsEnemySendsTheHeroBack) {
    // The first cell listed for the goal, 6, is the original's and 5 is the copy's, so the hero
    // meets the copy first. The enemy stands on the way out itself.
    const Table map{{"way", IntArray{4, 5, 6, 7}},
                    {"in", IntArray{4}},
                    {"out", IntArray{7}},
                    {GOAL, IntArray{6, 5}},
                    {ENEMY, IntArray{7}}};
    Open(GameBook("maze", Table{{"image", "walls"}, {"columns", 4}, {"rows", 3}, {"map", map}}));
    const auto goals = [&] {
        int count = 0;
        for (const SceneObject* object : player.project->FindElement(GAME)->Object().Children()) {
            if (object->Name() == "Goal" && object->ActiveInHierarchy()) ++count;
        }
        return count;
    };
    const auto solved = [&] { return !player.project->FindNode(FLAG)->visible; };
    // A second showing would find more than two goals if the copies of the first were left behind.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(fmt::format("showing {}", showing + 1));
        ShowGame();
        EXPECT_EQ(goals(), 2) << "the goal and one copy, however often the popup shows";
        auto& hero = *player.project->FindNode(HERO)->mazeComponent;
        Press(CellOnScreen(0, 1));
        Run(0.3s);
        MoveTo(CellOnScreen(1, 1), 5);
        ASSERT_TRUE(RunUntil([&] { return hero.column >= 1; }, 5s));
        EXPECT_TRUE(solved()) << "the copy at the second cell answered for the goal";
        if (showing == 0) Snapshot("maze-copies-and-enemy");
        MoveTo(CellOnScreen(3, 1), 10);
        float farthest = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                // Having been past column 1 is part of the condition, so that a hero who never
                // left the way in does not count as sent back.
                farthest = std::max(farthest, hero.column);
                return farthest > 1 && hero.column == 0;
            },
            10s))
            << "the enemy at the way out never sent the hero back";
        Release();
        Run(0.5s);
        EXPECT_TRUE(player.GetCurrentPopup()) << "a hit is no win";
        EXPECT_EQ(completions, 0);
        CloseGame();
    }
}

// Here the pieces wait in the panel, since "place_around" is false.
TEST_F(GamePlayTest, TheJigsawIsWonFromItsPanel) {
    PlayJigsawTwice(false);
}

// The loose pieces lie beside the picture, and the same carrying movement has to pick them up from
// there.
TEST_F(GamePlayTest, TheJigsawIsWonFromAroundThePicture) {
    PlayJigsawTwice(true);
}

}  // namespace
