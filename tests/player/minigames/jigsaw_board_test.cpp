/*
 * Plays the jigsaw with a real pointer, from a picture and a cut made by the book builder up to
 * the finished puzzle. The fixture makes the piece table, the picture and one material for the
 * atlas; Open passes them to Create, activates the board and waits for it to settle. Tests then
 * carry pieces and compare screen points, board positions and drawn pixels. Pieces start either in
 * a scrolling panel or around the picture, and a missed drop ends differently in the two cases.
 */
#include "builder/jigsaw_cut.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/raw_image.h"
#include "foundation/values/data_error.h"
#include "player/hud/popup_canvas.h"
#include "player/minigames/board_template.h"
#include "player/minigames/jigsaw/around_layout.h"
#include "player/minigames/jigsaw/jigsaw.h"
#include "player/minigames/jigsaw/jigsaw_template.h"
#include "player/minigames/jigsaw/piece.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace BookPlayer::Popups::Jigsaw {
namespace {

// Two clearly different colours let a pixel check tell the upper half of the picture from the
// lower.
constexpr Color32 SKY{90, 170, 230, 255}, GRASS{90, 190, 80, 255};

/// The jigsaw's board as the popup canvas holds it, over a whole screen whose pixels are canvas units, played by
/// dragging pieces with the pointer. The picture is sky over grass, cut into 2 by 2 pieces.
class JigsawBoardTest : public EngineTest {
public:
    JigsawBoardTest() : EngineTest({1032, 654}) {
        Random::Seed(7);
        // The short side of the canvas equals the window height of 654 pixels, which makes the
        // canvas scale 1.
        canvas.shortSide = 654;
        SceneObject& area = Ui::AddRect(root, "Jigsaw").Stretch().Object();
        // The area must be known to the popup canvas before BuildGameBoards fills it.
        popupCanvas.jigsaw = area;
        BuildGameBoards(popupCanvas);
        Step();

        Bitmap picture({64, 48}, SKY);
        // Row 0 is at the bottom, so rows 0 to 23 of 48 become the grass under the sky.
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 64; ++x) picture.At(x, y) = GRASS;
        }
        const BookBuilder::JigsawCut cut = BookBuilder::CutJigsaw(2, 2);
        pieceTable = cut.table;
        auto material = std::make_shared<Material>(*Shader::Find(PIECE_SHADER));
        // The atlas gives the outline of a piece and _ImageTex gives what is drawn inside it, so
        // both textures go into the one material.
        material->SetMainTexture(Texture::Create(cut.atlases[0]));
        image = Texture::Create(picture);
        material->SetTexture("_ImageTex", image);
        // The atlas number in a piece record is an index into this list; with one material only
        // number 0 exists.
        materials.push_back(material);
    }

    Jigsaw& Game() { return *popupCanvas.jigsaw->GetComponent<Jigsaw>(); }

    void Open(Table settings) {
        // Create comes before activation, so the board already has its pieces when it opens.
        Game().Create(settings, image, pieceTable, materials, Bind(&root, [this] { ++completions; }));
        Game().Object().SetActive(true);
        Run(0.5s);
    }

    static Vec2 OnScreen(const Piece& piece) { return Ui::ScreenCenterOf(piece.Object()); }
    /// Where a point of the board, in board units, is on the screen.
    Vec2 BoardPoint(Vec2 point) { return Vec2(Game().board->Object().TransformPoint({point, 0})); }
    // The x and y of a piece are the centre of its solved place in board units, wherever the piece
    // is now.
    Vec2 PlaceOf(const Piece& piece) { return BoardPoint({piece.x, piece.y}); }
    // This is relative to the parent, so it is a board position only while the piece hangs on the
    // board and not in the panel.
    Vec2 BoardPosition(const Piece& piece) { return Vec2(piece.Object().LocalPosition()); }

    /// Takes a piece where it is and lets it go at `to`, lifting it upward first when it waits in the panel.
    void Carry(Piece& piece, Vec2 to) {
        const Vec2 from = OnScreen(piece);
        Press(from);
        // The first 30 pixels go straight up, because a mostly sideways start would scroll the
        // panel and leave the piece in it.
        MoveTo(from + Vec2(0, 30), 3);
        MoveTo(to, 8);
        Release();
        // Leaves time for the piece to snap, fly back or return to the panel before a test looks
        // at it.
        Run(0.5s);
    }

    SceneObject& root = SceneObject::Create("Canvas");
    Ui::Canvas& canvas = root.AddComponent<Ui::Canvas>();
    PopupCanvas& popupCanvas = root.AddComponent<PopupCanvas>();
    Table pieceTable;
    std::vector<MaterialPtr> materials;
    TexturePtr image;
    int completions = 0;
};

TEST_F(JigsawBoardTest, PiecesComeOutOfThePanelByAnUpwardDragAndSnapOntoTheirPlaces) {
    Open(Table{{"background_opacity", 0.4f}});
    Jigsaw& game = Game();
    ASSERT_EQ(game.pieces.size(), 4u);
    for (Piece* piece : game.pieces) {
        EXPECT_TRUE(piece->OnPanel());
        EXPECT_EQ(&piece->Object().Parent()->GetComponent<Ui::RectTransform>()->Object(), &game.panelContent->Object());
    }
    EXPECT_LT(game.panelScrollRect->GetRect().width, Jigsaw::PANEL_WIDTH) << "a short row narrows the panel";
    EXPECT_GT(CountPixels(SKY), 1000) << "the pieces show the picture";

    Piece& first = *game.pieces[0];
    const Vec2 start = OnScreen(first);
    // The drag goes 60 pixels sideways and only 5 up, so it counts as scrolling.
    Drag(start, start + Vec2(60, 5), 6);
    Run(0.6s);
    EXPECT_TRUE(first.OnPanel()) << "a sideways drag is the panel's";
    Tap(OnScreen(first));
    Run(0.6s);
    EXPECT_TRUE(first.OnPanel()) << "a tap lifts nothing";
    EXPECT_NEAR(first.GetRectTransform().AnchoredPosition().y, Piece::PANEL_Y, 0.5f);

    // Dropped well off its place, over the picture, it stays loose where it was let go.
    Piece& second = *game.pieces[1];
    // The target lies on the opposite side of the middle on both axes: a piece that belongs at the
    // upper right goes to (-300, -250). That is far out of snapping reach, yet still above the
    // panel.
    const Vec2 away = BoardPoint({second.x > 0 ? -300 : 300, second.y > 0 ? -250 : 250});
    Carry(second, away);
    EXPECT_FALSE(second.OnPanel());
    EXPECT_FALSE(second.placed);
    EXPECT_THAT(OnScreen(second), Near(away, 2));
    // Dropped under the picture, it goes back into the panel.
    Carry(second, BoardPoint({0, -500}));
    EXPECT_TRUE(second.OnPanel());
    EXPECT_EQ(second.Object().Parent(), &game.panelContent->Object());

    for (Piece* piece : game.pieces) {
        // The piece is let go 20 pixels to the right of its place and 15 below it. This is close
        // enough to snap, and the position check shows that it then sits exactly on its place.
        Carry(*piece, PlaceOf(*piece) + Vec2(20, -15));
        EXPECT_TRUE(piece->placed);
        EXPECT_THAT(BoardPosition(*piece), Near(Vec2(piece->x, piece->y), 0.01f));
    }
    EXPECT_EQ(completions, 1);

    // A placed piece stays put.
    Piece& placed = *game.pieces[2];
    // The drag starts on the piece itself, so only its placed state can keep it from moving.
    Drag(OnScreen(placed), OnScreen(placed) + Vec2(100, 100));
    Run(0.5s);
    EXPECT_THAT(BoardPosition(placed), Near(Vec2(placed.x, placed.y), 0.01f));

    game.Object().SetActive(false);
    Step();
    EXPECT_TRUE(root.GetComponentsInChildren<Piece>(true).empty()) << "hiding the board clears it";
}

// A drag that pulls the row sideways and then lifts a piece out of it leaves the row to spring back at once.
TEST_F(JigsawBoardTest, APieceLiftedOutOfThePanelLetsThePanelGoWhileItIsCarried) {
    // With no settings given, the pieces start in the panel.
    Open(Table::New());
    Jigsaw& game = Game();
    // The resting position is noted before the press, since the row moves as soon as the finger
    // does.
    const Vec2 rest = game.panelContent->AnchoredPosition();
    Piece& piece = *game.pieces[0];
    const Vec2 from = OnScreen(piece);
    Press(from);
    // Moving 15 pixels sideways first gives the drag to the row; the pointer stays down for the
    // moves that follow.
    MoveTo(from + Vec2(15, 0), 4);
    ASSERT_GT(game.panelContent->AnchoredPosition().x, rest.x + 1) << "the row follows the finger";
    // Going 12 pixels up from here takes the piece out of the row within the same drag.
    MoveTo(from + Vec2(15, 12), 3);
    ASSERT_FALSE(piece.OnPanel());
    MoveTo(BoardPoint({0, 0}), 8);
    // The pointer is still down during this second. Releasing it before the check would let the
    // end of the drag bring the row back and hide a row that was still held.
    Run(1s);
    EXPECT_THAT(game.panelContent->AnchoredPosition(), Near(rest, 0.5f)) << "the row rests while the piece is carried";
    Release();
}

TEST_F(JigsawBoardTest, AroundThePictureAMissedPieceFliesBackToWhereItWasTaken) {
    Open(Table{{"place_around", true}, {"background_mode", "white"}});
    Jigsaw& game = Game();
    EXPECT_FALSE(game.panelScrollRect->Object().ActiveSelf());
    EXPECT_EQ(&game.image->GetMaterial()->GetShader(), Shader::Find(WHITE_GUIDE_SHADER));
    for (Piece* piece : game.pieces) {
        EXPECT_FALSE(piece->OnPanel());
        const Vec2 at = BoardPosition(*piece);
        // The picture is 1024 by 768 around the middle of the board, so 512 and 384 are its edges.
        // Being past one of them is enough to be outside.
        EXPECT_TRUE(std::abs(at.x) > 512 || std::abs(at.y) > 384) << "outside the picture";
    }

    Piece& piece = *game.pieces[0];
    const Vec2 before = BoardPosition(piece);
    // The mirrored point lies over the picture but far from the right place, so this is a miss
    // without a panel to fall into.
    Carry(piece, BoardPoint({-piece.x, -piece.y}));
    EXPECT_FALSE(piece.placed);
    EXPECT_THAT(BoardPosition(piece), Near(before, 0.01f));
    // The size is checked as well as the position, as both have to be restored after a miss.
    EXPECT_THAT(piece.GetRectTransform().Size(), Near(Vec2(AroundLayout(4, 0).size)))
        << "back to its size around the picture";

    for (Piece* each : game.pieces) Carry(*each, PlaceOf(*each));
    EXPECT_EQ(completions, 1);
}

TEST_F(JigsawBoardTest, TheGuideShowsThePictureOrItsWhiteShape) {
    // Full opacity shows the guide in unmixed colours, and pieces lying around the picture leave
    // the two sampled points uncovered.
    Open(Table{{"place_around", true}, {"background_opacity", 1}});
    const Vec2 sky = BoardPoint({0, 300}), grass = BoardPoint({0, -300});
    EXPECT_THAT(PixelAt(sky), IsColor(SKY));
    EXPECT_THAT(PixelAt(grass), IsColor(GRASS));
    // The board is hidden first, which clears it, so the second opening builds everything from the
    // new settings.
    Game().Object().SetActive(false);
    Open(Table{{"place_around", true}, {"background_opacity", 1}, {"background_mode", "white"}});
    EXPECT_THAT(PixelAt(sky), IsColor(Colors::WHITE));
    EXPECT_THAT(PixelAt(grass), IsColor(Colors::WHITE));
}

TEST_F(JigsawBoardTest, APieceTableThatNamesAMissingAtlasBuildsNothing) {
    Table record = pieceTable.Get<List>("pieces")[0].As<Table>();
    // Only the atlas number of a valid record is changed, to 1, while the materials stop at 0. The
    // error can therefore come from nothing else in the record.
    record.Set("atlas", 1);
    pieceTable = Table{{"pieces", List{Value(record)}}};
    EXPECT_THROW(Game().Create({}, nullptr, pieceTable, materials, nullptr), DataError);
    // A refused table must not leave a half-built board behind.
    EXPECT_TRUE(Game().pieces.empty());
}

}  // namespace
}  // namespace BookPlayer::Popups::Jigsaw
