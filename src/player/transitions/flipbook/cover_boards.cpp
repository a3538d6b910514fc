/*
 * Shapes the cover for the current `progress` and uploads it to the cover mesh. The boards are
 * first laid flat, as in the open book; the closing one is then turned together with its stack
 * corners, and the spine is bent last, between the hinges where they ended up. Triangles are made
 * once from fixed vertex positions in the array, so the layout of boards and spine sections must
 * agree with the index functions.
 */
#include "player/transitions/flipbook/cover.h"
#include "player/transitions/flipbook/cover_layout.h"

// The cover: two boards with bevelled edges, outside and inside, and the rounded spine between their hinges. Closing
// turns one board around both hinges, by twice the cover's angle, onto the other half.

namespace FlipBook {

using namespace CoverLayout;

namespace {

constexpr float SHADOW_REACH = 1.75f, SHADOW_SPREAD = 1.09f, SHADOW_DEPTH = 0.73f, SHADOW_Z = 0.02f;
constexpr float SPINE_INSET = 0.015f;
constexpr float FACE_EDGE_UV = 0.01f;

/// Board `board` (0 left, 1 right) of face `face` (0 outside, 1 inside): the rim, then the inset face, each corner
/// in turn from the bottom left: bottom left, top left, top right, bottom right.
void LayBoard(std::span<Vec3> vertices, std::span<Vec2> uv, int face, int board) {
    const bool outside = face == 0;
    const float sign = board == 0 ? -1.0f : 1.0f;
    // On the left board the outer edge has the lower x, on the right board the inner one. Sorting
    // them gives both boards the same corner order, so one triangle pattern fits both.
    const float inner = sign * BOARD_INNER_X, outer = sign * BOARD_OUTER_X;
    const float low = std::min(inner, outer), high = std::max(inner, outer);
    const float faceZ = outside ? 0.0f : BOARD_INSIDE_Z;
    const float xs[2][4] = {{low, low, high, high}, {low + BEVEL, low + BEVEL, high - BEVEL, high - BEVEL}};
    const float ys[2][4] = {
        {-BOARD_HALF_HEIGHT, BOARD_HALF_HEIGHT, BOARD_HALF_HEIGHT, -BOARD_HALF_HEIGHT},
        {-BOARD_HALF_HEIGHT + BEVEL, BOARD_HALF_HEIGHT - BEVEL, BOARD_HALF_HEIGHT - BEVEL, -BOARD_HALF_HEIGHT + BEVEL}};
    for (int ring = 0; ring < 2; ++ring) {
        const float lowUv = ring == 0 ? 0.0f : FACE_EDGE_UV, highUv = 1 - lowUv;
        for (int corner = 0; corner < 4; ++corner) {
            const int i = ring * 4 + corner;
            // Both faces put their rim at the same x, y and z, so the outside and the inside meet
            // there without a gap.
            vertices[i] = {xs[ring][corner], ys[ring][corner], ring == 0 ? HINGE_Z : faceZ};
            const bool right = corner >= 2, top = corner == 1 || corner == 2;
            // Seen from outside, the picture reads the other way across.
            const bool uHigh = outside ? !right : right;
            uv[i] = {uHigh ? highUv : lowUv, top ? highUv : lowUv};
        }
    }
}

/// The inset face and the four bevels between it and the rim: 10 triangles.
std::vector<int> BoardTriangles(int first, bool flip) {
    std::vector<int> indices;
    const int rim = first, inset = first + 4;
    AddQuad(indices, inset, inset + 1, inset + 2, inset + 3, flip);
    for (int corner = 0; corner < 4; ++corner) {
        // The fourth bevel wraps from corner 3 back to corner 0 and closes the ring.
        const int next = (corner + 1) % 4;
        AddQuad(indices, rim + corner, rim + next, inset + next, inset + corner, flip);
    }
    return indices;
}

/// Per surface, the strip of rim, face, face, rim across each of the 5 gaps between sections: 180 indices in all.
std::vector<int> SpineTriangles() {
    std::vector<int> indices;
    for (int surface = 0; surface < 2; ++surface) {
        for (int n = 0; n + 1 < SPINE_SECTIONS; ++n) {
            const int a = SPINE_FIRST + n * SPINE_SECTION_VERTICES + surface * 4;
            const int b = a + SPINE_SECTION_VERTICES;
            for (int side = 0; side < 3; ++side)
                AddQuad(indices, a + side, a + side + 1, b + side + 1, b + side, surface == 0);
        }
    }
    return indices;
}

}  // namespace

void Cover::BuildCover() {
    progress = Clamp(progress, -1, 1);
    prevProgress = progress;
    const float angle = progress * PI / 2;
    if (coverShadow) {
        // The spread makes the shadow arrive before the cover does: k reaches 1 at a progress of
        // about 0.74. At 0.5, k is 0.707 * 1.09 = 0.77, which gives a width of 0.61 and a shift of
        // 1.35.
        const float k = Clamp(std::sin(angle) * SHADOW_SPREAD, -1, 1);
        coverShadow->SetLocalScale({Lerp(1.0f, 0.5f, std::abs(k)), SHADOW_DEPTH, 1});
        coverShadow->SetLocalPosition({k * SHADOW_REACH, 0, SHADOW_Z});
    }
    // The corners start from the open pose at each build, because the turn below moves them in
    // place and would otherwise add up from build to build.
    left0 = {-STACK_OUTER_X, 0, BOARD_INSIDE_Z};
    left1 = {-BOARD_INNER_X, 0, BOARD_INSIDE_Z};
    left2 = {-BOARD_INNER_X, 0, HINGE_Z};
    right0 = {STACK_OUTER_X, 0, BOARD_INSIDE_Z};
    right1 = {BOARD_INNER_X, 0, BOARD_INSIDE_Z};
    right2 = {BOARD_INNER_X, 0, HINGE_Z};
    BuildBoards(angle);
    ++builds.cover;
}

void Cover::BuildBoards(float angle) {
    Vec3 spineBase{0, 0, 0};
    for (int face = 0; face < 2; ++face) {
        for (int board = 0; board < 2; ++board) {
            // The blocks run outside left, outside right, inside left, inside right; the submesh
            // numbers below follow the same order.
            const int first = (face * 2 + board) * BOARD_VERTICES;
            std::span<Vec3> vertices{coverVertices.data() + first, BOARD_VERTICES};
            LayBoard(vertices, {coverUv.data() + first, BOARD_VERTICES}, face, board);
            // At most one board turns. At a progress of 0 neither does, and `spineBase` stays at
            // the origin.
            const bool turns = board == 0 ? progress > 0 : progress < 0;
            if (!turns) continue;
            const float h = board == 0 ? -1.0f : 1.0f;
            const Vec3 farHinge{-BOARD_INNER_X * h, 0, BOARD_INSIDE_Z};
            // The board's own hinge first swings around the opposite one by `angle`, and the board
            // then turns by `angle` again around the hinge's new place. At a progress of 1 that is
            // 90 + 90 degrees, so the left board ends up face to face with the right.
            const Vec3 nearHinge = TurnXZ({BOARD_INNER_X * h, 0, BOARD_INSIDE_Z}, farHinge, angle);
            auto turn = [&](Vec3& point) { point = TurnXZ(TurnXZ(point, farHinge, angle), nearHinge, angle); };
            for (Vec3& vertex : vertices) turn(vertex);
            // The corners belong to the board, not to a face, so they turn in one pass only; a
            // second would carry them too far.
            if (face == 0) {
                for (Vec3* point :
                     board == 0 ? std::array{&left0, &left1, &left2} : std::array{&right0, &right1, &right2}) {
                    turn(*point);
                }
            }
            spineBase = (farHinge + nearHinge) * 0.5f;
        }
    }
    BuildSpine(angle, spineBase);
    // Only positions depend on `progress`, so texture coordinates and triangles are uploaded once.
    if (firstTime) {
        coverMesh->Clear();
        coverMesh->SetPositions(coverVertices);
        coverMesh->SetUv0(coverUv);
        coverMesh->SetSubmeshCount(COVER_SLOTS);
        for (int face = 0; face < BOARD_FACES; ++face) {
            // The outside faces look down onto the table while the book is open, the insides up.
            coverMesh->SetTriangles(BoardTriangles(face * BOARD_VERTICES, face < 2), face);
        }
        coverMesh->SetTriangles(SpineTriangles(), SPINE);
    } else {
        coverMesh->SetPositions(coverVertices);
    }
    coverMesh->RecalculateNormals();
    firstTime = false;
}

void Cover::BuildSpine(float angle, Vec3 spineBase) {
    const float bend = 1 - std::abs(progress);
    // The centre lies above the spine when the book is open and swings sideways, over the half
    // where the book lies, as it closes. Its distance follows the square of the bend: at a
    // progress of 0.5 it is a quarter of the way from the smaller to the larger radius.
    const Vec3 centre = spineBase + Vec3(std::cos(angle - PI / 2), 0, std::sin(angle - PI / 2)) *
                                        Lerp(COVER_MIN_RAD, COVER_MAX_RAD, bend * bend);
    // Measured to the hinge itself, not taken from the distance above, so that the arc starts
    // exactly at the board.
    const float radius = glm::length(Vec2(left2.x - centre.x, left2.z - centre.z));
    float from = std::atan2(left2.z - centre.z, left2.x - centre.x);
    float to = std::atan2(right2.z - centre.z, right2.x - centre.x);
    // atan2 jumps from 180 to -180 degrees. Hinges at 170 and -170 would give an arc of 340
    // degrees the wrong way round; lifting the negative one to 190 leaves the short arc of 20.
    if (std::abs(from - to) > PI / 2) {
        if (from < 0) from += 2 * PI;
        if (to < 0) to += 2 * PI;
    }
    const float start = std::min(from, to), end = std::max(from, to);
    for (int n = 0; n < SPINE_SECTIONS; ++n) {
        const float theta = Lerp(start, end, static_cast<float>(n) / (SPINE_SECTIONS - 1));
        const Vec3 along{std::cos(theta), 0, std::sin(theta)};
        // The end sections have no inset, so they meet the boards at the hinges; between them the
        // two surfaces part, one toward the centre and one away.
        const float inset = n == 0 || n == SPINE_SECTIONS - 1 ? 0.0f : SPINE_INSET;
        const int first = SPINE_FIRST + n * SPINE_SECTION_VERTICES;
        for (int surface = 0; surface < 2; ++surface) {
            const Vec3 rim = centre + along * radius;
            const Vec3 face = centre + along * (radius + (surface == 0 ? -inset : inset));
            // The surfaces share one texture: u runs from 0 to 0.5 on the first and from 0.5 to 1
            // on the second.
            const float u = n / 10.0f + (surface == 0 ? 0.0f : 0.5f);
            const int i = first + surface * 4;
            coverVertices[i] = {rim.x, -BOARD_HALF_HEIGHT, rim.z};
            coverVertices[i + 1] = {face.x, -BOARD_HALF_HEIGHT + BEVEL, face.z};
            coverVertices[i + 2] = {face.x, BOARD_HALF_HEIGHT - BEVEL, face.z};
            coverVertices[i + 3] = {rim.x, BOARD_HALF_HEIGHT, rim.z};
            coverUv[i] = {u, 0};
            coverUv[i + 1] = {u, FACE_EDGE_UV};
            coverUv[i + 2] = {u, 1 - FACE_EDGE_UV};
            coverUv[i + 3] = {u, 1};
        }
    }
}

}  // namespace FlipBook
