#include "engine/collision/mesh_collider.h"
#include "player/transitions/flipbook/cover.h"
#include "player/transitions/flipbook/cover_layout.h"

// The page block: a stack on each board, each drawn as the curve of its bottom page and of its top page, which bend
// from the spine toward the board's outer edge; the top pages carry the two pictures, the rest the page edges.

namespace FlipBook {

using namespace CoverLayout;

namespace {

/// Each step turns 40 % of the way toward the direction of the target.
constexpr float STEER = 0.4f;
/// Share of the angle range between the board and a bottom page, and further to a full top page.
constexpr float BOTTOM_LIFT = 0.1f, TOP_LIFT = 0.3f;
/// An open book shows stacks half as thick as the closed block.
constexpr float OPEN_STACK_SHARE = 0.5f;

/// 21 points from `start` along `angle`, each step turning toward `target`.
void Trace(std::span<Vec3, GRID_SIDE> points, Vec3 start, float angle, Vec3 target) {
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

}  // namespace

void Cover::BuildPages() {
    const float p = progress, b = Clamp01(bookProgress);
    const float from = p > 0 ? p * PI - PI : -PI;
    const float to = p < 0 ? p * PI : 0;
    const float range = to - from;
    const float stack = Lerp(OPEN_STACK_SHARE, 1.0f, std::abs(p)) * THICKNESS;
    const float leftRise = p > 0 ? p * PI - PI / 2 : -PI / 2;
    const float rightRise = p < 0 ? p * PI - PI / 2 : -PI / 2;
    const Vec3 leftTarget = left0 + Vec3(std::cos(leftRise), 0, std::sin(leftRise)) * (stack * b);
    const Vec3 rightTarget = right0 + Vec3(std::cos(rightRise), 0, std::sin(rightRise)) * (stack * (1 - b));
    const Vec3 spine = Lerp(left1, right1, b);

    std::array<Vec3, GRID_SIDE> leftBottom, rightBottom;
    Trace(leftBottom, left1, from + BOTTOM_LIFT * range, left0);
    Trace(leftPagePoints, spine, Lerp(from + BOTTOM_LIFT * range, from + TOP_LIFT * range, b), leftTarget);
    Trace(rightBottom, right1, to - BOTTOM_LIFT * range, right0);
    Trace(rightPagePoints, spine, Lerp(to - TOP_LIFT * range, to - BOTTOM_LIFT * range, b), rightTarget);

    // Page edges: the texture spreads over the whole block, from the left bottom page (v 1) to the right one (v 0).
    const std::array<const std::array<Vec3, GRID_SIDE>*, PROFILES> profiles{&leftBottom, &leftPagePoints,
                                                                            &rightPagePoints, &rightBottom};
    const float vs[PROFILES] = {1, 1 - b, 1 - b, 0};
    for (int n = 0; n < PROFILES; ++n) {
        for (int k = 0; k < GRID_SIDE; ++k) {
            const Vec3 point = (*profiles[n])[k];
            const int i = (n * GRID_SIDE + k) * 2;
            pagesVertices[i] = {point.x, PAGE_HALF_HEIGHT, point.z};
            pagesVertices[i + 1] = {point.x, -PAGE_HALF_HEIGHT, point.z};
            pagesUv[i] = pagesUv[i + 1] = {1 - k / 20.0f, vs[n]};
        }
    }
    for (int stackIndex = 0; stackIndex < 2; ++stackIndex) {
        for (int n = 0; n < 2; ++n) {
            const int profile = stackIndex * 2 + n;
            const Vec3 end = (*profiles[profile])[LAST];
            const int i = FORE_EDGE_FIRST + profile * 2;
            pagesVertices[i] = {end.x, PAGE_HALF_HEIGHT, end.z};
            pagesVertices[i + 1] = {end.x, -PAGE_HALF_HEIGHT, end.z};
            pagesUv[i] = {0, vs[profile]};
            pagesUv[i + 1] = {1, vs[profile]};
        }
    }
    for (int j = 0; j < GRID_SIDE; ++j) {
        for (int k = 0; k < GRID_SIDE; ++k) {
            const float y = k * PAGE_HEIGHT / ROWS - PAGE_HALF_HEIGHT;
            const int g = GridIndex(j, k);
            leftXY[g] = {leftPagePoints[j].x, y, leftPagePoints[j].z};
            rightXY[g] = {rightPagePoints[j].x, y, rightPagePoints[j].z};
            pagesVertices[LEFT_PAGE_FIRST + g] = leftXY[g];
            pagesVertices[RIGHT_PAGE_FIRST + g] = rightXY[g];
            pagesUv[LEFT_PAGE_FIRST + g] = {1 - j / 20.0f, k / 20.0f};
            pagesUv[RIGHT_PAGE_FIRST + g] = {j / 20.0f, k / 20.0f};
        }
    }

    pagesMesh->SetPositions(pagesVertices);
    pagesMesh->SetUv0(pagesUv);
    if (pagesFirstTime) {
        std::vector<int> edges;
        StackTriangles(edges, 0, GRID_SIDE * 2, FORE_EDGE_FIRST, true);
        StackTriangles(edges, 3 * GRID_SIDE * 2, 2 * GRID_SIDE * 2, FORE_EDGE_FIRST + 4, false);
        pagesMesh->SetSubmeshCount(PAGES_SLOTS);
        pagesMesh->SetTriangles(edges, PAGE_EDGES);
        // The left grid runs outward toward -x, the right one toward +x: opposite windings face both pages up.
        pagesMesh->SetTriangles(GridTriangles(LEFT_PAGE_FIRST, true), LEFT_PAGE);
        pagesMesh->SetTriangles(GridTriangles(RIGHT_PAGE_FIRST, false), RIGHT_PAGE);
    }
    pagesMesh->RecalculateNormals();
    ++builds.pages;
}

void Cover::BuildColliders() {
    const std::array<std::pair<const std::array<Vec3, GRID_SIDE>*, Mesh*>, 2> pages{
        std::pair{&leftPagePoints, leftColliderMesh.get()}, std::pair{&rightPagePoints, rightColliderMesh.get()}};
    for (int side = 0; side < 2; ++side) {
        const auto& [points, mesh] = pages[side];
        for (int k = 0; k < GRID_SIDE; ++k) {
            colliderVertices[k * 2] = {(*points)[k].x, PAGE_HALF_HEIGHT, (*points)[k].z};
            colliderVertices[k * 2 + 1] = {(*points)[k].x, -PAGE_HALF_HEIGHT, (*points)[k].z};
        }
        mesh->SetPositions(colliderVertices);
        if (mesh->Triangles().empty()) {
            std::vector<int> strip;
            for (int k = 0; k < LAST; ++k) AddQuad(strip, k * 2, k * 2 + 2, k * 2 + 3, k * 2 + 1, side == 0);
            mesh->SetTriangles(strip);
        }
    }
    ++builds.colliders;
}

}  // namespace FlipBook
