#include "player/transitions/flipbook/geometry/geometry.h"

// The fold sweeps across the book, tilted at first and then straight; past the top of the cylinder the page lies flat,
// upside down, and in the last quarter of the turn it settles onto the other stack.

namespace FlipBook::Geometry {

namespace {

constexpr float DEGREES = 180 / PI;
/// Where the fold line starts and ends across the book, measured along the turn.
constexpr float FOLD_NEAR = -3, FOLD_FAR = 3.5f;
/// The fold straightens once this much of the turn is left.
constexpr float STRAIGHT_FROM = 0.3f;
constexpr float LANDING = 4;
/// How far the turning page's free edge floats over the stack beneath it, so that the page uncovered there does not
/// show through it in specks where the two lie almost in one plane. The spine end stays on the stack.
constexpr float FLOAT_HEIGHT = 0.005f;
// The turning page's shadow: its size at full scale, how wide it stays at the ends of the turn, and its drop.
constexpr float SHADOW_WIDTH = 0.4305f, SHADOW_HEIGHT = 0.57f, SHADOW_MIN_WIDTH = 0.75f, SHADOW_DROP = -0.03f;

struct Fold {
    Vec2 point, direction, normal;
};

Fold FoldAt(float foldX, float degrees) {
    const float t = degrees / DEGREES;
    return {{foldX, -PAGE_HALF_HEIGHT}, {std::sin(t), std::cos(t)}, {std::cos(t), -std::sin(t)}};
}

/// Rolls `point`, `distance` past the fold, over the cylinder of radius `radius`; `sign` is the side it curls to.
Vec3 Roll(Vec3 point, float distance, const Fold& fold, float radius, float sign) {
    const Vec3 normal{fold.normal, 0};
    const Vec3 onFold = point + normal * distance;
    const Vec3 axis = onFold - Vec3(0, 0, radius);
    const float arc = std::abs(distance) / radius;
    if (arc < PI) {
        // From the foot of the cylinder, on the table side of its axis, up and over toward where the fold came from.
        return axis + (normal * (-sign * std::sin(arc)) + Vec3(0, 0, std::cos(arc))) * radius;
    }
    return axis - Vec3(0, 0, radius) + normal * (distance - sign * PI * radius);
}

}  // namespace

FreeEdge LayTurningPage(const Turn& turn, const PageGrid& left, const PageGrid& right, std::span<Vec3> vertices) {
    const bool forward = turn.side == FlipSide::right2left;
    const float turned = Clamp01(turn.pagesProgress);
    // What is left of the turn: 1 as it starts, 0 as it ends.
    const float rest = 1 - turned;
    const PageGrid& source = forward ? right : left;
    const PageGrid& destination = forward ? left : right;
    const float foldX = forward ? Lerp(FOLD_NEAR, FOLD_FAR, rest) : Lerp(-FOLD_FAR, -FOLD_NEAR, turned);
    const float tilt = forward ? turn.flipAngle : 180 - (turn.flipAngle - 180);
    const Fold fold = FoldAt(foldX, Lerp(180.0f, tilt, rest - STRAIGHT_FROM));
    const float edgeFrom = 1 - left[GridIndex(LAST, 0)].z, edgeTo = 1 - right[GridIndex(LAST, 0)].z;
    const float radius = forward ? Lerp(edgeFrom, edgeTo, rest) : Lerp(edgeTo, edgeFrom, rest);
    const float sign = forward ? 1.0f : -1.0f;

    for (int k = 0; k < GRID_SIDE; ++k) {
        Vec3 shift{};
        for (int j = 0; j < GRID_SIDE; ++j) {
            const int g = GridIndex(j, k);
            const Vec3 flat = source[g];
            const float distance = glm::dot(fold.point - Vec2(flat), fold.normal);
            const bool curls = forward ? distance >= 0 : distance < 0;
            Vec3 point = curls ? Roll(flat, distance, fold, radius, sign) : flat;
            // The spine end stays put once the fold has reached it, and carries the rest of its row along.
            if (j == 0) shift = point - flat;
            point -= shift;
            if (curls) point = Lerp(destination[g], point, LANDING * rest);
            point.z -= FLOAT_HEIGHT * static_cast<float>(j) / LAST;
            vertices[g] = vertices[GRID_POINTS + g] = point;
        }
    }
    const Vec3 bottom = vertices[GridIndex(LAST, 0)], top = vertices[GridIndex(LAST, LAST)];
    return {vertices[GridIndex(LAST, LAST / 2)], std::atan2(bottom.y - top.y, bottom.x - top.x) * DEGREES + 90};
}

void LayTurningPageUv(std::span<Vec2> uv) {
    for (int j = 0; j < GRID_SIDE; ++j) {
        for (int k = 0; k < GRID_SIDE; ++k) {
            uv[GridIndex(j, k)] = {j / 20.0f, k / 20.0f};
            uv[GRID_POINTS + GridIndex(j, k)] = {1 - j / 20.0f, k / 20.0f};
        }
    }
}

std::vector<int> TurningPageTriangles(int face) {
    // The left face is the second copy of the grid, wound the other way.
    return face == LEFT_FACE ? GridTriangles(GRID_POINTS, true) : GridTriangles(0, false);
}

ShadowPlace TurningPageShadow(const Turn& turn, std::span<const Vec3> vertices) {
    const float turned = Clamp01(turn.pagesProgress);
    const float middle = 1 - 2 * std::abs(turned - 0.5f);
    const float width = Clamp(middle / 0.1f, SHADOW_MIN_WIDTH, 1);
    const float length = middle * Lerp(0.0f, 0.5f, turned) + 1;
    float low = vertices[GridIndex(2, LAST / 2)].x, high = low;
    auto take = [&](int j, int k) {
        low = std::min(low, vertices[GridIndex(j, k)].x);
        high = std::max(high, vertices[GridIndex(j, k)].x);
    };
    take(LAST, LAST / 2);
    for (int i = 2; i < GRID_SIDE; ++i) take(i, LAST);
    const bool forward = turn.side == FlipSide::right2left;
    return {.scale = {width * Clamp01((high - low) * length / PAGE_WIDTH) * SHADOW_WIDTH, SHADOW_HEIGHT},
            .x = width * 0.99f * length * (high + low) * 0.5f,
            .height = Lerp(0.0f, SHADOW_DROP, forward ? (turned - 0.3f) * 2 : (0.7f - turned) * 2)};
}

}  // namespace FlipBook::Geometry
