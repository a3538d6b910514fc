/*
 * Tests the jigsaw cutter by sampling its output at points of the board. CutPieces runs the cutter
 * and passes the table through the player's own reader, then Cover looks up a point in the atlas
 * picture of one piece. Coverage combines this over the pieces, and the tests compare the result
 * with the numbers in the records. Board coordinates run from -512 to 512 and from -384 to 384,
 * with y pointing up.
 */
#include "builder/jigsaw_cut.h"

#include <gtest/gtest.h>

#include "player/minigames/jigsaw/piece_records.h"

// The book builder's cuts, read back as the player reads them: the pieces' shapes cover the picture without gaps or
// overlaps, each inner edge is a tab of one neighbour in a slot of the other, and each face shows its own part.
namespace {

using BookBuilder::JigsawCut;
using BookPlayer::Popups::Jigsaw::PieceRecord;

struct CutPieces {
    JigsawCut cut;
    std::vector<PieceRecord> pieces;

    // The cut is declared before the pieces and so is made first; the pieces are read from its
    // finished table.
    CutPieces(int columns, int rows) : cut(BookBuilder::CutJigsaw(columns, rows)) {
        pieces = BookPlayer::Popups::Jigsaw::ReadPieces(cut.table);
    }

    /// How much of piece `index` covers a point of the board, 0 to 255, from its shape in the atlas.
    int Cover(std::size_t index, Vec2 point) const {
        const PieceRecord& piece = pieces[index];
        const Vec2 size(piece.width, piece.height);
        // Turns the point into a share of the piece's rectangle, 0 to 1 from its lower left
        // corner. For a piece 200 wide centred at x = 100, the point x = 150 gives 50 / 200 + 0.5
        // = 0.75.
        const Vec2 share = (point - Vec2(piece.x, piece.y)) / size + 0.5f;
        // A share of exactly 1 is outside, so the lookup stays short of the far edge and
        // rectangles that touch don't both claim it.
        if (share.x < 0 || share.y < 0 || share.x >= 1 || share.y >= 1) return 0;
        // Corners 0 and 2 of uv1 are opposite each other, so mixing them on each axis separately
        // reaches the whole rectangle in the atlas.
        const Vec2 uv = glm::mix(piece.uv1[0], piece.uv1[2], share);
        const Bitmap& atlas = cut.atlases.at(static_cast<std::size_t>(piece.atlas));
        const IntVec2 texel(uv * Vec2(atlas.Size()));
        return atlas.At(texel.x, texel.y).a;
    }

    int Total(Vec2 point) const {
        int total = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) total += Cover(i, point);
        return total;
    }
};

/// How many pieces wholly cover the point, and the most that any one covers it by.
std::pair<int, int> Coverage(const CutPieces& cut, Vec2 point) {
    int whole = 0, most = 0;
    for (std::size_t i = 0; i < cut.pieces.size(); ++i) {
        const int cover = cut.Cover(i, point);
        // Only full alpha counts as whole. A point on a soft outline can leave this at 0 and still
        // raise the other result.
        whole += cover == 255;
        most = std::max(most, cover);
    }
    return {whole, most};
}

TEST(JigsawCutTest, PiecesCoverThePictureOnceAndShowTheirOwnPartOfIt) {
    // The sizes cover square cells of 256, cells with a broken width (1024 / 5 = 204.8) and a
    // single piece without inner edges.
    for (const auto [columns, rows] : {std::pair{4, 3}, std::pair{5, 4}, std::pair{1, 1}}) {
        SCOPED_TRACE(testing::Message() << columns << " x " << rows);
        const CutPieces cut(columns, rows);
        ASSERT_EQ(cut.pieces.size(), static_cast<std::size_t>(columns * rows));
        EXPECT_EQ(cut.cut.table.Get<int>("atlas_count"), static_cast<int>(cut.cut.atlases.size()));
        int once = 0, points = 0;
        // The samples start 2.5 units inside the lower left corner and go in steps of 5, which
        // makes 205 by 154 or 31570 points.
        for (float y = -381.5f; y < 384; y += 5) {
            for (float x = -509.5f; x < 512; x += 5) {
                const auto [whole, most] = Coverage(cut, {x, y});
                ASSERT_LE(whole, 1) << "an overlap at " << x << ", " << y;
                // On a cut line no piece may cover the point wholly, so a gap is only reported
                // when even the best cover is a quarter of 255 or less.
                ASSERT_GT(most, 64) << "a gap at " << x << ", " << y;
                once += whole;
                ++points;
            }
        }
        EXPECT_GT(once, points * 9 / 10) << "outlines are thin";
        for (const PieceRecord& piece : cut.pieces) {
            // Moves the piece's lower left corner to coordinates that start at the picture's own
            // corner. A piece of 256 by 256 centred at (-384, -256) gives (0, 0), and dividing by
            // 1024 and 768 then gives its place in the texture.
            const Vec2 corner = (Vec2(piece.x, piece.y) - Vec2(piece.width, piece.height) / 2.0f + Vec2(512, 384));
            EXPECT_NEAR(piece.uv0[0].x, corner.x / 1024, 1e-4f);
            EXPECT_NEAR(piece.uv0[0].y, corner.y / 768, 1e-4f);
            EXPECT_EQ(piece.vertices.size(), 4u);
        }
    }
}

TEST(JigsawCutTest, EveryInnerEdgeIsATabOfOneNeighbourInASlotOfTheOther) {
    constexpr int COLUMNS = 6, ROWS = 4;
    const CutPieces cut(COLUMNS, ROWS);
    const Vec2 cell(1024.0f / COLUMNS, 768.0f / ROWS);
    // The probe distance is a tenth of the shorter cell side. Cells are 170.67 by 192 here, so it
    // is about 17 units: past the outline, but still within a tab.
    const float into = 0.1f * std::min(cell.x, cell.y);
    // The first four values are positions in opaqueData and the last three are what is stored
    // there. They share one enum, so LEFT and FLAT are both 0.
    enum { LEFT, TOP, RIGHT, BOTTOM, FLAT = 0, TAB = 1, SLOT = 2 };
    int tabs[2] = {};
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLUMNS; ++c) {
            // Pieces are numbered row by row from the bottom, so the right neighbour is 1 further
            // on and the upper one 6.
            const std::size_t here = static_cast<std::size_t>(r * COLUMNS + c);
            const Vec2 middle = (Vec2(c, r) + 0.5f) * cell - Vec2(512, 384);
            const auto edge = [&](int side) { return cut.pieces[here].opaqueData[static_cast<std::size_t>(side)]; };
            // The comparison works both ways: a border side must be flat, and an inner side must
            // not be.
            EXPECT_EQ(edge(LEFT) == FLAT, c == 0);
            EXPECT_EQ(edge(BOTTOM) == FLAT, r == 0);
            // Looking only right and up visits each inner edge once, from the piece to its left or
            // below it.
            if (c + 1 < COLUMNS) {
                const std::size_t right = here + 1;
                const Vec2 onEdge = middle + Vec2(cell.x / 2, 0);
                // Probes the middle of the edge from both sides. If this piece covers the point
                // beyond the edge, its tab reaches over; if the neighbour covers the point before
                // it, the tab is the neighbour's. Exactly one must hold.
                const bool reaches = cut.Cover(here, onEdge + Vec2(into, 0)) == 255;
                const bool takes = cut.Cover(right, onEdge - Vec2(into, 0)) == 255;
                EXPECT_NE(reaches, takes) << "one of pieces " << here << " and " << right << " holds the other";
                EXPECT_EQ(edge(RIGHT), reaches ? TAB : SLOT);
                EXPECT_EQ(cut.pieces[right].opaqueData[LEFT], reaches ? SLOT : TAB);
                // The truth value is the index: tabs[1] counts edges where the left piece has the
                // tab, tabs[0] those where the right one has it.
                ++tabs[reaches];
            }
            if (r + 1 < ROWS) {
                const std::size_t above = here + COLUMNS;
                const Vec2 onEdge = middle + Vec2(0, cell.y / 2);
                const bool reaches = cut.Cover(here, onEdge + Vec2(0, into)) == 255;
                EXPECT_NE(reaches, cut.Cover(above, onEdge - Vec2(0, into)) == 255);
                EXPECT_EQ(edge(TOP), reaches ? TAB : SLOT);
                EXPECT_EQ(cut.pieces[above].opaqueData[BOTTOM], reaches ? SLOT : TAB);
            }
        }
    }
    EXPECT_GT(tabs[0], 0) << "tabs go both ways";
    EXPECT_GT(tabs[1], 0);
}

TEST(JigsawCutTest, PiecesOfOneShapeShareOnePictureInTheAtlas) {
    const JigsawCut cut = BookBuilder::CutJigsaw(6, 4, 3);
    const List pieces = cut.table.Get<List>("pieces");
    int shared = 0;
    for (const Value& piece : pieces) {
        const Table record = piece.As<Table>();
        const int duplicate = record.Get<int>("duplicate_index");
        // A negative index marks a piece that carries its own shape.
        if (duplicate < 0) continue;
        ++shared;
        EXPECT_FALSE(record.Has("uv1")) << "a shared shape is stored once";
        // The record referred to must hold a shape itself, so a reader needs to follow only one
        // step and can't run in circles.
        EXPECT_EQ(pieces[static_cast<std::size_t>(duplicate)].As<Table>().Get<int>("duplicate_index"), -1);
    }
    EXPECT_GT(shared, 0);
    EXPECT_THROW(BookBuilder::CutJigsaw(0, 3), std::invalid_argument);
    // Forty columns would make cells only 1024 / 40 = 25.6 units wide.
    EXPECT_THROW(BookBuilder::CutJigsaw(40, 3), std::invalid_argument) << "too thin to grip";
}

}  // namespace
