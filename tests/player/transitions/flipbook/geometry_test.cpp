/*
 * Checks the functions that compute the vertices and triangles of the cover, the page block and
 * the turning page. The shapes build on each other: the boards give the corners for the spine and
 * the page block, the block's top pages give the two page grids, and a turning page moves from one
 * grid to the other. CoverShape and PageBlockShape run these steps in order, so a test names just
 * the progress values. The tests then look at facings, shared edges and distances.
 */
#include "player/transitions/flipbook/geometry/geometry.h"

#include <gtest/gtest.h>

#include "support/matchers.h"

// The book's meshes as plain functions: no window, no scene, only the numbers that shape them.
namespace {

using namespace FlipBook::Geometry;
using FlipBook::FlipSide;

/// The facing of triangle `t` as the mesh's normals take it.
Vec3 Facing(std::span<const Vec3> vertices, const std::vector<int>& indices, size_t t) {
    const Vec3 a = vertices[indices[t * 3]], b = vertices[indices[t * 3 + 1]], c = vertices[indices[t * 3 + 2]];
    // The order of the corners decides the sign, so a triangle wound the wrong way faces the
    // opposite direction. One without any area gives NaN, which fails the comparisons in the tests
    // too.
    return glm::normalize(glm::cross(b - a, c - a));
}

struct CoverShape {
    std::array<Vec3, COVER_VERTICES> vertices;
    std::array<Vec2, COVER_VERTICES> uv;
    Boards boards;

    explicit CoverShape(float progress) {
        // The boards come first because the spine is laid between their hinges; the spine then
        // fills the rest of the same arrays.
        boards = LayBoards(progress, vertices, uv);
        LaySpine(progress, boards, std::span(vertices).subspan(SPINE_FIRST), std::span(uv).subspan(SPINE_FIRST));
    }
};

struct PageBlockShape {
    std::array<Vec3, PAGES_VERTICES> vertices;
    std::array<Vec2, PAGES_VERTICES> uv;
    TopPages top;
    PageGrid left, right;

    PageBlockShape(float progress, float bookProgress) {
        // The block rests on the boards, so it takes their corners from a cover at the same
        // progress.
        top = LayPageBlock(progress, bookProgress, CoverShape(progress).boards.corners, vertices, uv);
        // The grids spread out the top pages just computed, so they cannot be laid before the
        // block.
        LayPageGrid(top.left, left);
        LayPageGrid(top.right, right);
    }
};

TEST(BookGeometryTest, EachBoardFaceLooksAwayFromItsBoardOpenAndShut) {
    // Negative z is up, away from the table. Shut, the turned board's outside looks up and its inside down.
    struct Case {
        float progress;
        std::array<float, BOARD_FACES> up;  // the sign of each face's z facing: -1 up, 1 down
    };
    // Faces 0 and 1 are the outsides of the left and right boards, 2 and 3 their insides. At 1 the
    // left board turns over and faces 0 and 2 change sign; at -1 it is the right board with faces
    // 1 and 3.
    for (const Case& c : {Case{0, {1, 1, -1, -1}}, Case{1, {-1, 1, 1, -1}}, Case{-1, {1, -1, -1, 1}}}) {
        const CoverShape cover(c.progress);
        for (int face = 0; face < BOARD_FACES; ++face) {
            const std::vector<int> indices = BoardTriangles(face);
            ASSERT_EQ(indices.size(), 30u);
            for (size_t t = 0; t < indices.size() / 3; ++t) {
                // Multiplying by the expected sign lets one comparison serve both directions: a
                // facing of -0.9 with an expected -1 gives 0.9. Above 0.5 the face tilts less than
                // 60 degrees from the vertical.
                EXPECT_GT(Facing(cover.vertices, indices, t).z * c.up[face], 0.5f)
                    << "progress " << c.progress << ", face " << face << ", triangle " << t;
            }
        }
    }
}

TEST(BookGeometryTest, TheSpineMeetsBothBoardsAtTheirHingesAndBulgesOutward) {
    for (float progress : {-1.0f, -0.5f, 0.0f, 0.3f, 0.8f, 1.0f}) {
        SCOPED_TRACE(progress);
        const CoverShape cover(progress);
        const Vec3 hinges[] = {cover.boards.corners.left2, cover.boards.corners.right2};
        // The inner sections bulge freely between the boards, so the first and the last are the
        // ones that have to meet a hinge.
        for (int n : {0, SPINE_SECTIONS - 1}) {
            for (int i = 0; i < SPINE_SECTION_VERTICES; ++i) {
                const Vec3 rim = cover.vertices[SPINE_FIRST + n * SPINE_SECTION_VERTICES + i];
                // It lies on the edge of a board's rim along its hinge: under a rim corner, across the height.
                float nearest = 1;
                for (int v = 0; v < SPINE_FIRST; v += BOARD_VERTICES / 2) {
                    // The condition skips the second half of each board's vertices, leaving the
                    // first four as candidates for the rim.
                    for (int corner = v; corner < v + 4 && v % BOARD_VERTICES == 0; ++corner) {
                        const Vec3 board = cover.vertices[corner];
                        // The distance ignores y, because the spine's vertices and the board's
                        // corners may lie at different heights along the same hinge.
                        nearest = std::min(nearest, glm::distance(Vec2(board.x, board.z), Vec2(rim.x, rim.z)));
                    }
                }
                EXPECT_LT(nearest, 1e-4f) << "section " << n << ", vertex " << i;
            }
        }
        const Vec3 middle = (hinges[0] + hinges[1]) * 0.5f;
        const std::vector<int> indices = SpineTriangles(SPINE_FIRST);
        ASSERT_EQ(indices.size(), 180u);
        // The outer surface is the second half of the triangles.
        for (size_t t = indices.size() / 6; t < indices.size() / 3; ++t) {
            const Vec3 centroid = (cover.vertices[indices[t * 3]] + cover.vertices[indices[t * 3 + 1]] +
                                   cover.vertices[indices[t * 3 + 2]]) /
                                  3.0f;
            // Seen from the point midway between the hinges, each outer triangle has to face away,
            // whichever way the spine is bent.
            EXPECT_GT(glm::dot(Facing(cover.vertices, indices, t), centroid - middle), 0) << "triangle " << t;
        }
    }
}

TEST(BookGeometryTest, ThePageBlockLiesOnTheBoardsAndItsTopPagesMeetAtTheSpine) {
    for (float progress : {-1.0f, -0.4f, 0.0f, 0.5f, 1.0f}) {
        for (float bookProgress : {0.0f, 0.5f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << "progress " << progress << ", book " << bookProgress);
            const PageBlockShape block(progress, bookProgress);
            const StackCorners corners = CoverShape(progress).boards.corners;
            // Both top pages start from one point, so no gap opens between them at the spine.
            EXPECT_THAT(block.top.left[0], Near(block.top.right[0]));
            // Each bottom page starts at its board's spine-side corner and ends at its outer corner.
            const std::pair<int, std::pair<Vec3, Vec3>> bottoms[] = {{0, {corners.left1, corners.left0}},
                                                                     {3, {corners.right1, corners.right0}}};
            for (const auto& [profile, ends] : bottoms) {
                // Each profile point has two vertices, one per end of the page height, and the odd
                // one is at the negative end. With 21 points to a profile, profile 3 starts at
                // vertex 126 and this reads 127.
                const Vec3 first = block.vertices[profile * GRID_SIDE * 2 + 1];
                const Vec3 last = block.vertices[(profile * GRID_SIDE + LAST) * 2 + 1];
                EXPECT_THAT(first, Near(Vec3(ends.first.x, -PAGE_HALF_HEIGHT, ends.first.z)));
                // The outer end gets a tolerance of 0.1, while the spine end must match its corner
                // closely.
                EXPECT_LT(glm::distance(Vec2(last.x, last.z), Vec2(ends.second.x, ends.second.z)), 0.1f);
            }
            // The fore edges close each stack at the free ends of its profiles.
            for (int profile = 0; profile < PROFILES; ++profile) {
                // The fore edge has its own vertices at the same places as the profiles' ends; if
                // they drifted apart, the stack would show a slit.
                EXPECT_THAT(block.vertices[FORE_EDGE_FIRST + profile * 2],
                            Near(block.vertices[(profile * GRID_SIDE + LAST) * 2]));
            }
        }
    }
}

TEST(BookGeometryTest, BothTopPagesOfAnOpenBookFaceUp) {
    for (float bookProgress : {0.0f, 0.5f, 1.0f}) {
        const PageBlockShape block(0, bookProgress);
        for (int slot : {LEFT_PAGE, RIGHT_PAGE}) {
            const std::vector<int> indices = PageBlockTriangles(slot);
            ASSERT_EQ(indices.size(), 20u * 20u * 6u);
            // A sample of 22 out of 800 triangles is enough here. The step of 37 shares no factor
            // with the 40 triangles in a row of cells, so the samples spread across the page.
            for (size_t t = 0; t < indices.size() / 3; t += 37) {
                EXPECT_LT(Facing(block.vertices, indices, t).z, -0.5f) << "slot " << slot << ", triangle " << t;
            }
        }
    }
    EXPECT_EQ(PageBlockTriangles(PAGE_EDGES).size(), 492u);
}

TEST(BookGeometryTest, ATurningPageKeepsItsSpineEndOnTheStackAndHoldsTogetherAsItTurns) {
    const PageBlockShape block(0, 0.5f);
    std::vector<Vec3> vertices(FLIPPING_VERTICES);
    for (FlipSide side : {FlipSide::right2left, FlipSide::left2right}) {
        // A page turning from right to left leaves the right stack, so its spine end is compared
        // with that grid.
        const PageGrid& source = side == FlipSide::right2left ? block.right : block.left;
        for (float turned : {0.25f, 0.5f, 0.75f}) {
            SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(side) << ", turned " << turned);
            LayTurningPage({turned, side, 210}, block.left, block.right, vertices);
            for (int k = 0; k < GRID_SIDE; ++k) {
                EXPECT_THAT(vertices[GridIndex(0, k)], Near(source[GridIndex(0, k)])) << "row " << k;
                // The paper bends, and stretches a little where it leaves the spine, but it does not tear or crumple.
                for (int j = 1; j < GRID_SIDE; ++j) {
                    // Neighbouring points along a row show how far the paper is stretched or
                    // squeezed: a step below half the regular one would be a crumple, one above
                    // one and a half a tear.
                    const float step = glm::distance(vertices[GridIndex(j, k)], vertices[GridIndex(j - 1, k)]);
                    EXPECT_GT(step, STEP / 2) << "point " << j << " of row " << k;
                    EXPECT_LT(step, STEP * 1.5f) << "point " << j << " of row " << k;
                }
            }
        }
    }
}

TEST(BookGeometryTest, ATurningPageLeavesOneStackFaceUpAndLandsOnTheOtherFaceDown) {
    const PageBlockShape block(0, 0.5f);
    std::vector<Vec3> vertices(FLIPPING_VERTICES);
    for (FlipSide side : {FlipSide::right2left, FlipSide::left2right}) {
        const bool forward = side == FlipSide::right2left;
        const PageGrid& source = forward ? block.right : block.left;
        const PageGrid& destination = forward ? block.left : block.right;
        struct Moment {
            float turned;
            const PageGrid* under;
            int upFace;
        };
        // The two moments lie just after the page leaves and just before it lands. A page from the
        // right stack starts with its right face up and ends with its left face up, so it has
        // really been turned over.
        for (const Moment& m : {Moment{0.001f, &source, forward ? RIGHT_FACE : LEFT_FACE},
                                Moment{0.999f, &destination, forward ? LEFT_FACE : RIGHT_FACE}}) {
            SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(side) << ", turned " << m.turned);
            LayTurningPage({m.turned, side, 210}, block.left, block.right, vertices);
            for (int g = 0; g < GRID_POINTS; ++g) {
                EXPECT_THAT(vertices[g], Near((*m.under)[g], 0.05f)) << "point " << g;
                // The distance above would accept a page slightly under the stack. This one-sided
                // check does not, since a larger z is lower and the stack would then cover the
                // page.
                EXPECT_LE(vertices[g].z, (*m.under)[g].z + 1e-4f) << "below the stack at point " << g;
            }
            const std::vector<int> indices = TurningPageTriangles(m.upFace);
            for (size_t t = 0; t < indices.size() / 3; t += 37) {
                EXPECT_LT(Facing(vertices, indices, t).z, -0.5f) << "face " << m.upFace << ", triangle " << t;
            }
        }
    }
}

}  // namespace
