/*
 * Converts points among world, viewport and screen, and builds the matrices to draw with.
 * `PixelRect` and `ViewSizeAt` are the base of the rest: one gives the camera's area on its
 * target, the other the extent of the view at a distance. Nothing is cached, so a changed setting
 * or screen size counts from the next call.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <limits>

#include "engine/platform/screen.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"

namespace {

/// Stands in for a length of zero, so that a camera with nothing to see still gives finite answers.
constexpr float TINY = 1e-6f;

float NonZero(float value) {
    // Values within 1e-6 of zero become positive, even slightly negative ones; larger negatives
    // keep their sign.
    return std::abs(value) > TINY ? value : TINY;
}

Vec2 NonZero(Vec2 value) {
    return {NonZero(value.x), NonZero(value.y)};
}

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Service<RenderSystem>().Cameras();
    const auto found = std::ranges::find(cameras, true, &Camera::isMain);
    return found == cameras.end() ? nullptr : *found;
}

bool Camera::SeesLayer(int layer) const {
    // The range is checked first because shifting by a negative count or by 32 and more is
    // undefined. A mask of 5 shows layers 0 and 2.
    return layer >= 0 && layer < std::numeric_limits<uint32_t>::digits && (cullingMask >> layer & 1);
}

Rect Camera::PixelRect() const {
    const Vec2 size = targetTexture ? targetTexture->Size() : Screen::Size();
    // Clamping keeps the area on the target: a viewport from 0.5 to 1.5 across covers pixels 640
    // to 1280 of 1280.
    return Rect::Between(glm::clamp(viewport.Min(), 0.0f, 1.0f) * size, glm::clamp(viewport.Max(), 0.0f, 1.0f) * size);
}

float Camera::Aspect() const {
    const Vec2 size = NonZero(PixelRect().Size());
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the object's rotation and position, without its scale. The conjugate is the
    // inverse only for a quaternion of unit length.
    const Quat undo = glm::conjugate(Object().Rotation());
    return ComposeMatrix(undo * -Object().Position(), undo, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = NonZero(ViewSizeAt(nearClip) * 0.5f);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // An orthographic view has the same size at any distance. In perspective, 60 degrees at
    // distance 10 gives a half height of about 5.77.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return Vec2(Aspect(), 1) * (2 * halfHeight);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = MultiplyPoint(ViewMatrix(), point);
    // Behind a perspective camera z is negative and x and y come out mirrored, so check z before
    // using them.
    return {Vec2(seen) / NonZero(ViewSizeAt(seen.z)) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // In perspective a z of 0 gives the camera's own position, whatever x and y are.
    return Object().Position() + Object().Rotation() * Vec3((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {(Vec2(point) - pixels.Min()) / NonZero(pixels.Size()), point.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Orthographic rays are parallel; perspective ones fan out through the point's place at
    // distance 1.
    const Vec2 spread = orthographic ? Vec2() : (point - 0.5f) * ViewSizeAt(1);
    return {ViewportToWorldPoint({point, nearClip}), Object().Rotation() * glm::normalize(Vec3(spread, 1))};
}

void Camera::OnEnable() {
    Service<RenderSystem>().cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds plain pointers, so a camera must leave it before it is destroyed.
    std::erase(Service<RenderSystem>().cameras, this);
}
