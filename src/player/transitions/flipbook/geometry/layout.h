#pragma once

#include <span>
#include <vector>

#include "engine/core/maths.h"

// The sizes and vertex layout of the book's meshes, shared by the files that build them.
namespace FlipBook::CoverLayout {

// Material slots of the three drawn meshes, in the order in which the book fills them.
enum CoverSlot { FRONT_COVER, BACK_COVER, INSIDE_FRONT, INSIDE_BACK, SPINE, COVER_SLOTS };
enum PagesSlot { PAGE_EDGES, LEFT_PAGE, RIGHT_PAGE, PAGES_SLOTS };
enum FlippingSlot { LEFT_FACE, RIGHT_FACE, FLIPPING_SLOTS };

inline constexpr int GRID_SIDE = 21;
inline constexpr int GRID_POINTS = GRID_SIDE * GRID_SIDE;
inline constexpr int LAST = GRID_SIDE - 1;

/// 4 faces of 8 vertices, then 6 spine sections of 8.
inline constexpr int BOARD_VERTICES = 8, BOARD_FACES = 4;
inline constexpr int SPINE_SECTIONS = 6, SPINE_SECTION_VERTICES = 8;
inline constexpr int SPINE_FIRST = BOARD_FACES * BOARD_VERTICES;
inline constexpr int COVER_VERTICES = SPINE_FIRST + SPINE_SECTIONS * SPINE_SECTION_VERTICES;

/// 4 profiles of 21 points at two heights, 2 fore-edge quads, then the two top page grids.
inline constexpr int PROFILES = 4;
inline constexpr int EDGE_VERTICES = PROFILES * GRID_SIDE * 2;
inline constexpr int FORE_EDGE_FIRST = EDGE_VERTICES;
inline constexpr int LEFT_PAGE_FIRST = FORE_EDGE_FIRST + 8;
inline constexpr int RIGHT_PAGE_FIRST = LEFT_PAGE_FIRST + GRID_POINTS;
inline constexpr int PAGES_VERTICES = RIGHT_PAGE_FIRST + GRID_POINTS;

inline constexpr int FLIPPING_VERTICES = 2 * GRID_POINTS;
inline constexpr int COLLIDER_VERTICES = 2 * GRID_SIDE;

/// Board width and half height, the bevel's inset, the gap from the spine to each hinge and the page's half height.
inline constexpr float BOARD_INNER_X = 0.25f, BOARD_OUTER_X = 3.4f, BOARD_HALF_HEIGHT = 2.3625f;
inline constexpr float BEVEL = 0.0315f;
/// Where a board's face, within its bevel, begins and ends in its picture.
inline constexpr float FACE_EDGE_UV = 0.01f;
inline constexpr float PAGE_HALF_HEIGHT = 2.25f;
/// The thickness of the whole page block, and the spine's radius when shut and when open.
inline constexpr float BLOCK_THICKNESS = 0.5f;
inline constexpr float SPINE_MIN_RADIUS = 0.3f, SPINE_MAX_RADIUS = 5;
inline constexpr float PAGE_WIDTH = 3;
/// The length of one profile step: a page width in 20.
inline constexpr float STEP = PAGE_WIDTH / LAST;
/// The page block is this far from the outer edge of a board.
inline constexpr float STACK_OUTER_X = 3.25f;
inline constexpr float HINGE_Z = -0.015f, BOARD_INSIDE_Z = -0.03f;

inline constexpr int SHADOW_QUEUE = 2800;

/// Point [j, k] of a page grid: j along the profile, k along the height.
constexpr int GridIndex(int j, int k) {
    return GRID_SIDE * j + k;
}

/// Turns `point` in the x-z plane around `pivot` by `angle` radians.
inline Vec3 TurnXZ(Vec3 point, Vec3 pivot, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const Vec3 d = point - pivot;
    return {pivot.x + c * d.x - s * d.z, point.y, pivot.z + s * d.x + c * d.z};
}

/// Two clockwise triangles over a quad whose corners are given in turn; `flip` winds them the other way.
inline void AddQuad(std::vector<int>& indices, int a, int b, int c, int d, bool flip = false) {
    if (flip) {
        indices.insert(indices.end(), {a, d, c, c, b, a});
    } else {
        indices.insert(indices.end(), {a, b, c, c, d, a});
    }
}

/// The cells of a 21 by 21 grid whose first vertex is `first`.
inline std::vector<int> GridTriangles(int first, bool flip) {
    std::vector<int> indices;
    indices.reserve(LAST * LAST * 6);
    for (int j = 0; j < LAST; ++j) {
        for (int k = 0; k < LAST; ++k) {
            AddQuad(indices, first + GridIndex(j, k), first + GridIndex(j, k + 1), first + GridIndex(j + 1, k + 1),
                    first + GridIndex(j + 1, k), flip);
        }
    }
    return indices;
}

}  // namespace FlipBook::CoverLayout
