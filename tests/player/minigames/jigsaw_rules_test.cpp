/*
 * Tests the parts of the jigsaw that need no scene: where a dropped piece ends up, how pieces are
 * laid out around the picture, and how the piece table is read. They work on plain numbers in
 * board units, so exact limits can be checked. JigsawRules remembers which pieces are placed,
 * which makes the order of the drops matter within a test.
 */
#include "player/minigames/jigsaw/jigsaw_rules.h"

#include <gtest/gtest.h>

#include "foundation/values/array.h"
#include "foundation/values/data_error.h"
#include "player/minigames/jigsaw/around_layout.h"
#include "player/minigames/jigsaw/piece_records.h"

namespace BookPlayer::Popups::Jigsaw {
namespace {

TEST(JigsawRulesTest, APieceSnapsOnlyWithinItsReachOnBothAxes) {
    JigsawRules rules;
    rules.Create({{100, -50}, {0, 0}}, true);
    // The limit of 92 applies to each axis separately and is itself excluded. At 91.9 on both axes
    // the piece is about 130 away in a straight line and still snaps.
    EXPECT_TRUE(rules.Snaps(0, {100 + 91.9f, -50 - 91.9f}));
    EXPECT_FALSE(rules.Snaps(0, {100 + 92, -50}));
    EXPECT_FALSE(rules.Snaps(0, {100, -50 - 92}));

    // This is 200 to the right of the place at x = 100, so the piece stays loose on the picture.
    EXPECT_EQ(rules.DropAt(0, {300, 0}), JigsawRules::Drop::OntoPicture);
    EXPECT_EQ(rules.DropAt(0, {0, -390}), JigsawRules::Drop::OntoPicture) << "the panel begins below -390";
    EXPECT_EQ(rules.DropAt(0, {0, -391}), JigsawRules::Drop::ToPanel);
    EXPECT_FALSE(rules.Placed(0));
    // The drop is 50 off in x and 40 off in y, both under 92. Of the drops so far it is the first
    // to change the state of the piece.
    EXPECT_EQ(rules.DropAt(0, {150, -10}), JigsawRules::Drop::Placed);
    EXPECT_TRUE(rules.Placed(0));
    EXPECT_FALSE(rules.Solved());
    // The puzzle is solved only once the second of the two pieces is placed too.
    EXPECT_EQ(rules.DropAt(1, {5, 5}), JigsawRules::Drop::Placed);
    EXPECT_TRUE(rules.Solved());

    // Each axis is clamped by itself, x to -630 and y to 380; a point inside the limits comes back
    // unchanged.
    EXPECT_EQ(JigsawRules::KeepOnPicture({-700, 500}), Vec2(-630, 380));
    EXPECT_EQ(JigsawRules::KeepOnPicture({12, -20}), Vec2(12, -20));
}

TEST(JigsawRulesTest, WithoutAPanelAMissedPieceGoesBackToWhereItWasPicked) {
    JigsawRules rules;
    // The false means there is no panel, so a miss goes back to the start whether it lands under
    // the picture or on it.
    rules.Create({{0, 0}}, false);
    EXPECT_EQ(rules.DropAt(0, {0, -500}), JigsawRules::Drop::ToStart);
    EXPECT_EQ(rules.DropAt(0, {400, 0}), JigsawRules::Drop::ToStart);
}

TEST(JigsawRulesTest, PiecesAroundThePictureAreSpreadAlongItsEdgeAndCentredOnEachSide) {
    const AroundLayout one(1, 0);
    // The way round the picture is 2 * (1024 + 768) = 3584 units. A single piece doesn't get all
    // of it as its step, which stops at 1000.
    EXPECT_FLOAT_EQ(one.step, 1000);
    EXPECT_NEAR(one.size, 183.33333f, 1e-3f);
    ASSERT_EQ(one.positions.size(), 1u);
    EXPECT_NEAR(one.positions[0].x, 0, 1e-3f);
    // The centre lies half a piece below the edge at -384, so the piece touches the picture
    // without covering it.
    EXPECT_NEAR(one.positions[0].y, -384 - one.size / 2, 1e-3f);

    // Three pieces take one side each, going from the bottom to the right and then the top, and
    // the left stays empty.
    const AroundLayout three(3, 0);
    const float offset = three.size / 2;
    EXPECT_NEAR(three.positions[0].x, 0, 1e-3f) << "bottom";
    EXPECT_NEAR(three.positions[0].y, -384 - offset, 1e-3f);
    EXPECT_NEAR(three.positions[1].x, 512 + offset, 1e-3f) << "right";
    EXPECT_NEAR(three.positions[1].y, 0, 1e-3f);
    EXPECT_NEAR(three.positions[2].x, 0, 1e-3f) << "top";
    EXPECT_NEAR(three.positions[2].y, 384 + offset, 1e-3f);

    const AroundLayout twenty(20, 0);
    // Here the whole way is shared out: 3584 / 20 = 179.2, and the size shrinks to the step so
    // that neighbours don't overlap.
    EXPECT_NEAR(twenty.step, 179.2f, 1e-3f);
    EXPECT_NEAR(twenty.size, 179.2f, 1e-3f);
    // Six pieces fall on the bottom (t = 89.6 ... 985.6), centred: their first and last lie evenly about 0.
    EXPECT_NEAR(twenty.positions[0].x + twenty.positions[5].x, 0, 1e-3f);
    EXPECT_NEAR(twenty.positions[1].x - twenty.positions[0].x, 179.2f, 1e-3f);
    // The next step would be at 985.6 + 179.2 = 1164.8, past the bottom's length of 1024, so it
    // falls on the right side.
    EXPECT_GT(twenty.positions[6].x, 512) << "the seventh turns the corner";

    EXPECT_NEAR(AroundLayout(1, 3.05f).offset - one.offset, 10, 1e-3f) << "padding 3.05 is 10 units";
}

TEST(JigsawRulesTest, AlignLineCentresALineAndEmptiesIt) {
    Vec2 a{10, 5}, b{30, 7}, c{70, 9};
    std::vector<Vec2*> line{&a, &b, &c};
    // The middle between the two ends, (10 + 70) / 2 = 40, is taken from each x, so 10 becomes -30
    // and 70 becomes 30. The true selects x, and y stays as it was. The values change in place
    // through the pointers.
    AlignLine(line, true);
    EXPECT_EQ(a, Vec2(-30, 5));
    EXPECT_EQ(c, Vec2(30, 9));
    EXPECT_TRUE(line.empty());
    // The line is empty by now, and such a call must be accepted.
    AlignLine(line, false);
}

// Makes a record without any shape fields; a test adds those it needs.
Table Record(int duplicate, int atlas, int x, int y) {
    return Table{
        {"duplicate_index", duplicate}, {"atlas", atlas}, {"x", x}, {"y", y}, {"uv0", Vec2Array{{0.1f, 0.2f}}}};
}

TEST(JigsawRulesTest, APieceTakesItsShapeFromTheRecordItDuplicates) {
    Table shape = Record(-1, 1, 5, 6);
    shape.Set("w", 120);
    shape.Set("h", 90);
    shape.Set("vertices", Vec3Array{{-0.6f, -0.45f, 0}});
    shape.Set("uv1", Vec2Array{{0.5f, 0.5f}});
    shape.Set("opaque_data", ByteArray{1, 2});
    // The middle record refers to index 2, which comes after it, so the reader can't rely on the
    // shape having been read already.
    const Table data{{"pieces", List{Value(Record(-1, 0, 0, 0)), Value(Record(2, 3, -40, 70)), Value(shape)}}};

    const std::vector<PieceRecord> pieces = ReadPieces(data);
    ASSERT_EQ(pieces.size(), 3u);
    const PieceRecord& copy = pieces[1];
    // Atlas, position and uv0 stay the record's own: the atlas is 3 here, although the record with
    // the shape says 1. Size, vertices, uv1 and opaque data come from the other record.
    EXPECT_EQ(copy.atlas, 3);
    EXPECT_EQ(copy.x, -40);
    EXPECT_EQ(copy.y, 70);
    EXPECT_EQ(copy.uv0, (Vec2Array{{0.1f, 0.2f}}));
    EXPECT_EQ(copy.width, 120);
    EXPECT_EQ(copy.height, 90);
    EXPECT_EQ(copy.vertices, shape.Get<Vec3Array>("vertices"));
    EXPECT_EQ(copy.uv1, shape.Get<Vec2Array>("uv1"));
    EXPECT_EQ(copy.opaqueData, (ByteArray{1, 2}));
    EXPECT_EQ(pieces[0].width, 0) << "its own record, which has no shape";
}

TEST(JigsawRulesTest, ABrokenPieceTableIsRefused) {
    Table wrongNumber = Record(-1, 0, 0, 0);
    wrongNumber.Set("x", "left");
    // In turn: an entry that is no table, text where a number belongs, a reference to index 4 in a
    // list of one, and a reference that is in range but leads to an entry that is no table.
    const Table broken[] = {
        Table{{"pieces", List{Value("a piece")}}},
        Table{{"pieces", List{Value(wrongNumber)}}},
        Table{{"pieces", List{Value(Record(4, 0, 0, 0))}}},
        Table{{"pieces", List{Value(Record(1, 0, 0, 0)), Value(7)}}},
    };
    for (std::size_t i = 0; i < std::size(broken); ++i) EXPECT_THROW(ReadPieces(broken[i]), DataError) << "table " << i;
    // A table without a piece list is not an error and simply gives no pieces.
    EXPECT_TRUE(ReadPieces(Table()).empty());
}

}  // namespace
}  // namespace BookPlayer::Popups::Jigsaw
