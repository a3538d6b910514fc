#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/draw_statistics.h"

class Camera;
class Renderer;
struct Piece;
class ScenePass;
class ScreenTarget;
struct Target;

/// Draws each frame: the enabled cameras in ascending depth, then the overlays.
class RenderSystem : public Tracked {
public:
    RenderSystem();
    ~RenderSystem();

    /// The figures of the last frame drawn.
    const DrawStatistics& Statistics() const { return statistics; }
    /// The graphics device's name for itself.
    std::string DeviceName() const;
    /// Samples for each pixel of the screen. It starts at 4 on real hardware and at 1 on a software rasteriser.
    void SetSamples(int samples);

    /// Has the graphics device ready, without drawing a pixel, each draw that `camera` would make now, whether it is
    /// enabled or not. The first draw of each new pairing of a program with a state and pictures of a new kind
    /// builds the driver's code for it, which takes a software rasteriser milliseconds: this lets a loading screen
    /// bear that for a draw that will come in the middle of a page change.
    void Rehearse(const Camera& camera);
    /// The same for those of `renderers` that `camera` sees, enabled or not.
    void Rehearse(const Camera& camera, std::span<Renderer* const> renderers);
    /// The same for materials that nothing draws yet: each piece's material with its texture, on the screen and as
    /// a flat page or the interface draws it. Their meshes are not needed.
    void Rehearse(std::span<const Piece> looks);
    /// How many draws the rehearsals have made so far.
    int64_t RehearsedDraws() const { return rehearsedDraws; }

    /// The enabled cameras, in the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return cameras; }

private:
    friend class Camera;
    friend class Renderer;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void DrawFrame();
    void CloseGaps();
    void SortCameras();
    void DrawCamera(const Camera& camera, const Target& screenTarget);

    std::vector<Camera*> cameras, camerasByDepth;
    /// In the order they were enabled, which settles ties. One that leaves is nulled until the next frame.
    std::vector<Renderer*> renderers;
    std::unique_ptr<ScreenTarget> screen;
    std::unique_ptr<ScenePass> pass;
    DrawStatistics statistics;
    int64_t rehearsedDraws = 0;
};
