/*
 * Builds the rounded back of the book as an arc of cross-sections between the two boards' hinges.
 * The vertices depend on the corners and the arc's base that `LayBoards` gives for the same
 * progress, so the boards are laid first. The triangles depend only on the vertex order and stay
 * valid as the cover moves.
 */
#include "player/transitions/flipbook/geometry/geometry.h"

namespace FlipBook::Geometry {

namespace {

/// How far the spine's two surfaces stand off its rim, inward and outward, giving it the thickness of a board.
constexpr float SPINE_INSET = 0.015f;

}  // namespace

void LaySpine(float progress, const Boards& boards, std::span<Vec3> vertices, std::span<Vec2> uv) {
    const float angle = progress * PI / 2, bend = 1 - std::abs(progress);
    const Vec3 left = boards.corners.left2, right = boards.corners.right2;
    // Squaring the bend tightens the arc early in closing: half shut, the centre is 0.3 + 0.25 *
    // 4.7 = 1.475 from the base.
    const Vec3 centre = boards.spineBase + Vec3(std::cos(angle - PI / 2), 0, std::sin(angle - PI / 2)) *
                                               Lerp(SPINE_MIN_RADIUS, SPINE_MAX_RADIUS, bend * bend);
    const float radius = glm::length(Vec2(left.x - centre.x, left.z - centre.z));
    float from = std::atan2(left.z - centre.z, left.x - centre.x);
    float to = std::atan2(right.z - centre.z, right.x - centre.x);
    // Closed front up, the hinges are at about -2.42 and 2.42 radians; unwrapped to 3.87 and 2.42,
    // they span the short arc rather than the one through 0.
    if (std::abs(from - to) > PI / 2) {
        if (from < 0) from += 2 * PI;
        if (to < 0) to += 2 * PI;
    }
    // Rising angle keeps the section order, on which the fixed winding relies.
    const float start = std::min(from, to), end = std::max(from, to);
    for (int n = 0; n < SPINE_SECTIONS; ++n) {
        const float theta = Lerp(start, end, static_cast<float>(n) / (SPINE_SECTIONS - 1));
        const Vec3 along{std::cos(theta), 0, std::sin(theta)};
        // The end sections meet the boards' rims at the hinges.
        const float inset = n == 0 || n == SPINE_SECTIONS - 1 ? 0.0f : SPINE_INSET;
        for (int surface = 0; surface < 2; ++surface) {
            const Vec3 rim = centre + along * radius;
            const Vec3 face = centre + along * (radius + (surface == 0 ? -inset : inset));
            // The inner surface takes u 0 to 0.5, the outer one 0.5 to 1.
            const float u = n / 10.0f + (surface == 0 ? 0.0f : 0.5f);
            const int i = n * SPINE_SECTION_VERTICES + surface * 4;
            vertices[i] = {rim.x, -BOARD_HALF_HEIGHT, rim.z};
            vertices[i + 1] = {face.x, -BOARD_HALF_HEIGHT + BEVEL, face.z};
            vertices[i + 2] = {face.x, BOARD_HALF_HEIGHT - BEVEL, face.z};
            vertices[i + 3] = {rim.x, BOARD_HALF_HEIGHT, rim.z};
            uv[i] = {u, 0};
            uv[i + 1] = {u, FACE_EDGE_UV};
            uv[i + 2] = {u, 1 - FACE_EDGE_UV};
            uv[i + 3] = {u, 1};
        }
    }
}

std::vector<int> SpineTriangles(int first) {
    // Per surface, the strip of rim, face, face, rim across each of the 5 gaps between sections.
    std::vector<int> indices;
    // The surfaces share no vertices and are wound oppositely, to face away from each other.
    for (int surface = 0; surface < 2; ++surface) {
        for (int n = 0; n + 1 < SPINE_SECTIONS; ++n) {
            const int a = first + n * SPINE_SECTION_VERTICES + surface * 4;
            const int b = a + SPINE_SECTION_VERTICES;
            for (int side = 0; side < 3; ++side)
                AddQuad(indices, a + side, a + side + 1, b + side + 1, b + side, surface == 0);
        }
    }
    return indices;
}

}  // namespace FlipBook::Geometry
