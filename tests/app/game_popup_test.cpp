/*
 * Builds a book with one page and one popup scene, loads it into the player and drives the popup
 * for the tests that derive from this fixture. A test passes the result of GameBook to Open, then
 * puts its checks between ShowGame and CloseGame, which both wait for the player's loading flag to
 * clear. Actions are looked up on the current page, so Open has to come first. ToScreen and
 * CellOnScreen turn positions in a game into screen points that a test can press or sample.
 */
#include "game_popup_test.h"

#include <cstdlib>

#include "app/scenes/player_scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "player/actions/popup_actions.h"
#include "player/components/camera_component.h"
#include "player/hud/popup_canvas.h"
#include "player/minigames/maze/maze.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/pixels.h"

using namespace BookPlayer;
namespace B = BookBuilder;

namespace {

constexpr Color32 RED{220, 50, 40, 255}, GREEN{60, 170, 70, 255}, YELLOW{240, 210, 40, 255};

B::Node CameraNode(int id, Color32 background) {
    return B::Node("Camera", id).At({0, 0, -10}).Component("camera", B::Camera(background));
}

/// A picture whose quarters differ, so that a tile turned the wrong way shows.
B::Picture Quarters() {
    // Half of 256 by 192 is 128 by 96. Three quarters are painted, and the one starting at (128,
    // 96) keeps the SKY fill.
    return B::Picture(256, 192, GamePopupTest::SKY)
        .Rectangle({0, 0}, {128, 96}, RED)
        .Rectangle({128, 0}, {128, 96}, GREEN)
        .Rectangle({0, 96}, {128, 96}, YELLOW);
}

}  // namespace

// The base is constructed before the members, so the 800 by 600 engine is there when BuildPlayer
// runs.
GamePopupTest::GamePopupTest() : EngineTest({800, 600}), player(BuildPlayer(SceneObject::Create("Scene"))) {}

B::Book GamePopupTest::GameBook(const std::string& kind, const Table& settings) {
    B::Book book("game-" + kind);
    book.Add(B::Scene("Meadow", "scene2d", PAGE)
                 .Add(CameraNode(PAGE + 1, SKY))
                 .Add(B::Action("Popup", OPEN).Set("scene", GAME).On("Complete", HEARD))
                 .Add(B::Action("CustomComplete", HEARD)));
    B::Scene game("Game", "popup", GAME);
    game.Set("popup", kind).Add(CameraNode(GAME + 1, PAPER));
    // The entries become keys of the popup scene itself, such as columns 4 and rows 3 for a maze.
    for (const Table::Entry& entry : settings) game.Set(std::string(entry.key.Text()), entry.value);
    // A map in the settings refers to walkers by these ids. With 4 columns, {GOAL, {6}} puts the
    // goal at column 2, row 1, as 1 * 4 + 2 = 6. The solving chain also takes SOLVED + 1, id 215,
    // which has no constant of its own.
    if (kind == "maze") {
        game.Add(B::Node("Hero", HERO)
                     .At({0, 0, -2})
                     .Component("mesh", B::QuadLook("hero", {3, 3}))
                     .Component("maze_component", Table{{"type", "hero"}}))
            .Add(B::Node("Goal", GOAL)
                     .At({0, 0, -1})
                     .Component("mesh", B::QuadLook("gold", {3, 3}))
                     .Component("maze_component", Table{{"type", "solve"}}))
            .Add(B::Node("Enemy", ENEMY)
                     .At({0, 0, -1})
                     .Component("mesh", B::QuadLook("red", {3, 3}))
                     .Component("maze_component", Table{{"type", "enemy"}}))
            .Add(B::Node("Flag", FLAG).At({14, 10, -1}).Component("mesh", B::QuadLook("gold", {1, 1})))
            .Add(B::Action("MazeOnSolve", SOLVED).AutoStart().Object(GOAL).On("In", SOLVED + 1))
            .Add(B::Action("HideShow", SOLVED + 1).Set("objects", List{FLAG}));
    }
    // The scene is moved into the book, so all its nodes and actions must be added before this.
    book.Add(std::move(game));
    book.AddPicture("picture", Quarters())
        .AddPicture("back", B::Picture(64, 64, BACK))
        .AddPicture("red", B::Picture(64, 64, RED))
        .AddPicture("green", B::Picture(64, 64, GREEN))
        .AddPicture("yellow", B::Picture(64, 64, YELLOW))
        .AddPicture("walls", B::Picture(32, 32, WALLS))
        .AddPicture("hero", B::Picture(8, 8, HERO_COLOR))
        .AddPicture("gold", B::Picture(8, 8, GOLD));
    book.AddJigsaw("meadow", B::CutJigsaw(3, 2));
    return book;
}

void GamePopupTest::Open(const B::Book& book) {
    const std::string path = folder.Path("book");
    book.Write(path);
    bool opened = false;
    // Declared after `opened`, so it is destroyed before the flag that the callback captures by
    // reference.
    Tracked listener;
    player.Load("book", path, Bind(&listener, [&] { opened = true; }), nullptr, nullptr);
    // A failed assertion returns from this method only; the calling test carries on without the
    // counter below.
    ASSERT_TRUE(RunUntil([&] { return opened; })) << "the book did not open";
    Run(1s);
    // The action exists only once the page is loaded, so the counter is attached last.
    Action(OPEN).onComplete.Add(Bind(&player, [this](int) { ++completions; }));
}

void GamePopupTest::ShowGame() {
    Action(OPEN).Start();
    Settle();
    Run(1s);
    ASSERT_EQ(player.GetCurrentPopup(), player.project->FindElement(GAME));
}

void GamePopupTest::CloseGame() {
    player.HidePopup();
    Settle();
    Run(1s);
    ASSERT_FALSE(player.GetCurrentPopup());
    ASSERT_EQ(player.GetCurrentScene(), player.project->FindElement(PAGE));
}

void GamePopupTest::Settle() {
    ASSERT_TRUE(RunUntil([&] { return !player.loading; }));
}

// Searches the current page only, and throws for an id that is not there.
Actions::BaseAction& GamePopupTest::Action(int id) {
    for (const auto& action : player.GetCurrentScene()->allSceneActions) {
        if (action->id == id) return *action;
    }
    throw std::out_of_range("no such action");
}

bool GamePopupTest::Heard() {
    // The cast is to a reference, so an action of another type throws std::bad_cast.
    return dynamic_cast<Actions::CustomCompleteAction&>(Action(HEARD)).isActive;
}

// Without a canvas camera, world coordinates are taken as screen pixels and z is dropped.
Vec2 GamePopupTest::ToScreen(Vec3 world) {
    const Camera* camera = player.popupCanvas->canvas->GetCamera();
    return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

// Needs a loaded maze book, as other kinds have no hero. The maze gives the cell in the space of
// the hero's parent, which is turned into world space and then projected by the game scene's own
// camera, not the canvas's.
Vec2 GamePopupTest::CellOnScreen(float column, float row) {
    const Node& hero = *player.project->FindNode(HERO);
    const ::Camera& camera = *hero.scene->sceneCamera->renderCamera;
    const Vec3 local = player.popupCanvas->maze->GetComponent<Popups::Maze::Maze>()->MazeToWorldPosition(column, row);
    return Vec2(camera.WorldToScreenPoint(hero.Object().Parent()->TransformPoint(local)));
}

void GamePopupTest::Snapshot(const std::string& name) {
    if (const char* frames = std::getenv("GAME_FRAMES")) SaveFrame(std::string(frames) + "/" + name + ".png");
}
