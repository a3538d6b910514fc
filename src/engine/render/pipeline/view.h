#pragma once

#include <array>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/render/gl/pixel_box.h"

class Camera;

/// How the world lands on a part of a framebuffer.
struct View {
    const Camera* camera = nullptr;  ///< Null for the overlays.
    Mat4 worldToView, worldToClip;
    PixelBox pixels;

    /// `target` is the part of the framebuffer that stands for the camera's whole target.
    static View Through(const Camera& camera, PixelBox target);
    static View Overlay(PixelBox screen);

    /// Grows with the distance from the camera, and is never NaN.
    float SortingDistance(Vec3 point) const;
    /// The pixels of the view within the upright box around a rectangle.
    PixelBox Cover(Rect rect, const Mat4& toWorld) const;
};

/// The four planes around what shows in a part of a view.
class Frustum {
public:
    Frustum() = default;
    Frustum(const View& view, PixelBox part);

    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 4> planes;
};

/// The box along the axes around a box that has been moved by `matrix`.
Bounds TransformBounds(const Mat4& matrix, const Bounds& bounds);
