#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class RenderTexture;

enum class CameraClear { Color, Depth, Nothing };

/// Draws the renderers of some layers as seen from its object, along +z and whatever the object's scale. Enabled
/// cameras draw in ascending depth. Settings are plain fields, read when the frame is drawn.
///
/// Screen points are pixels from the bottom left, and viewport points run from 0 to 1 across the camera's own area.
/// The z of either is the distance in front of the camera, in world units.
class Camera final : public Component {
public:
    /// The first enabled camera that has `isMain` set, or null.
    static Camera* Main();

    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float fieldOfView = 60;      ///< From bottom to top, in degrees.
    float nearClip = 0.3f, farClip = 1000;
    float depth = 0;
    uint32_t cullingMask = ~0u;  ///< One bit for each layer.
    CameraClear clear = CameraClear::Color;
    Color background = Colors::BLACK;
    Rect viewport{0, 0, 1, 1};                     ///< The part of the target to draw on.
    std::shared_ptr<RenderTexture> targetTexture;  ///< Null for the screen.
    bool isMain = false;
    /// Offers shaders the depth of what is solid, as "_CameraDepthTexture".
    bool rendersDepthTexture = false;
    /// Makes a perspective camera sort by distance along its view, as an orthographic one does.
    bool sortsOrthographically = false;

    bool SeesLayer(int layer) const;
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// The width and height of what is seen at a distance, in world units.
    Vec2 ViewSizeAt(float distance) const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    /// Starts on the near plane and has a direction of unit length.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(ScreenToViewportPoint({point, 0})); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
