#pragma once

/// What a frame asked of the graphics device.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int textureChanges = 0;
    int uniformChanges = 0;
    int stateChanges = 0;  ///< Programs, blending, culling, depth and clipping.
};
