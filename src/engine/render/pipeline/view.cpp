/*
 * Turns cameras and the screen into views, and parts of views into pixel boxes and culling planes.
 * Through and Overlay set the matrices and pixel box that the rest reads; Cover then goes from
 * world to pixels, and Frustum from pixels back to planes in the world. Pixel boxes are placed
 * within the framebuffer, so a view's corner is taken off before dividing by its size.
 */
#include "engine/render/pipeline/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>

#include "engine/render/camera.h"

namespace {

/// How far in front of the screen and behind it an overlay may reach, in pixels.
constexpr float OVERLAY_DEPTH = 100'000;

IntVec2 NearestPixel(Vec2 point) {
    return {RoundToInt(point.x), RoundToInt(point.y)};
}

/// The part of a box between two corners that are given as fractions of it.
PixelBox PartOf(PixelBox box, Vec2 min, Vec2 max) {
    // Corners are rounded, not sizes, so parts that share a fraction meet exactly: both halves of
    // a box 101 wide round 50.5 the same way, and their widths add up to 101.
    const auto pixel = [&](Vec2 at) { return NearestPixel(Vec2(Clamp01(at.x), Clamp01(at.y)) * Vec2(box.size)); };
    return {box.corner + pixel(min), pixel(max) - pixel(min)};
}

}  // namespace

View View::Through(const Camera& camera, PixelBox target) {
    const Mat4 worldToView = camera.ViewMatrix();
    return {&camera, worldToView, camera.ProjectionMatrix() * worldToView,
            PartOf(target, camera.viewport.Min(), camera.viewport.Max())};
}

View View::Overlay(PixelBox screen) {
    const Vec2 size = screen.size;
    return {nullptr, {}, glm::ortho(0.0f, size.x, 0.0f, size.y, -OVERLAY_DEPTH, OVERLAY_DEPTH), screen};
}

float View::SortingDistance(Vec3 point) const {
    if (!camera) return 0;
    const Vec3 seen = MultiplyPoint(worldToView, point);
    const float distance = camera->orthographic || camera->sortsOrthographically ? seen.z : glm::length(seen);
    // A NaN among the keys would break the strict ordering that a sort relies on.
    return std::isnan(distance) ? 0 : distance;
}

PixelBox View::Cover(Rect rect, const Mat4& toWorld) const {
    if (rect.width <= 0 || rect.height <= 0) return {};
    const Mat4 toClip = worldToClip * toWorld;
    Vec2 min(INFINITY), max(-INFINITY);
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec4 clip = toClip * Vec4(rect.Min() + rect.Size() * corner, 0, 1);
        if (clip.w <= 0) return pixels;  // A corner behind the camera could be anywhere on the screen.
        // From -1..1 to 0..1: an x of 1 with a w of 2 gives 0.75. PartOf clamps, so a rectangle
        // wholly beside the view covers no pixels.
        const Vec2 fraction = Vec2(clip) / clip.w * 0.5f + 0.5f;
        min = glm::min(min, fraction);
        max = glm::max(max, fraction);
    }
    return PartOf(pixels, min, max);
}

Frustum::Frustum(const View& view, PixelBox part) {
    const auto toClip = [&](IntVec2 pixel) {
        return Vec2(pixel - view.pixels.corner) / Vec2(view.pixels.size) * 2.0f - 1.0f;
    };
    const Vec2 min = toClip(part.corner), max = toClip(part.corner + part.size);
    const Vec4 x = glm::row(view.worldToClip, 0), y = glm::row(view.worldToClip, 1), w = glm::row(view.worldToClip, 3);
    // Each plane is positive inside. For the left half of a view, min.x is -1 and max.x is 0,
    // giving x + w >= 0 and -x >= 0. Nothing limits depth.
    planes = {x - w * min.x, w * max.x - x, y - w * min.y, w * max.y - y};
}

bool Frustum::Touches(const Bounds& bounds) const {
    for (const Vec4& plane : planes) {
        const Vec3 normal(plane);
        // The value at the box's corner farthest along the normal: if even that is negative, the
        // whole box is outside.
        const float inside = glm::dot(normal, bounds.center) + plane.w + glm::dot(glm::abs(normal), bounds.Extents());
        // Written as a negation so that NaN counts as outside.
        if (!(inside >= 0)) return false;
    }
    return true;
}

Bounds TransformBounds(const Mat4& matrix, const Bounds& bounds) {
    Vec3 size;
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * bounds.size[axis];
    return {MultiplyPoint(matrix, bounds.center), size};
}
