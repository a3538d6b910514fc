/*
 * Plays jigsaws of six and twelve pieces with a simulated pointer and checks what the player does
 * when they are won or replaced. Each test calls Open, then OpenPuzzle, which starts an action of
 * the current page and waits for loading to end. One Jigsaw component serves both puzzles, so a
 * reference taken from Board stays usable after the other puzzle opens or the popup closes. Hold
 * leaves the pointer down, so a Release has to follow it, as in Carry.
 */
#include "app/scenes/player_scene.h"
#include "builder/book.h"
#include "engine/ui/canvas/canvas.h"
#include "player/actions/popup_actions.h"
#include "player/hud/popup_canvas.h"
#include "player/minigames/jigsaw/jigsaw.h"
#include "player/minigames/jigsaw/piece.h"
#include "player/player.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

// A jigsaw in a popup of a real book, in the player that the application builds: the page opens the popup, the child
// drags every piece onto its place, and the win closes the popup and carries on through the page's event graph.
namespace {

using namespace BookPlayer;
namespace B = BookBuilder;

// Each scene's camera takes the scene's id plus one, such as 201 for JIGSAW, so id + 1 must stay
// free.
constexpr int PAGE = 100, OPEN = 110, HEARD = 111, OPEN_WIDE = 112, JIGSAW = 200, WIDE = 300, HILL = 400;
constexpr Color32 MEADOW{110, 180, 90, 255}, SKY{150, 205, 240, 255}, PAPER{250, 240, 220, 255};

B::Node CameraNode(int id, Color32 background) {
    return B::Node("Camera", id).At({0, 0, -10}).Component("camera", B::Camera(background));
}

// `cut` names a jigsaw added to the book, while the picture is the same for both puzzles.
B::Scene Puzzle(int id, const std::string& cut) {
    return B::Scene("Puzzle " + cut, "popup", id)
        .Set("popup", "jigsaw")
        .Set("jigsaw_type", cut)
        .Set("jigsaw_atlas_count", 1)
        .Set("image", "meadow")
        .Add(CameraNode(id + 1, PAPER));
}

/// A page whose popup action, once complete, starts another action of the page.
B::Book MeadowBook() {
    B::Book book("meadow-jigsaw");
    book.Add(B::Scene("Meadow", "scene2d", PAGE)
                 .Add(CameraNode(PAGE + 1, SKY))
                 .Add(B::Action("Popup", OPEN).Set("scene", JIGSAW).On("Complete", HEARD))
                 .Add(B::Action("CustomComplete", HEARD))
                 .Add(B::Action("Popup", OPEN_WIDE).Set("scene", WIDE)));
    book.Add(Puzzle(JIGSAW, "meadow"));
    book.Add(Puzzle(WIDE, "wide"));
    // This is the page that NextPage reaches from Meadow, although two popup scenes were added in
    // between.
    book.Add(B::Scene("Hill", "scene2d", HILL).Add(CameraNode(HILL + 1, MEADOW)));
    book.AddPicture("meadow", B::Picture(256, 192, SKY).Rectangle({0, 0}, {256, 80}, MEADOW));
    // The cuts give 3 * 2 = 6 and 4 * 3 = 12 pieces, the counts that the tests expect.
    book.AddJigsaw("meadow", B::CutJigsaw(3, 2));
    book.AddJigsaw("wide", B::CutJigsaw(4, 3));
    return book;
}

class JigsawPopupTest : public EngineTest {
public:
    JigsawPopupTest() : EngineTest({1024, 768}), player(BuildPlayer(SceneObject::Create("Scene"))) {}

    void Open() {
        const std::string path = folder.Path("meadow");
        MeadowBook().Write(path);
        bool opened = false;
        // Destroyed before `opened`, which the callback captures by reference.
        Tracked listener;
        player.Load("meadow", path, Bind(&listener, [&] { opened = true; }), nullptr, nullptr);
        ASSERT_TRUE(RunUntil([&] { return opened; })) << "the book did not open";
        Run(1s);
    }

    Actions::BaseAction& Action(int id) {
        for (const auto& action : player.GetCurrentScene()->allSceneActions) {
            if (action->id == id) return *action;
        }
        throw std::out_of_range("no such action");
    }

    void Settle() {
        ASSERT_TRUE(RunUntil([&] { return !player.loading; }));
    }

    /// Starts a popup action of the page and runs until its puzzle is laid out.
    void OpenPuzzle(int action) {
        // The action is looked up on the page, so this also works while another puzzle is already
        // showing over it.
        Action(action).Start();
        Settle();
        Run(1s);
    }

    Popups::Jigsaw::Jigsaw& Board() { return *player.popupCanvas->jigsaw->GetComponent<Popups::Jigsaw::Jigsaw>(); }

    /// Where a point of the popup canvas's world is on the screen.
    Vec2 ToScreen(Vec3 world) {
        const Camera* camera = player.popupCanvas->canvas->GetCamera();
        return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
    }

    /// The box on the screen around an interface object's rectangle.
    Rect ScreenBox(const SceneObject& object) {
        // Two opposite corners are enough for the box. The const_cast only suits the parameter of
        // RectOf; nothing is changed through it here.
        const auto corners = Ui::RectOf(const_cast<SceneObject&>(object)).WorldCorners();
        return Rect::Between(ToScreen(corners[0]), ToScreen(corners[2]));
    }

    /// Takes a piece and holds it over its place.
    void Hold(Popups::Jigsaw::Piece& piece) {
        // Both ends of the drag are worked out before the press, because the piece's position
        // changes once it is dragged. The piece's x and y are its place in the board's local
        // space.
        const Vec2 from = ToScreen(piece.Object().Position());
        const Vec2 to = ToScreen(Board().board->Object().TransformPoint({piece.x, piece.y, 0}));
        Press(from);
        MoveTo(from + Vec2(0, 40), 3);
        MoveTo(to, 8);
    }

    // The half second after the release lets the drop play out before the next piece is taken.
    void Carry(Popups::Jigsaw::Piece& piece) {
        Hold(piece);
        Release();
        Run(0.5s);
    }

    TempFolder folder;
    Player& player;
};

TEST_F(JigsawPopupTest, WinningThePuzzleClosesThePopupAndCarriesOnThroughThePage) {
    Open();
    int completions = 0;
    Action(OPEN).onComplete.Add(Bind(&player, [&](int) { ++completions; }));
    // Looked up while the page is open and read again after the win, to see whether the event
    // graph reached it.
    const auto& heard = dynamic_cast<Actions::CustomCompleteAction&>(Action(HEARD));
    OpenPuzzle(OPEN);
    ASSERT_EQ(player.GetCurrentPopup(), player.project->FindElement(JIGSAW));

    Popups::Jigsaw::Jigsaw& board = Board();
    ASSERT_TRUE(board.Object().ActiveInHierarchy());
    ASSERT_EQ(board.pieces.size(), 6u);
    // The play area fills the popup window on one side, and fits in it on the other.
    const Rect window = ScreenBox(player.popupCanvas->window->Object());
    const Rect area = ScreenBox(board.jigsawCanvas->Object());
    EXPECT_TRUE(std::abs(area.width - window.width) < 2 || std::abs(area.height - window.height) < 2);
    EXPECT_LE(area.width, window.width + 2);
    EXPECT_LE(area.height, window.height + 2);

    // Stops one short of the end: of six pieces, indexes 0 to 4 are carried. Writing i + 1 < size
    // also keeps the unsigned arithmetic from wrapping when there are no pieces.
    for (std::size_t i = 0; i + 1 < board.pieces.size(); ++i) Carry(*board.pieces[i]);
    EXPECT_EQ(player.GetCurrentPopup(), player.project->FindElement(JIGSAW)) << "one piece is still loose";
    EXPECT_EQ(completions, 0);
    Carry(*board.pieces.back());
    // Closing the popup is a scene change too, so it has to settle before the checks.
    Settle();
    Run(1s);
    EXPECT_FALSE(player.GetCurrentPopup()) << "the win closed the popup";
    EXPECT_EQ(completions, 1) << "the popup action completed";
    EXPECT_TRUE(heard.isActive) << "the page's graph went on from it";
    EXPECT_FALSE(board.Object().ActiveInHierarchy());
}

TEST_F(JigsawPopupTest, APuzzleWonWhileThePageChangesUnderItClosesOnceTheChangeEnds) {
    Open();
    OpenPuzzle(OPEN);
    Popups::Jigsaw::Jigsaw& board = Board();
    for (std::size_t i = 0; i + 1 < board.pieces.size(); ++i) Carry(*board.pieces[i]);

    // The last piece is already over its place when the page starts to change, and it is dropped
    // only afterwards, so the win falls inside the change.
    Hold(*board.pieces.back());
    player.NextPage();
    Release();
    // Waits for the win itself and not for a fixed time, so that the loading flag is read as soon
    // as the puzzle is solved.
    ASSERT_TRUE(RunUntil([&] { return board.rules.Solved(); }));
    // Guards the premise: had the page change already ended, the checks below would pass without
    // testing a delayed close.
    ASSERT_TRUE(player.loading) << "the puzzle was won while the page changed";
    Settle();
    Run(1s);
    EXPECT_EQ(player.GetCurrentScene(), player.project->FindElement(HILL));
    EXPECT_FALSE(player.GetCurrentPopup()) << "the win closed the popup";
    EXPECT_FALSE(board.Object().ActiveInHierarchy());
}

TEST_F(JigsawPopupTest, APuzzleShownOverAnotherGetsAPanelForItsOwnPieces) {
    Open();
    OpenPuzzle(OPEN);
    Popups::Jigsaw::Jigsaw& board = Board();
    const float narrow = board.panelScrollRect->GetRectTransform().Size().x;
    // If six pieces already filled the panel, the last check could not tell a newly sized panel
    // from one left over from the first puzzle.
    ASSERT_LT(narrow, Popups::Jigsaw::Jigsaw::PANEL_WIDTH) << "six pieces leave the panel room to spare";

    OpenPuzzle(OPEN_WIDE);
    ASSERT_EQ(player.GetCurrentPopup(), player.project->FindElement(WIDE));
    // The pieces are replaced, not added to: keeping the first six would make 18.
    EXPECT_EQ(board.pieces.size(), 12u);
    EXPECT_EQ(board.panelScrollRect->GetRectTransform().Size().x, Popups::Jigsaw::Jigsaw::PANEL_WIDTH)
        << "twelve pieces fill the whole panel";
}

}  // namespace
