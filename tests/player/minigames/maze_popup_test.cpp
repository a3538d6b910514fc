/*
 * Plays a maze from end to end in a running player, with real touches and rendered pixels. A small
 * book is built in code: its page holds an action that opens the maze popup, and each scene hides
 * an object of its own when its event arrives. The fixture builds the popup's canvas and board by
 * hand before the book opens. The test then starts the page's action, drags the hero through the
 * corridor, and reads the hidden objects as proof that the events arrived.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/values/array.h"
#include "player/actions/base_action.h"
#include "player/book_player_test.h"
#include "player/components/camera_component.h"
#include "player/components/maze_component.h"
#include "player/hud/popup_canvas.h"
#include "player/minigames/board_template.h"
#include "player/minigames/maze/maze.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/pixels.h"

// A maze in a popup of a real book: the child drags the hero along a corridor, past a goal, to the way out, and the
// page hears of the win.
namespace {

using namespace BookPlayer;
namespace B = BookBuilder;

constexpr Color32 SKY{90, 190, 230, 255}, WALLS{60, 120, 60, 255}, HERO{250, 90, 40, 255}, GOLD{250, 210, 40, 255};
constexpr int PAGE = 200, FLAG = 202, OPEN = 210, HIDE_FLAG = 220;
constexpr int MAZE = 600, HERO_NODE = 602, GOAL = 604, SOLVED = 610, HIDE_GOAL = 611;

B::Node CameraNode(int id) {
    return B::Node("Camera", id).At({0, 0, -10}).Component("camera", B::Camera(SKY));
}

/// A corridor along the middle row of a 4 x 3 grid: in at its left end, out at its right, a goal on the way.
B::Book MazeBook() {
    B::Book book("maze");
    // Completing the popup action runs the action that hides the flag. An invisible flag is
    // therefore the page's sign that the maze was won.
    book.Add(B::Scene("Garden", "scene2d", PAGE)
                 .Add(CameraNode(PAGE + 1))
                 .Add(B::Node("Flag", FLAG).Component("mesh", B::QuadLook("gold", {4, 4})))
                 .Add(B::Action("Popup", OPEN).Set("scene", MAZE).On("Complete", HIDE_FLAG))
                 .Add(B::Action("HideShow", HIDE_FLAG).Set("objects", List{FLAG})));
    // Cells are numbered row by row, row * 4 + column, so 4 to 7 are the four cells of row 1. An
    // entity's place is stored under its node id: the goal lies in cell 6, which is column 2 of
    // row 1.
    Table map{{"way", IntArray{4, 5, 6, 7}}, {"in", IntArray{4}}, {"out", IntArray{7}}, {GOAL, IntArray{6}}};
    // Inside the popup the solve action starts by itself and listens to the goal. When the hero
    // comes in, the action hides the goal, which the test checks separately from the win.
    book.Add(B::Scene("Maze", "popup", MAZE)
                 .Set("popup", "maze")
                 .Set("image", "walls")
                 .Set("columns", 4)
                 .Set("rows", 3)
                 .Set("map", map)
                 .Add(CameraNode(MAZE + 1))
                 .Add(B::Node("Hero", HERO_NODE)
                          .At({0, 0, -2})
                          .Component("mesh", B::QuadLook("hero", {3, 3}))
                          .Component("maze_component", Table{{"type", "hero"}}))
                 .Add(B::Node("Goal", GOAL)
                          .At({0, 0, -1})
                          .Component("mesh", B::QuadLook("gold", {3, 3}))
                          .Component("maze_component", Table{{"type", "solve"}}))
                 .Add(B::Action("MazeOnSolve", SOLVED).AutoStart().Object(GOAL).On("In", HIDE_GOAL))
                 .Add(B::Action("HideShow", HIDE_GOAL).Set("objects", List{GOAL})));
    // Each picture has one flat colour, so that counting pixels of a colour tells what is on the
    // screen.
    book.AddPicture("walls", B::Picture(32, 32, WALLS))
        .AddPicture("hero", B::Picture(8, 8, HERO))
        .AddPicture("gold", B::Picture(8, 8, GOLD));
    return book;
}

class MazePopupTest : public BookPlayerTest {
public:
    // Builds the popup's objects in place of a finished layout. The canvas, window and maze
    // references must be set before the boards are built from them, and the player gets the canvas
    // last. The layer starts inactive, so a board that is active later was switched on by opening
    // the popup.
    MazePopupTest() {
        SceneObject& object = player->Object().AddChild("PopupCanvas");
        auto& popupCanvas = object.AddComponent<PopupCanvas>();
        SceneObject& layer = object.AddChild("Popup");
        popupCanvas.canvas = layer.AddComponent<Ui::Canvas>();
        layer.SetActive(false);
        popupCanvas.window =
            layer.AddChild("Window").AddComponent<Ui::RectTransform>().Place({0.5f, 0.5f}, {}, {1800, 1300});
        SceneObject& board = popupCanvas.window->Object().AddChild("Maze");
        board.AddComponent<Ui::RectTransform>().SetPivot({0.5f, 0.5f}).Stretch();
        popupCanvas.maze = board;
        Popups::BuildGameBoards(popupCanvas);
        player->popupCanvas = popupCanvas;
    }

    Popups::Maze::Maze& Board() { return *player->popupCanvas->maze->GetComponent<Popups::Maze::Maze>(); }
    Node& NodeById(int id) { return *player->project->FindNode(id); }

    /// Where the popup's camera shows the centre of a cell.
    Vec2 CellOnScreen(float column, float row) {
        Node& hero = NodeById(HERO_NODE);
        const ::Camera& camera = *hero.scene->sceneCamera->renderCamera;
        // The maze gives a position local to the hero's parent. It has to go through that parent's
        // transform to reach the world before the popup's camera can turn it into a screen point.
        const Vec3 local = Board().MazeToWorldPosition(column, row);
        return Vec2(camera.WorldToScreenPoint(hero.Object().Parent()->TransformPoint(local)));
    }

    // Starts the page's popup action directly by its id, with no touch on the page, and then lets
    // frames run for a second so that the popup is open before the test looks at it.
    void OpenMaze() {
        for (const auto& action : player->GetCurrentScene()->allSceneActions) {
            if (action->id == OPEN) action->Start();
        }
        Settle();
        Run(1s);
    }
};

TEST_F(MazePopupTest, TheChildDragsTheHeroPastTheGoalToTheWayOutAndThePageHearsOfIt) {
    ASSERT_EQ(Open(Write(MazeBook())), std::nullopt);
    OpenMaze();
    ASSERT_TRUE(player->GetCurrentPopup());
    ASSERT_TRUE(Board().Object().ActiveInHierarchy());
    auto& hero = *NodeById(HERO_NODE).mazeComponent;
    EXPECT_EQ(Vec2(hero.column, hero.row), Vec2(0, 1)) << "at its way in";
    EXPECT_EQ(Vec2(NodeById(GOAL).mazeComponent->column, NodeById(GOAL).mazeComponent->row), Vec2(2, 1));
    // More than half of a 320 x 240 screen, that is over 38400 pixels, must have the colour of the
    // walls.
    EXPECT_GT(CountPixels(WALLS), 320 * 240 / 2) << "the picture fills the popup window";
    EXPECT_GT(CountPixels(HERO), 0) << "the hero walks over the picture";

    // The press lands on the hero's own cell and is held for half a second, time enough for the
    // hero to grow as a sign that it was picked up.
    Press(CellOnScreen(0, 1));
    Run(0.5s);
    EXPECT_GT(hero.Object().LocalScale().x, 1.2f) << "picked up";
    MoveTo(CellOnScreen(3, 1), 10);
    // The finger stays down while the hero walks after it. The popup closes by itself on the win,
    // so its absence is the condition to wait for; the release comes only afterwards.
    ASSERT_TRUE(RunUntil([&] { return !player->GetCurrentPopup(); }, 10s)) << "the maze was not won";
    Release();
    Settle();
    // The nodes are still found in the project after their popup has closed, so their visibility
    // can be read here.
    EXPECT_FALSE(NodeById(GOAL).visible) << "the goal's action heard the hero reach it";
    EXPECT_FALSE(NodeById(FLAG).visible) << "the win completed the page's popup action";
    EXPECT_FALSE(Board().Object().ActiveInHierarchy()) << "the board goes with its popup";
}

}  // namespace
