#include "player/transitions/flipbook/geometry/geometry.h"

namespace FlipBook::Geometry {

namespace {

/// Each step turns 40 % of the way toward the direction of the target.
constexpr float STEER = 0.4f;
/// Share of the angle range between the board and a bottom page, and further to a full top page.
constexpr float BOTTOM_LIFT = 0.1f, TOP_LIFT = 0.3f;
/// An open book shows stacks half as thick as the closed block.
constexpr float OPEN_STACK_SHARE = 0.5f;

/// 21 points from `start` along `angle`, each step turning toward `target`.
void Trace(Profile& points, Vec3 start, float angle, Vec3 target) {
    points[0] = start;
    Vec3 point = start;
    for (int k = 1; k < GRID_SIDE; ++k) {
        point += Vec3(std::cos(angle), 0, std::sin(angle)) * STEP;
        points[k] = point;
        float toward = std::atan2(target.z - point.z, target.x - point.x);
        if (toward > 0.1f) toward -= 2 * PI;
        angle += (angle - toward) * -STEER;
    }
}

/// The page-edge bands of a stack between its bottom and top profiles at both heights, and its fore-edge quad.
void StackTriangles(std::vector<int>& indices, int bottom, int top, int foreEdge, bool flip) {
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < LAST; ++k) {
            const int b = bottom + k * 2 + side, t = top + k * 2 + side;
            AddQuad(indices, b, t, t + 2, b + 2, flip != (side == 1));
        }
    }
    AddQuad(indices, foreEdge, foreEdge + 1, foreEdge + 3, foreEdge + 2, flip);
}

/// Each point of the four profiles at both heights, then the fore edges: the page-edge texture spreads over the
/// whole block, from the left bottom page (v 1) to the right one (v 0).
void LayPageEdges(const std::array<const Profile*, PROFILES>& profiles, float bookProgress, std::span<Vec3> vertices,
                  std::span<Vec2> uv) {
    const float vs[PROFILES] = {1, 1 - bookProgress, 1 - bookProgress, 0};
    for (int n = 0; n < PROFILES; ++n) {
        for (int k = 0; k < GRID_SIDE; ++k) {
            const Vec3 point = (*profiles[n])[k];
            const int i = (n * GRID_SIDE + k) * 2;
            vertices[i] = {point.x, PAGE_HALF_HEIGHT, point.z};
            vertices[i + 1] = {point.x, -PAGE_HALF_HEIGHT, point.z};
            uv[i] = uv[i + 1] = {1 - k / 20.0f, vs[n]};
        }
        const Vec3 end = (*profiles[n])[LAST];
        const int i = FORE_EDGE_FIRST + n * 2;
        vertices[i] = {end.x, PAGE_HALF_HEIGHT, end.z};
        vertices[i + 1] = {end.x, -PAGE_HALF_HEIGHT, end.z};
        uv[i] = {0, vs[n]};
        uv[i + 1] = {1, vs[n]};
    }
}

}  // namespace

TopPages LayPageBlock(float progress, float bookProgress, const StackCorners& c, std::span<Vec3> vertices,
                      std::span<Vec2> uv) {
    const float p = progress, b = Clamp01(bookProgress);
    // The angles in the x-z plane between which the pages lie: -pi points along -x, -pi/2 straight up, 0 along +x.
    const float from = p > 0 ? p * PI - PI : -PI;
    const float to = p < 0 ? p * PI : 0;
    const float range = to - from;
    const float stack = Lerp(OPEN_STACK_SHARE, 1.0f, std::abs(p)) * BLOCK_THICKNESS;
    const float leftRise = p > 0 ? p * PI - PI / 2 : -PI / 2;
    const float rightRise = p < 0 ? p * PI - PI / 2 : -PI / 2;
    const Vec3 leftTarget = c.left0 + Vec3(std::cos(leftRise), 0, std::sin(leftRise)) * (stack * b);
    const Vec3 rightTarget = c.right0 + Vec3(std::cos(rightRise), 0, std::sin(rightRise)) * (stack * (1 - b));
    const Vec3 spine = Lerp(c.left1, c.right1, b);

    TopPages top;
    Profile leftBottom, rightBottom;
    Trace(leftBottom, c.left1, from + BOTTOM_LIFT * range, c.left0);
    Trace(top.left, spine, Lerp(from + BOTTOM_LIFT * range, from + TOP_LIFT * range, b), leftTarget);
    Trace(rightBottom, c.right1, to - BOTTOM_LIFT * range, c.right0);
    Trace(top.right, spine, Lerp(to - TOP_LIFT * range, to - BOTTOM_LIFT * range, b), rightTarget);
    LayPageEdges({&leftBottom, &top.left, &top.right, &rightBottom}, b, vertices, uv);

    LayPageGrid(top.left, vertices.subspan(LEFT_PAGE_FIRST, GRID_POINTS));
    LayPageGrid(top.right, vertices.subspan(RIGHT_PAGE_FIRST, GRID_POINTS));
    for (int j = 0; j < GRID_SIDE; ++j) {
        for (int k = 0; k < GRID_SIDE; ++k) {
            uv[LEFT_PAGE_FIRST + GridIndex(j, k)] = {1 - j / 20.0f, k / 20.0f};
            uv[RIGHT_PAGE_FIRST + GridIndex(j, k)] = {j / 20.0f, k / 20.0f};
        }
    }
    return top;
}

void LayPageGrid(const Profile& profile, std::span<Vec3> grid) {
    for (int j = 0; j < GRID_SIDE; ++j) {
        for (int k = 0; k < GRID_SIDE; ++k) {
            grid[GridIndex(j, k)] = {profile[j].x, k * 2 * PAGE_HALF_HEIGHT / LAST - PAGE_HALF_HEIGHT, profile[j].z};
        }
    }
}

std::vector<int> PageBlockTriangles(int slot) {
    switch (slot) {
        case PAGE_EDGES: {
            std::vector<int> edges;
            StackTriangles(edges, 0, GRID_SIDE * 2, FORE_EDGE_FIRST, true);
            StackTriangles(edges, 3 * GRID_SIDE * 2, 2 * GRID_SIDE * 2, FORE_EDGE_FIRST + 4, false);
            return edges;
        }
        // The left grid runs outward toward -x, the right one toward +x: opposite windings face both pages up.
        case LEFT_PAGE: return GridTriangles(LEFT_PAGE_FIRST, true);
        case RIGHT_PAGE: return GridTriangles(RIGHT_PAGE_FIRST, false);
        default: return {};
    }
}

void LayPageStrip(const Profile& profile, std::span<Vec3> vertices) {
    for (int k = 0; k < GRID_SIDE; ++k) {
        vertices[k * 2] = {profile[k].x, PAGE_HALF_HEIGHT, profile[k].z};
        vertices[k * 2 + 1] = {profile[k].x, -PAGE_HALF_HEIGHT, profile[k].z};
    }
}

std::vector<int> PageStripTriangles(bool left) {
    std::vector<int> strip;
    for (int k = 0; k < LAST; ++k) AddQuad(strip, k * 2, k * 2 + 2, k * 2 + 3, k * 2 + 1, left);
    return strip;
}

Vec3 BookCenter(const TopPages& pages) {
    return (pages.left[LAST] + pages.left[0] + pages.right[0] + pages.right[LAST]) * 0.25f;
}

}  // namespace FlipBook::Geometry
