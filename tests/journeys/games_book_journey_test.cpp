/*
 * Builds the games book in one language, loads it into a player and plays it through with
 * simulated touches. The fixture's helpers turn nodes and board pieces into screen points, and the
 * test strings them into one journey from room to room. Opening a game records the room's colour,
 * which the board check later compares with, so a game is opened through OpenGame before a Play
 * helper runs. The Play helpers read the answer from the game's own state, carry it out by touch
 * and wait for the popup to close.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "app/scenes/player_scene.h"
#include "builder/library/games_book.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "player/actions/media/audio_action.h"
#include "player/components/camera_component.h"
#include "player/components/maze_component.h"
#include "player/hud/popup_canvas.h"
#include "player/minigames/jigsaw/jigsaw.h"
#include "player/minigames/jigsaw/piece.h"
#include "player/minigames/match_game/card.h"
#include "player/minigames/match_game/match_game.h"
#include "player/minigames/maze/maze.h"
#include "player/minigames/pipe/piece.h"
#include "player/minigames/pipe/pipe.h"
#include "player/player.h"
#include "player/store_binding.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/engine_test.h"
#include "support/pixels.h"
#include "support/temp_folder.h"

// A child's afternoon with the games book, in both its languages: from the menu to each room, where every game is
// played to its win by touch alone, and on to the colouring page, where a pot of paint colours the house.
namespace {

using namespace BookPlayer;
using namespace BookBuilder::GamesBookIds;
namespace Popups = BookPlayer::Popups;

class GamesBookJourneyTest : public EngineTest, public testing::WithParamInterface<const char*> {
public:
    // The window is 800 by 600, and Middle() and the jigsaw's screen limits write out the same
    // numbers, so they have to change together. Members are initialised before this body runs, so
    // `store` exists by the time the player is given it.
    GamesBookJourneyTest() : EngineTest({800, 600}), player(BuildPlayer(SceneObject::Create("Scene"))) {
        player.playerStoreBinding = &store;
        store.onOpenUrl.Add(Unowned([this](const std::string& url) { opened.push_back(url); }));
    }

    // The book is written to the temporary folder first and then loaded from there, with the
    // player's locale set before loading. A failed ASSERT here leaves this helper alone, and the
    // test that called it carries on.
    void Open() {
        const std::string path = folder.Path("games");
        const std::string locale = GetParam();
        BookBuilder::GamesBook(
            {.uuid = "play-time-" + locale, .name = "Play Time", .locale = locale, .webPage = WEB_PAGE})
            .Write(path);
        player.locale = locale;
        // This local flag hides the fixture's `opened`, which holds links. The callback sets it by
        // reference, so the wait below has to end before the function returns.
        bool opened = false;
        Tracked listener;
        player.Load("games", path, Bind(&listener, [&] { opened = true; }), nullptr, nullptr);
        ASSERT_TRUE(RunUntil([&] { return opened; })) << "the book did not open";
        Run(1s);
    }

    /// Goes back to the shelf and opens the book again, as a child does who comes back to it.
    void Reopen() {
        bool closed = false;
        Tracked listener;
        player.Unload(Bind(&listener, [&] { closed = true; }));
        ASSERT_TRUE(RunUntil([&] { return closed; })) << "the book did not close";
        Open();
    }

    int Current() const { return player.GetCurrentScene() ? player.GetCurrentScene()->id : -1; }

    // Waits for loading to end, then runs one more second so that what follows a scene change can
    // come to rest before the next tap or check.
    void Settle() {
        ASSERT_TRUE(RunUntil([&] { return !player.loading; }, 20s)) << "a scene change did not end";
        Run(1s);
    }

    // Projects through the camera of the node's own scene, so the same call serves buttons of the
    // HUD and things on the page.
    Vec2 OnPage(const Node& node, Vec3 world) const {
        return Vec2(node.scene->sceneCamera->renderCamera->WorldToScreenPoint(world));
    }

    // The tap lands on the node's position as it is now, so a node that has moved is still hit,
    // provided that point is on the screen.
    void TapNode(int id) {
        const Node& node = *player.project->FindNode(id);
        Tap(OnPage(node, node.Object().Position()));
    }

    static Vec2 Middle() { return Vec2(800, 600) / 2.0f; }

    /// Taps what opens a game and runs until its popup shows.
    void OpenGame(int opener, int popup) {
        // Read before the tap, since afterwards the popup covers the room.
        room = PixelAt(Middle());
        TapNode(opener);
        Settle();
        ASSERT_EQ(player.GetCurrentPopup(), player.project->FindElement(popup)) << "the tap opened no game";
    }

    /// Every board covers the middle of the popup window, where the room shows only when no board is drawn: neither
    /// as it is nor dimmed by the backdrop.
    void ExpectBoardShown(const std::string& name) {
        const Color32 shown = PixelAt(Middle());
        // The dimmed colour keeps four tenths of each channel: a red of 200 becomes 200 * 4 / 10 =
        // 80. The product is worked out as an int, so it can't overflow a byte before the
        // division.
        const Color32 dimmed{static_cast<uint8_t>(room.r * 4 / 10), static_cast<uint8_t>(room.g * 4 / 10),
                             static_cast<uint8_t>(room.b * 4 / 10), 255};
        EXPECT_THAT(shown, testing::Not(IsColor(room))) << name << ": no board over the room";
        EXPECT_THAT(shown, testing::Not(IsColor(dimmed))) << name << ": no board over the backdrop";
    }

    /// Runs until the sound that `action` plays as its game is won has begun, with the game still showing.
    void ExpectPlayedBeforeClosing(int action, const std::string& what) {
        // Casting to a reference throws std::bad_cast when the id belongs to another kind of
        // action, so a wrong id fails at once.
        const auto& sound = dynamic_cast<const Actions::AudioAction&>(*player.project->FindAction(action));
        // The wait ends on either event, the sound or the closing, and the check after it tells
        // which came first.
        ASSERT_TRUE(RunUntil([&] { return sound.playing || !player.GetCurrentPopup(); }, 10s)) << what;
        EXPECT_TRUE(sound.playing && player.GetCurrentPopup()) << "the game closed before " << what;
    }

    /// Runs until the won game has closed its popup.
    void ExpectWon(const std::string& name) {
        // The picture is taken before the wait, while the won board can still be seen.
        Snapshot(name + "-won");
        ASSERT_TRUE(RunUntil([&] { return !player.GetCurrentPopup(); }, 10s)) << name << ": the win closed no popup";
        Settle();
    }

    // The argument is a pointer to a member of PopupCanvas, which picks the object whose component
    // is wanted. The result is dereferenced unchecked, so Board must be a component that object
    // has.
    template <class Board>
    Board& Game(Ref<SceneObject> PopupCanvas::* object) {
        return *((*player.popupCanvas).*object)->GetComponent<Board>();
    }

    // Without a canvas camera, the world position already serves as the screen point.
    Vec2 OnBoard(Vec3 world) {
        const ::Camera* camera = player.popupCanvas->canvas->GetCamera();
        return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
    }

    // Carries pieces one by one from wherever they show to their places, until none can be picked
    // up or the popup closes. Whether that solved the puzzle is left to ExpectWon.
    void PlayJigsaw(const std::string& name) {
        auto& puzzle = Game<Popups::Jigsaw::Jigsaw>(&PopupCanvas::jigsaw);
        Run(1s);
        Snapshot(name + "-start");
        ExpectBoardShown(name);
        const std::vector<Popups::Jigsaw::Piece*> pieces(puzzle.pieces.begin(), puzzle.pieces.end());
        ASSERT_FALSE(pieces.empty());
        // The panel shows only some of its pieces at a time; each placed piece makes room for the next.
        for (size_t carried = 0; carried < 2 * pieces.size(); ++carried) {
            const auto waiting = std::ranges::find_if(pieces, [&](Popups::Jigsaw::Piece* piece) {
                const Vec2 at = OnBoard(piece->Object().Position());
                return !piece->placed && at.x > 20 && at.x < 780 && at.y > 20 && at.y < 580;
            });
            if (waiting == pieces.end()) break;
            Popups::Jigsaw::Piece& piece = **waiting;
            const Vec2 from = OnBoard(piece.Object().Position());
            Press(from);
            MoveTo(from + Vec2(0, 40), 3);
            // A piece's x and y are taken as coordinates on the board, so the target follows the
            // board's own position and scale.
            MoveTo(OnBoard(puzzle.board->Object().TransformPoint({piece.x, piece.y, 0})), 8);
            Release();
            Run(0.6s);
            // Once the popup has gone there is nothing left to carry, and the next pass would look
            // for pieces again.
            if (!player.GetCurrentPopup()) break;
        }
        ExpectWon(name);
    }

    // Groups the cards by their picture's index instead of looking at them, then taps each group
    // in turn, so no wrong pair is turned up.
    void PlayPairs() {
        auto& memory = Game<Popups::MatchGame::MatchGame>(&PopupCanvas::matchGame);
        // Play begins as the cards come to lie face down, and a card takes no tap while it turns.
        const auto still = [&] {
            return std::ranges::none_of(memory.cards, [](const auto& card) { return card->animationPlaying; });
        };
        ASSERT_TRUE(RunUntil([&] { return memory.interactable && still(); }, 10s)) << "the cards never turned down";
        Snapshot("pairs-start");
        ExpectBoardShown("pairs");
        std::map<int, std::vector<Popups::MatchGame::Card*>> pairs;
        for (Popups::MatchGame::Card* card : memory.cards) pairs[card->cardIndex].push_back(card);
        ASSERT_EQ(pairs.size(), 6u);
        for (const auto& [picture, cards] : pairs) {
            for (Popups::MatchGame::Card* card : cards) {
                ASSERT_TRUE(RunUntil([&] { return memory.interactable; }, 5s));
                Tap(OnBoard(card->Object().Position()));
                Run(0.1s);
            }
            Run(1s);
        }
        ExpectWon("pairs");
    }

    // The maze's result is treated as local to the mouse's parent, whatever the method's name
    // says, and is turned into a world point here.
    Vec2 CellOnScreen(IntVec2 cell) {
        const Node& mouse = *player.project->FindNode(MOUSE);
        const Vec3 local = Game<Popups::Maze::Maze>(&PopupCanvas::maze).MazeToWorldPosition(cell.x, cell.y);
        return OnPage(mouse, mouse.Object().Parent()->TransformPoint(local));
    }

    /// Leads the mouse with a finger through the maze's corners, from the way in to the way out.
    void PlayMaze() {
        auto& mouse = *player.project->FindNode(MOUSE)->mazeComponent;
        const auto& maze = Game<Popups::Maze::Maze>(&PopupCanvas::maze);
        // Columns come first, then rows. Neighbouring corners share one of the two, so each stroke
        // is straight: from {2, 5} to {2, 3} only the row changes.
        const IntVec2 corners[] = {{2, 5}, {2, 3}, {0, 3}, {0, 1}, {4, 1}, {4, 5}, {7, 5}, {7, 0}};
        const auto& door = *player.project->FindNode(MAZE_DOOR);
        Snapshot("maze-start");
        ExpectBoardShown("maze");
        ASSERT_EQ(Vec2(mouse.column, mouse.row), Vec2(0, 5)) << "the mouse starts at the way in";
        EXPECT_TRUE(door.mazeComponent->mazeCollisionEnabled) << "the door starts shut";
        // The finger stays down from here until the Release after the last corner, so the walk is
        // one long drag.
        Press(CellOnScreen({0, 5}));
        Run(0.3s);
        for (const IntVec2 corner : corners) {
            MoveTo(CellOnScreen(corner), 10);
            // A corner counts as reached within a tenth of a cell: at (3.95, 1) the mouse is 0.05
            // from {4, 1}, which is enough.
            const bool there = RunUntil(
                [&] {
                    // The mouse stops where the way out takes it, a little short of the corner.
                    return maze.won || !player.GetCurrentPopup() ||
                           glm::length(Vec2(mouse.column, mouse.row) - Vec2(corner)) < 0.1f;
                },
                10s);
            ASSERT_TRUE(there) << "the mouse did not follow to " << corner.x << ", " << corner.y;
            if (corner == IntVec2(4, 1)) Snapshot("maze-middle");
            if (corner == IntVec2(4, 5)) {
                EXPECT_FALSE(door.mazeComponent->mazeCollisionEnabled) << "the key did not unlock the door";
                // The door stops blocking first, and is given half a second to disappear.
                Run(0.5s);
                EXPECT_FALSE(door.visible) << "the unlocked door still shows";
            }
        }
        Release();
        // Has to come before ExpectWon, which waits for the popup to go.
        ExpectPlayedBeforeClosing(FANFARE, "the fanfare");
        ExpectWon("maze");
    }

    void PlayPipes() {
        auto& pipes = Game<Popups::Pipe::Pipe>(&PopupCanvas::pipe);
        ASSERT_TRUE(RunUntil([&] { return pipes.interactable; }, 10s)) << "the pipes never settled";
        Snapshot("pipes-start");
        ExpectBoardShown("pipes");
        const std::vector<Popups::Pipe::Piece*> tiles(pipes.pieces.begin(), pipes.pieces.end());
        for (Popups::Pipe::Piece* tile : tiles) {
            if (tile->isStatic) continue;
            // A tap counts as a quarter turn and angle 0 as solved: 90 degrees needs (4 - 1) % 4 =
            // 3 taps, 270 needs 1, and 0 needs none, thanks to the remainder. The count is taken
            // once, before the tile starts to turn.
            for (int taps = (4 - pipes.rules.Angle(tile->tile) / 90) % 4; taps > 0; --taps) {
                Tap(OnBoard(tile->Object().Position()));
                Run(0.4s);
            }
        }
        ExpectPlayedBeforeClosing(GULP, "the flower drank");
        ExpectWon("pipes");
    }

    /// Saves the frame as `<name>.png` in the folder that GAME_FRAMES names, when it names one, to be looked at.
    void Snapshot(const std::string& name) {
        if (const char* frames = std::getenv("GAME_FRAMES")) {
            SaveFrame(fmt::format("{}/games-{}-{}.png", frames, GetParam(), name));
        }
    }

    void NextRoom(int expected) {
        TapNode(NEXT);
        Settle();
        ASSERT_EQ(Current(), expected);
    }

    static constexpr const char* WEB_PAGE = "https://example.org/play-time";

    TempFolder folder;
    Player& player;
    /// The room's colour in the middle of the screen before the last game opened.
    Color32 room;
    PlayerStoreBinding& store = SceneObject::Create().AddComponent<PlayerStoreBinding>();
    /// The links that the book asked the application to open.
    std::vector<std::string> opened;
};

TEST_P(GamesBookJourneyTest, EveryGameIsWonAndTheHouseIsColouredIn) {
    // A fixed seed makes the random draws repeat from run to run.
    Random::Seed(5);
    Open();
    Reopen();
    ASSERT_EQ(Current(), MENU);
    Snapshot("menu");
    TapNode(WEB_LINK);
    Run(0.5s);
    // Comparing the whole list also catches a link that was opened twice.
    EXPECT_EQ(opened, std::vector<std::string>{WEB_PAGE}) << "the globe leaves the web page to the application";
    EXPECT_EQ(Current(), MENU);

    TapNode(FIRST_TILE);
    Settle();
    ASSERT_EQ(Current(), PUZZLES);
    Snapshot("puzzles");
    OpenGame(BIG_FRAME, PANEL_JIGSAW);
    PlayJigsaw("jigsaw-panel");
    OpenGame(SMALL_FRAME, AROUND_JIGSAW);
    PlayJigsaw("jigsaw-around");

    NextRoom(PAIRS);
    const Node& ball = *player.project->FindNode(BALL);
    const Vec3 from = ball.Object().Position(), to{BASKET_AT.x, BASKET_AT.y, from.z};
    Press(OnPage(ball, from));
    MoveTo(OnPage(ball, to), 20);
    // Turning the up vector clockwise gives it a positive x: 30 degrees gives 0.5. This holds for
    // a net turn of less than half a circle.
    EXPECT_GT((ball.Object().Rotation() * Vec3(0, 1, 0)).x, 0) << "the ball does not roll clockwise as it goes right";
    const Node& basket = *player.project->FindNode(BASKET);
    // Checked before the release, while the ball is still held over the basket.
    EXPECT_GT(basket.Object().LocalScale().x, 1) << "the basket did not bounce as the ball came over its rim";
    Release();
    Run(1s);
    EXPECT_LT(glm::distance(Vec2(ball.Object().Position()), BASKET_AT), 1.0f) << "the ball did not drop in the basket";
    Snapshot("pairs-ball");
    OpenGame(CARDS, MEMORY);
    PlayPairs();

    NextRoom(MAZE);
    const Node& mouse = *player.project->FindNode(MOUSE_HOLE);
    const Vec3 onFloor{9, -11, -0.5f};
    Tap(OnPage(mouse, onFloor));
    Run(2s);
    EXPECT_THAT(mouse.Object().Position(), Near(onFloor, 0.01f))
        << "the mouse did not scurry where the floor was tapped";
    Snapshot("maze-mouse");
    // The game's opener is the mouse that has just moved, and the tap follows it to its new place.
    OpenGame(MOUSE_HOLE, MAZE_GAME);
    PlayMaze();

    NextRoom(PIPES);
    OpenGame(CAN, PIPE_GAME);
    PlayPipes();

    NextRoom(COLOURING);
    EXPECT_FALSE(player.project->FindNode(NEXT)->visible) << "the colouring page is the last";
    const Node& wall = *player.project->FindNode(FIRST_SHAPE + 4);
    // Beside the door, below the windows.
    const Vec2 brick = OnPage(wall, wall.Object().TransformPoint({-3.5f, -3, 0}));
    EXPECT_THAT(PixelAt(brick), IsColor(Colors::WHITE, 8)) << "the wall waits for its paint";
    // The pot is tapped first to choose the paint, and the tap on the wall then applies it.
    TapNode(FIRST_POT + 4);
    Run(0.5s);
    Tap(brick);
    Run(1s);
    Snapshot("colouring");
    EXPECT_THAT(PixelAt(brick), IsColor(Color32{100, 160, 230, 255}, 8)) << "the wall took the blue paint";
    TapNode(BROOM);
    Settle();
    EXPECT_EQ(Current(), COLOURING);
    EXPECT_THAT(PixelAt(brick), IsColor(Colors::WHITE, 8)) << "the broom left the paint on the wall";
    Snapshot("colouring-swept");

    TapNode(HOME);
    const SceneObject& title = player.project->FindNode(MENU + 3)->Object();
    // The enlarged title is a passing state, so it is watched for before Settle, which could run
    // past it.
    EXPECT_TRUE(RunUntil([&] { return title.LocalScale().x > 1.05f; }, 5s)) << "the menu's title did not pop up";
    Settle();
    EXPECT_EQ(Current(), MENU);
    // Left to the end so that it covers the whole journey: one line above or below Info fails the
    // test.
    for (const LogCapture::Line& line : log.Lines()) {
        EXPECT_EQ(line.level, Log::Level::Info) << line.text;
    }
}

// Each value runs the whole journey once, as the book's locale and as part of its snapshot names.
INSTANTIATE_TEST_SUITE_P(Languages, GamesBookJourneyTest, testing::Values("en", "ru"));

}  // namespace
