#include "player/transitions/flipbook/geometry/geometry.h"

namespace FlipBook::Geometry {

namespace {

/// Board `board` (0 left, 1 right) of face `face` (0 outside, 1 inside): the rim, then the inset face, each corner
/// in turn from the bottom left: bottom left, top left, top right, bottom right.
void LayBoard(std::span<Vec3> vertices, std::span<Vec2> uv, int face, int board) {
    const bool outside = face == 0;
    const float sign = board == 0 ? -1.0f : 1.0f;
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
            vertices[i] = {xs[ring][corner], ys[ring][corner], ring == 0 ? HINGE_Z : faceZ};
            const bool right = corner >= 2, top = corner == 1 || corner == 2;
            // Seen from outside, the picture reads the other way across.
            const bool uHigh = outside ? !right : right;
            uv[i] = {uHigh ? highUv : lowUv, top ? highUv : lowUv};
        }
    }
}

}  // namespace

Boards LayBoards(float progress, std::span<Vec3> vertices, std::span<Vec2> uv) {
    const float angle = progress * PI / 2;
    Boards boards{.corners = {.left0 = {-STACK_OUTER_X, 0, BOARD_INSIDE_Z},
                              .left1 = {-BOARD_INNER_X, 0, BOARD_INSIDE_Z},
                              .left2 = {-BOARD_INNER_X, 0, HINGE_Z},
                              .right0 = {STACK_OUTER_X, 0, BOARD_INSIDE_Z},
                              .right1 = {BOARD_INNER_X, 0, BOARD_INSIDE_Z},
                              .right2 = {BOARD_INNER_X, 0, HINGE_Z}}};
    StackCorners& c = boards.corners;
    for (int face = 0; face < 2; ++face) {
        for (int board = 0; board < 2; ++board) {
            const int first = (face * 2 + board) * BOARD_VERTICES;
            const std::span<Vec3> boardVertices = vertices.subspan(first, BOARD_VERTICES);
            LayBoard(boardVertices, uv.subspan(first, BOARD_VERTICES), face, board);
            const bool turns = board == 0 ? progress > 0 : progress < 0;
            if (!turns) continue;
            // Around the far hinge, then again around where that left the near one: a half turn when shut.
            const float h = board == 0 ? -1.0f : 1.0f;
            const Vec3 farHinge{-BOARD_INNER_X * h, 0, BOARD_INSIDE_Z};
            const Vec3 nearHinge = TurnXZ({BOARD_INNER_X * h, 0, BOARD_INSIDE_Z}, farHinge, angle);
            auto turn = [&](Vec3& point) { point = TurnXZ(TurnXZ(point, farHinge, angle), nearHinge, angle); };
            for (Vec3& vertex : boardVertices) turn(vertex);
            if (face == 0) {
                for (Vec3* point : board == 0 ? std::array{&c.left0, &c.left1, &c.left2}
                                              : std::array{&c.right0, &c.right1, &c.right2}) {
                    turn(*point);
                }
            }
            boards.spineBase = (farHinge + nearHinge) * 0.5f;
        }
    }
    return boards;
}

std::vector<int> BoardTriangles(int face) {
    // The outside faces look down onto the table while the book is open, the insides up.
    const bool flip = face == FRONT_COVER || face == BACK_COVER;
    std::vector<int> indices;
    const int rim = face * BOARD_VERTICES, inset = rim + 4;
    AddQuad(indices, inset, inset + 1, inset + 2, inset + 3, flip);
    for (int corner = 0; corner < 4; ++corner) {
        const int next = (corner + 1) % 4;
        AddQuad(indices, rim + corner, rim + next, inset + next, inset + corner, flip);
    }
    return indices;
}

}  // namespace FlipBook::Geometry
