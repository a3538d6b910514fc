#pragma once

#include <optional>

#include "engine/render/pipeline/target.h"
#include "engine/render/render_texture.h"

/// Where the screen is drawn: straight into the window, or into a multisampled buffer that is copied there at the
/// end of the frame. The window itself has no samples, as what the device can afford is known only once it is open.
class ScreenTarget {
public:
    ScreenTarget();

    void SetSamples(int count);

    /// Starts a frame in black, which is what shows beside a portrait screen and wherever no camera clears.
    const Target& Begin();
    /// Where a frame would be drawn now, with nothing cleared.
    const Target& Describe();
    void End();

private:
    Device& device;
    int samples;
    Target target{};
    std::optional<Framebuffer> multisampled;
    /// Samples can be resolved only into the same format, which the window's need not be.
    std::optional<RenderTexture> resolved;
};
