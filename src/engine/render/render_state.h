#pragma once

enum class Blend { Off, Alpha, Additive, Multiply };
enum class Cull { Off, Back, Front };

/// How a shader's pixels meet what has been drawn already.
struct RenderState {
    Blend blend = Blend::Alpha;
    Cull cull = Cull::Off;
    bool depthTest = true;
    bool depthWrite = false;
    /// Pulls the surface toward the camera when negative, so that a decal wins over what it lies on.
    float depthOffset = 0;

    bool operator==(const RenderState&) const = default;
};

/// Lower queues draw first.
namespace RenderQueue {
inline constexpr int OPAQUE = 2000, LAST_OPAQUE = 2500, TRANSPARENT = 3000;
}
