/*
 * Assembles a book of games: a menu of tiles, five rooms, the popups with the games, and the
 * buttons laid over the pages. Small builders return nodes, actions and scenes, and GamesBook
 * joins them and then adds pictures and sounds. Nothing holds a pointer to anything else: nodes
 * and actions find each other by integer id, and pictures and sounds by key, so an id or key
 * changed in one function must change wherever it is used. Behaviour runs as chains of events, in
 * which an action's `On` names the action to start or stop next. In four of the rooms, a tap opens
 * a game and winning it comes back as "Complete", which plays a cheer.
 */
#include "builder/library/games_book.h"

#include <algorithm>

#include "builder/art/emoji.h"
#include "builder/library/games_book_art.h"
#include "builder/library/games_book_sounds.h"

namespace BookBuilder {
namespace {

using namespace GamesBookIds;

// A landscape page at the camera's usual zoom: half the view is 14.5 units high. The pictures are wide enough for
// the widest screen, and what matters keeps within a 4:3 view.
constexpr float PAGE_HEIGHT = 29.0f, SAFE_WIDTH = PAGE_HEIGHT * 4 / 3;
constexpr Vec2 PAGE_SIZE{PAGE_HEIGHT * GamesArt::PAGE_ASPECT, PAGE_HEIGHT}, BUTTON_SIZE{4, 4};
// These come to 16.33 and 11.5, the centre of a button in the top right corner one unit inside a
// 4:3 view. Callers negate them for the other corners.
constexpr float BUTTON_X = SAFE_WIDTH / 2 - 3, BUTTON_Y = PAGE_HEIGHT / 2 - 3;
constexpr Color32 BEHIND{250, 236, 214, 255};
/// The colouring page's pots of paint.
constexpr Color32 PAINTS[] = {{236, 98, 92, 255},   {250, 160, 80, 255},  {255, 214, 80, 255},
                              {120, 196, 100, 255}, {100, 160, 230, 255}, {170, 130, 220, 255}};

/// Ids of a page's own nodes and actions, from its scene id.
constexpr int CAMERA = 1, BACKGROUND = 2, OPENER_TAP = 20, OPENER_POPUP = 21, CHEER = 22;

Node CameraNode(int id, Color32 background = BEHIND) {
    return Node("Camera", id).At({0, 0, -10}).Component("camera", Camera(background));
}

// The usual way to put a picture on a page: `key` is the picture's resource key and `size` is in
// page units, so a size of another shape than the picture stretches it.
Node Shown(const std::string& name, int id, Vec3 at, Vec2 size, const std::string& key) {
    return Node(name, id).At(at).Component("mesh", QuadLook(key, size));
}

Node HudButton(int id, const std::string& uiType, Vec2 at, const std::string& look) {
    // The high render order draws the button over the page's own pictures. `look` stands for two
    // pictures, such as "close" and "close-pressed".
    return Node(uiType, id)
        .At({at.x, at.y, -1})
        .RenderOrder(10)
        .Component("button", Button(uiType, look, look + "-pressed", BUTTON_SIZE));
}

/// A tap on `node` bounces it and plays the tap sound; `then` is started with the tap.
Action Tapped(int id, int node, int then) {
    // The action starts with the scene and then waits for taps. `id` is its own id and `node` the
    // picture it watches; mixing the two up would leave the tap without an effect.
    return Action("TapTween", id)
        .Set("objects", List{node})
        .AutoStart()
        .Set("animate", true)
        .Set("audio", Table{{"key", "tap"}})
        .On("Start", then);
}

/// A room: its background, and `opener`, a picture whose tap opens the game `popup` and cheers when it is won.
Scene Room(const std::string& name, int id, const std::string& background, Node opener, int popup) {
    // The id is read before `opener` is moved into the scene, because the tap action further down
    // still needs it.
    const int node = opener.Id();
    // Takes the offsets 1, 2 and 20 to 22 from `id`. Callers that add more to a room number their
    // actions from 30, and may start the cheer at `id` + CHEER themselves, as the pond puzzle
    // does.
    return Scene(name, "scene2d", id)
        .Set("transition", "screen_flip")
        .Add(CameraNode(id + CAMERA))
        .Add(Shown("Background", id + BACKGROUND, {0, 0, 0}, PAGE_SIZE, background))
        .Add(std::move(opener))
        .Add(Tapped(id + OPENER_TAP, node, id + OPENER_POPUP))
        .Add(Action("Popup", id + OPENER_POPUP).Set("scene", popup).On("Complete", id + CHEER))
        .Add(Action("Audio", id + CHEER).Set("audio", Table{{"key", "cheer"}}));
}

/// A game's popup: its camera and close button; the game's own keys are set by the caller.
Scene GamePopup(const std::string& name, int id, const std::string& kind) {
    // The close button sits one unit further out than the page buttons: its centre at 17.33 and
    // 12.5 puts its edges exactly on those of the 4:3 view, 19.33 and 14.5.
    return Scene(name, "popup", id)
        .Set("popup", kind)
        .Add(CameraNode(id + CAMERA, {255, 250, 240, 255}))
        .Add(HudButton(id + CLOSE, "POPUP_CLOSE", {BUTTON_X + 1, BUTTON_Y + 1}, "close"));
}

/// A quarter turn of the pairs room's ball, rolled in a quarter of a second; seen from the front, a turn about z
/// with a positive angle goes anticlockwise.
Action Roll(int id, bool anticlockwise) {
    constexpr float QUARTER_TURN = 1.5707964f;
    // As an offset the angle is added to the ball's present rotation, so repeated rolls carry on
    // turning instead of returning to the same angle.
    return Action("Transform", id)
        .Set("objects", List{BALL})
        .Set("transform_type", "rotation")
        .Set("is_offset", true)
        .Set("target_vector", Vec3(0, 0, anticlockwise ? QUARTER_TURN : -QUARTER_TURN))
        .Time(0.25f);
}

Scene Hud() {
    // Rooms add no buttons for turning pages; those live here once. Previous and next sit at the
    // bottom corners, home at the top left.
    return Scene("Buttons", "hud", HUD)
        .Add(CameraNode(HUD + CAMERA))
        .Add(HudButton(PREVIOUS, "PREV", {-BUTTON_X, -BUTTON_Y}, "previous"))
        .Add(HudButton(NEXT, "NEXT", {BUTTON_X, -BUTTON_Y}, "next"))
        .Add(HudButton(HOME, "MAIN_MENU", {-BUTTON_X, BUTTON_Y}, "home"));
}

/// As the menu opens its title pops up from small, a little too big at first, with a pop to be heard.
Action TitlePop() {
    // Width and height scale together, and depth stays at 1.
    const auto key = [](float time, float size) { return Table{{"time", time}, {"value", Vec3(size, size, 1)}}; };
    // The object is the "Title" node that Menu adds under the same id. It grows from 0.2 to 1.12
    // of its size in 0.35 seconds and settles at 1 by 0.6, the animation's whole duration.
    const Table title{{"object", MENU + 3},
                      {"properties", List{Table{{"name", "scale"},
                                                {"points", List{key(0, 0.2f), key(0.35f, 1.12f), key(0.6f, 1)}}}}}};
    // A trigger track moves nothing; it raises an event called "Pop" at 0.35 seconds, when the
    // title is largest. The name must equal the one given to `On` below.
    const Table pop{{"trigger", true},
                    {"properties", List{Table{{"name", "Pop"}, {"points", List{Table{{"time", 0.35f}}}}}}}};
    return Action("Animator", MENU + 4)
        .AutoStart()
        .Set("duration", 0.6f)
        .Set("speed", 1.0f)
        .Set("data", List{title, pop})
        .On("Pop", MENU + 5);
}

Scene Menu(const std::string& webPage) {
    // TILES and ROOMS run in parallel: entry i of one belongs to entry i of the other. A tile's
    // name also makes its picture's key, "tile-puzzle" for the first.
    static const char* const TILES[] = {"puzzle", "pairs", "maze", "pipes", "colouring"};
    constexpr int ROOMS[] = {PUZZLES, PAIRS, MAZE, PIPES, COLOURING};
    Scene menu("Menu", "mainmenu", MENU);
    // The "Scenario" list repeats the order of ROOMS, so a room added to the menu has to be added
    // in both. The web link is a chain too: the tap on the globe starts the Url action, whose
    // "Start" plays the tap sound.
    menu.Add(CameraNode(MENU + CAMERA))
        .Add(Shown("Background", MENU + BACKGROUND, {0, 0, 0}, PAGE_SIZE, "menu"))
        .Add(HudButton(EXIT, "EXIT", {-BUTTON_X, BUTTON_Y}, "exit"))
        .Add(Shown("Title", MENU + 3, {0, 4.5f, -1}, {20, 4}, "title"))
        .Add(TitlePop())
        .Add(Action("Audio", MENU + 5).Set("audio", Table{{"key", "tap"}}))
        // The rooms are the pages that the arrows turn through, however the child came in.
        .Add(Action("Scenario", MENU + 7).AutoStart().Set("objects", List{PUZZLES, PAIRS, MAZE, PIPES, COLOURING}))
        // The book's web page, for grown-ups: the application asks them first.
        .Add(Shown("Web page", WEB_LINK, {BUTTON_X, BUTTON_Y, -1}, BUTTON_SIZE, "globe"))
        .Add(Action("Url", WEB_LINK + 1).AutoStart().Object(WEB_LINK).Set("url", webPage).On("Start", WEB_LINK + 2))
        .Add(Action("Audio", WEB_LINK + 2).Set("audio", Table{{"key", "tap"}}));
    // The bound is the length of TILES and ROOMS and has to change with them.
    for (int i = 0; i < 5; ++i) {
        const int tile = FIRST_TILE + i;
        // Tiles stand 7 units apart and are 6.2 wide, which leaves gaps of 0.8; the outer ones end
        // at 17.1, inside the 4:3 view. A tile's tap action lies 20 ids above it and its scene
        // change 40 above, so the three ranges stay apart for up to twenty tiles.
        menu.Add(Shown(TILES[i], tile, {(i - 2) * 7.0f, -1, -1}, {6.2f, 6.2f}, std::string("tile-") + TILES[i]))
            .Add(Tapped(tile + 20, tile, tile + 40))
            .Add(Action("ChangeScene", tile + 40).Set("scene", ROOMS[i]));
    }
    return menu;
}

Scene Colouring() {
    struct Part {
        const char* shape;
        Vec3 at;
        Vec2 size;
    };
    // Back to front: each part lies over the one before.
    static const Part PARTS[] = {
        {"cloud", {-11, 8.5f, -1}, {7, 4.4f}},
        {"sun", {11, 8, -1}, {6, 6}},
        {"trunk", {10, -3.5f, -1}, {2, 5}},
        {"crown", {10, 0.8f, -1.1f}, {8.5f, 7.4f}},
        {"wall", {-3, -3.5f, -1}, {11, 8.25f}},
        {"roof", {-3, 3, -1.1f}, {13, 6.8f}},
        {"door", {-3, -5.2f, -1.2f}, {2.6f, 4.3f}},
        {"window", {-6.5f, -2.5f, -1.2f}, {2.5f, 2.5f}},
        {"window", {0.5f, -2.5f, -1.2f}, {2.5f, 2.5f}},
    };
    // This page is not made by Room, as it has no game to open; it sets the same transition
    // itself.
    Scene page("Colouring", "scene2d", COLOURING);
    page.Set("transition", "screen_flip")
        .Add(CameraNode(COLOURING + CAMERA))
        .Add(Shown("Background", COLOURING + BACKGROUND, {0, 0, 0}, PAGE_SIZE, "colouring-room"))
        .Add(Shown("Paper", COLOURING + 3, {0, 1.5f, -0.5f}, {34, 20}, "paper"));
    List shapes;
    // Parts get their ids by position and not by name, since "window" comes twice. Both windows
    // show the same picture but are separate nodes, so each can have its own colour.
    for (int i = 0; i < static_cast<int>(std::size(PARTS)); ++i) {
        const Part& part = PARTS[i];
        page.Add(Shown(part.shape, FIRST_SHAPE + i, part.at, part.size, std::string("colour-") + part.shape));
        shapes.Add(FIRST_SHAPE + i);
    }
    // One action covers all the shapes, and so comes after the loop that gathers their ids. The
    // pots start "ChooseColor" actions of their own; no event here links the two.
    page.Add(Action("SetColor", COLOURING + 30).AutoStart().Set("objects", shapes));
    // Six pots 4.2 units apart centre on the page, from x -10.5 to 10.5. Pot i shows the picture
    // "pot-i" that AddPictures paints with the same entry of PAINTS. Tap actions lie 10 ids above
    // the pots and colour actions 20 above, so the ranges would meet at an eleventh pot.
    for (int i = 0; i < static_cast<int>(std::size(PAINTS)); ++i) {
        const int pot = FIRST_POT + i;
        page.Add(Shown("Paint", pot, {(i - 2.5f) * 4.2f, -11, -1}, {3.6f, 3.6f}, "pot-" + std::to_string(i)))
            .Add(Tapped(pot + 10, pot, pot + 20))
            .Add(Action("ChooseColor", pot + 20).Set("color", PAINTS[i]));
    }
    // The broom sweeps the paint away: the page starts again, all white.
    page.Add(Shown("Broom", BROOM, {15.5f, 9.5f, -1}, {3.4f, 3.4f}, "broom"))
        .Add(Tapped(BROOM + 1, BROOM, BROOM + 2))
        .Add(Action("RestartScene", BROOM + 2));
    return page;
}

// Turns the maze's drawing into lists of cell indices: the open cells, the way in and out, and the
// cell of each thing in the maze. Things are keyed by the id of their node in MazeGame, which is
// how a node gets its cell.
Table MazeMap() {
    const std::vector<std::string>& rows = GamesBookMaze();
    // The first row sets the width for all, so the rows must be equally long.
    const int count = static_cast<int>(rows.size()), columns = static_cast<int>(rows.front().size());
    IntArray way, in, out, cheese, key, door;
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < columns; ++column) {
            const char cell = rows[row][column];
            // Walls go in no list; a cell missing from "way" is a wall.
            if (cell == '#') continue;
            // The map counts its rows from the bottom.
            const int index = (count - 1 - row) * columns + column;
            // Marked cells count as open too, so the door's cell is part of the way and the door's
            // collision is what bars it. In the maze of 8 by 6, the "I" at the top left becomes (6
            // - 1 - 0) * 8 + 0 = 40, and the "O" at the bottom right becomes 7.
            way.Add(index);
            if (cell == 'I') in.Add(index);
            if (cell == 'O') out.Add(index);
            if (cell == 'C') cheese.Add(index);
            if (cell == 'K') key.Add(index);
            if (cell == 'D') door.Add(index);
        }
    }
    return Table{{"way", way}, {"in", in}, {"out", out}, {MAZE_GAME + 11, cheese}, {MAZE_KEY, key}, {MAZE_DOOR, door}};
}

Scene MazeGame() {
    const auto& rows = GamesBookMaze();
    // Size and map come from the same rows that AddPictures draws the picture from, so the three
    // agree. The key's "In" event does three things: it stops the action that keeps the door shut,
    // plays the unlocking sound and hides key and door. At the end the fanfare's "Complete" goes
    // to PopupComplete, so the popup waits for the sound.
    return GamePopup("Maze", MAZE_GAME, "maze")
        .Set("image", "maze")
        .Set("columns", static_cast<int>(rows.front().size()))
        .Set("rows", static_cast<int>(rows.size()))
        .Set("map", MazeMap())
        .Add(Node("Mouse", MOUSE)
                 .At({0, 0, -2})
                 .Component("mesh", QuadLook("mouse", {4.6f, 4.6f}))
                 .Component("maze_component", Table{{"type", "hero"}}))
        .Add(Node("Cheese", MAZE_GAME + 11)
                 .At({0, 0, -1})
                 .Component("mesh", QuadLook("cheese", {4, 4}))
                 .Component("maze_component", Table{{"type", "solve"}, {"is_trigger", true}}))
        .Add(Action("MazeOnSolve", MAZE_GAME + 20).AutoStart().Object(MAZE_GAME + 11).On("In", MAZE_GAME + 21))
        .Add(Action("Audio", MAZE_GAME + 21).Set("audio", Table{{"key", "munch"}}))
        // The door stands shut across the way out until the mouse runs over the key, which unlocks it.
        .Add(Node("Key", MAZE_KEY)
                 .At({0, 0, -1})
                 .Component("mesh", QuadLook("key", {3.6f, 3.6f}))
                 .Component("maze_component", Table{{"type", "collision"}, {"is_trigger", true}}))
        .Add(Node("Door", MAZE_DOOR)
                 .At({0, 0, -1})
                 .Component("mesh", QuadLook("door", {4.4f, 4.4f}))
                 .Component("maze_component", Table{{"type", "collision"}}))
        .Add(Action("MazeToggleCollision", MAZE_GAME + 22).AutoStart().Object(MAZE_DOOR))
        .Add(Action("MazeOnCollision", MAZE_GAME + 23)
                 .AutoStart()
                 .Object(MAZE_KEY)
                 .On("In", MAZE_GAME + 22, "Stop")
                 .On("In", MAZE_GAME + 24)
                 .On("In", MAZE_GAME + 25))
        .Add(Action("Audio", MAZE_GAME + 24).Set("audio", Table{{"key", "unlock"}}))
        .Add(Action("HideShow", MAZE_GAME + 25)
                 .Set("objects", List{MAZE_KEY, MAZE_DOOR})
                 .Set("action_type", "hide")
                 .Time(0.3f))
        // At the way out a fanfare plays before the popup closes as finished.
        .Add(Action("MazeOnComplete", MAZE_GAME + 26).On("Complete", FANFARE))
        .Add(
            Action("Audio", FANFARE).Set("audio", Table{{"key", "fanfare"}}).On("Complete", MAZE_GAME + 28, "Complete"))
        .Add(Action("PopupComplete", MAZE_GAME + 28));
}

/// The pipe's way across its grid of 4 by 3, from the tap at the top left to the flower at the bottom right.
const std::vector<IntVec2> PIPE_PATH = {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {3, 0}};
// Cells of PIPE_PATH are column and row, with row 0 at the bottom, and must lie inside this grid;
// the tap at (0, 2) is in the top row.
constexpr int PIPE_COLUMNS = 4, PIPE_ROWS = 3;

// Lists the cells the pipe does not cross, counted from 1 along each row from the bottom up,
// unlike the maze's indices, which start at 0. For the path above these are 1, 2, 3, 5, 11 and 12.
IntArray DryCells() {
    IntArray dry;
    for (int row = 0; row < PIPE_ROWS; ++row) {
        for (int column = 0; column < PIPE_COLUMNS; ++column) {
            if (std::ranges::find(PIPE_PATH, IntVec2(column, row)) == PIPE_PATH.end()) {
                dry.Add(row * PIPE_COLUMNS + column + 1);
            }
        }
    }
    return dry;
}

Scene PipeGame() {
    // A width of 1024 over four columns and a height of 768 over three rows give square cells of
    // 256. CustomComplete takes the win first, so the gulp is heard before PopupComplete ends the
    // game.
    return GamePopup("Pipes", PIPE_GAME, "pipe")
        .Set("image", "pipes")
        .Set("columns", PIPE_COLUMNS)
        .Set("rows", PIPE_ROWS)
        .Set("width", 1024)
        .Set("height", 768)
        .Set("empty_cells", DryCells())
        .Set("match_audio", "match")
        .Set("rotation_audio", "turn")
        .Set("victory_audio", "cheer")
        // Once the water runs through, the flower drinks it up before the game closes.
        .Add(Action("CustomComplete", PIPE_GAME + 20).AutoStart().On("Complete", GULP))
        .Add(Action("Audio", GULP).Set("audio", Table{{"key", "gulp"}}).On("Complete", PIPE_GAME + 22, "Complete"))
        .Add(Action("PopupComplete", PIPE_GAME + 22));
}

void AddGames(Book& book) {
    const Table sounds{{"pick_audio", "pick"}, {"match_audio", "match"}, {"rotation_audio", "turn"}};
    // Copies the shared sounds into a jigsaw's scene. The scene is taken by value and handed back,
    // so a temporary can go in and more keys can be set on the result.
    const auto withSounds = [&](Scene scene) {
        for (const Table::Entry& entry : sounds) scene.Set(std::string(entry.key.Text()), entry.value);
        return scene;
    };
    // Each jigsaw's pieces fit into one atlas, as "jigsaw_atlas_count" says: the meadow has 12
    // pieces where 16 fit, the pond 6 where 9 fit. A finer cut may need more, and then the count
    // must follow.
    book.Add(withSounds(GamePopup("Meadow jigsaw", PANEL_JIGSAW, "jigsaw"))
                 .Set("jigsaw_type", "meadow")
                 .Set("jigsaw_atlas_count", 1)
                 .Set("image", "meadow"));
    book.Add(withSounds(GamePopup("Pond jigsaw", AROUND_JIGSAW, "jigsaw"))
                 .Set("jigsaw_type", "pond")
                 .Set("jigsaw_atlas_count", 1)
                 .Set("image", "pond")
                 .Set("place_around", true)
                 .Set("background_mode", "white"));
    // Each face is named once here. The key "card-" and the face must match the pictures that
    // AddPictures makes from the same list.
    List cards;
    for (const std::string& face : GamesArt::CARD_FACES) cards.Add(Table{{"image", "card-" + face}});
    book.Add(GamePopup("Pairs", MEMORY, "match_game")
                 .Set("columns", 4)
                 .Set("rows", 3)
                 .Set("card_backside", "card-back")
                 .Set("win_condition", "all")
                 .Set("cards", cards)
                 .Set("match_audio", "match")
                 .Set("rotation_audio", "turn")
                 .Set("victory_audio", "cheer"));
    book.Add(MazeGame());
    book.Add(PipeGame());
    // The last argument is the seed for the way the edges bulge. It is fixed, so the same cut
    // comes out at every build; another seed gives other piece shapes.
    book.AddJigsaw("meadow", CutJigsaw(4, 3, 7)).AddJigsaw("pond", CutJigsaw(3, 2, 3));
}

void AddPictures(Book& book) {
    using namespace GamesArt;
    // Both are drawn once and used twice, as the jigsaw's picture and inside the frame that hangs
    // in the puzzle room.
    const BookBuilder::Picture meadow = Meadow(), pond = Pond();
    // The rooms share one drawing in different colours. `GamesArt::Room` is written in full
    // because Room in this file builds a scene.
    book.AddPicture("menu", MenuRoom())
        .AddPicture("puzzle-room", GamesArt::Room({250, 214, 170, 255}))
        .AddPicture("pairs-room", GamesArt::Room({214, 200, 245, 255}))
        .AddPicture("maze-room", GamesArt::Room({200, 232, 190, 255}))
        .AddPicture("pipes-room", GamesArt::Room({196, 224, 246, 255}))
        .AddPicture("colouring-room", GamesArt::Room({250, 206, 214, 255}))
        .AddPicture("meadow", meadow)
        .AddPicture("pond", pond)
        .AddPicture("meadow-frame", Frame(meadow))
        .AddPicture("pond-frame", Frame(pond))
        .AddPicture("card-back", CardBack())
        .AddPicture("card-fan", CardFan())
        .AddPicture("maze", Maze(GamesBookMaze()))
        .AddPicture("mouse", Mouse())
        .AddPicture("cheese", Cheese())
        .AddPicture("key", Emoji("key", 128))
        .AddPicture("door", Emoji("door", 128))
        .AddPicture("globe", Emoji("globe-with-meridians", 128))
        .AddPicture("broom", Emoji("broom", 128))
        .AddPicture("basket", Emoji("basket", 128))
        .AddPicture("ball", Emoji("soccer-ball", 128))
        .AddPicture("pipes", Pipes(PIPE_COLUMNS, PIPE_ROWS, PIPE_PATH))
        .AddPicture("can", WateringCan())
        .AddPicture("paper", Paper());
    for (const std::string& face : CARD_FACES) book.AddPicture("card-" + face, CardFace(face));
    // Eight pictures serve the nine parts of the colouring page, as the two windows share one. The
    // names must match the shapes listed in Colouring.
    for (const char* shape : {"cloud", "sun", "trunk", "crown", "wall", "roof", "door", "window"}) {
        book.AddPicture(std::string("colour-") + shape, ColouringPart(shape));
    }
    for (int i = 0; i < static_cast<int>(std::size(PAINTS)); ++i) {
        book.AddPicture("pot-" + std::to_string(i), PaintPot(PAINTS[i]));
    }
    // The same names as TILES in Menu, which builds its keys in the same way.
    for (const char* tile : {"puzzle", "pairs", "maze", "pipes", "colouring"}) {
        book.AddPicture(std::string("tile-") + tile, MenuTile(tile));
    }
    // Draws each button twice, under the plain key and with "-pressed", the pair of names that
    // HudButton asks for.
    for (const bool pressed : {false, true}) {
        const std::string suffix = pressed ? "-pressed" : "";
        book.AddPicture("previous" + suffix, ArrowButton(false, pressed))
            .AddPicture("next" + suffix, ArrowButton(true, pressed))
            .AddPicture("home" + suffix, HomeButton(pressed))
            .AddPicture("close" + suffix, CloseButton(pressed))
            .AddPicture("exit" + suffix, ExitButton(pressed));
    }
}

}  // namespace

// The maze as text, top row first: "#" is wall, "." open floor, "I" the way in, "O" the way out,
// and "C", "K" and "D" the cheese, the key and the door. From "I" the way leads past the cheese,
// then the key, then the door, with no way round any of them; a new layout must keep the key on
// the near side of the door, or the game cannot be finished.
const std::vector<std::string>& GamesBookMaze() {
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<std::string> ROWS = {
        "I..#....",  //
        "##.#.##.",  //
        "...#K.#D",  //
        ".###.##.",  //
        "...C.#..",  //
        "#####..O",  //
    };
    return ROWS;
}

Book GamesBook(const GamesEdition& edition) {
    Book book(edition.uuid);
    book.Set("name", edition.name).Set("locales", List{edition.locale});
    book.Add(Hud()).Add(Menu(edition.webPage));
    // The title is drawn from the edition's name, so it is added here and not in AddPictures,
    // which does not know the edition.
    book.AddPicture("title", GamesArt::Title(edition.name));
    // Room wires up one opener, the meadow. The pond gets its own tap and popup actions at 30 and
    // 31, and winning it starts the same cheer.
    book.Add(Room("Puzzles", PUZZLES, "puzzle-room",
                  Shown("Meadow", BIG_FRAME, {-8, 1, -1}, {15, 11.7f}, "meadow-frame"), PANEL_JIGSAW)
                 .Add(Shown("Pond", SMALL_FRAME, {9.5f, 1.5f, -1}, {11, 8.6f}, "pond-frame"))
                 .Add(Tapped(PUZZLES + 30, SMALL_FRAME, PUZZLES + 31))
                 .Add(Action("Popup", PUZZLES + 31).Set("scene", AROUND_JIGSAW).On("Complete", PUZZLES + CHEER)));
    // Each "OnDrag" starts CheckDirection, which tells left from right. The opposite roll is
    // stopped before the new one starts, so that two quarter turns do not pull the ball both ways.
    // Carried to the left, the ball turns anticlockwise, as a ball rolling that way does. Touching
    // the basket is a separate chain: "Enter" swells the basket to 1.15 of its size, and
    // "ping_pong" brings it back.
    book.Add(Room("Pairs", PAIRS, "pairs-room", Shown("Cards", CARDS, {0, 0, -1}, {13, 10.2f}, "card-fan"), MEMORY)
                 .Add(Shown("Basket", BASKET, {BASKET_AT.x, BASKET_AT.y, -1}, {6, 6}, "basket"))
                 .Add(Shown("Ball", BALL, {-12, -7, -1}, {4, 4}, "ball").RenderOrder(2))
                 .Add(Action("Drag", PAIRS + 30)
                          .AutoStart()
                          .Set("objects", List{BALL})
                          .Set("target_vector", Vec3(BASKET_AT.x, BASKET_AT.y + 0.5f, -1))
                          .Set("min_distance", 6.0f)
                          .On("OnDrag", PAIRS + 31))
                 // The ball rolls the way it is carried, and the basket bounces to welcome it over the rim.
                 .Add(Action("CheckDirection", PAIRS + 31)
                          .Object(BALL)
                          .On("Left", PAIRS + 33, "Stop")
                          .On("Left", PAIRS + 32)
                          .On("Right", PAIRS + 32, "Stop")
                          .On("Right", PAIRS + 33))
                 .Add(Roll(PAIRS + 32, true))
                 .Add(Roll(PAIRS + 33, false))
                 .Add(Action("Intersection", PAIRS + 34)
                          .AutoStart()
                          .Object(BALL)
                          .Set("objects", List{BASKET})
                          .On("Enter", PAIRS + 35))
                 .Add(Action("Transform", PAIRS + 35)
                          .Set("objects", List{BASKET})
                          .Set("transform_type", "scale")
                          .Set("target_vector", Vec3(1.15f, 1.15f, 1))
                          .Set("ping_pong", true)
                          .Set("ease_type", "easeOut")
                          .Set("ease_function", "Quad")
                          .Time(0.3f)));
    // A tap zone is 10 units a side at scale 1; the maze room's floor is the lowest three tenths of the page.
    constexpr float FLOOR = PAGE_HEIGHT * 0.3f;
    // The floor is 8.7 units high and centred at -10.15, so it spans from the page's bottom at
    // -14.5 up to -5.8. Its scale is a tenth of its size, 0.87 in height, because a zone measures
    // 10 units at scale 1. At z -0.5 it lies behind the mouse and the cheese. The Influence
    // action's "Update" starts the Transform, which names the mouse but sets no target of its own.
    book.Add(Room("Maze", MAZE, "maze-room", Shown("Mouse", MOUSE_HOLE, {-4, -2, -1}, {7, 7}, "mouse"), MAZE_GAME)
                 .Add(Shown("Cheese", MAZE + 6, {6, -4, -1}, {5, 5}, "cheese"))
                 // A tap on the floor sends the mouse scurrying there.
                 .Add(Node("Floor", MAZE + 7)
                          .At({0, (FLOOR - PAGE_HEIGHT) / 2, -0.5f})
                          .Scale({PAGE_SIZE.x / 10, FLOOR / 10, 1})
                          .Component("tapzone", Table::New()))
                 .Add(Action("Influence", MAZE + 30)
                          .AutoStart()
                          .Object(MAZE + 7)
                          .Set("influence_type", "move")
                          .Set("max_velocity", 9.0f)
                          .On("Update", MAZE + 31))
                 .Add(Action("Transform", MAZE + 31)
                          .Set("objects", List{MOUSE_HOLE})
                          .Set("transform_type", "position")
                          .Set("is_local", false)));
    book.Add(Room("Pipes", PIPES, "pipes-room", Shown("Watering can", CAN, {0, -2, -1}, {12, 9.4f}, "can"), PIPE_GAME));
    book.Add(Colouring());
    // The popups may follow the rooms that open them, because a room names its popup by id alone.
    // Pictures and sounds are likewise found by key.
    AddGames(book);
    AddPictures(book);
    AddGamesSounds(book);
    return book;
}

}  // namespace BookBuilder
