#pragma once

#include <vector>

#include "player/components/mesh_component.h"

namespace BookPlayer::Components {

/// A mesh that shows one of its prepared frames at a time, like the pages of a flip book: each frame has its own
/// geometry, texture coordinates and pooled materials, and showing one refills the same engine mesh while keeping the
/// node's vertex colours and opacity. The animate action steps it; the condition action reads where it is.
class FrameAnimationComponent final : public MeshComponent {
public:
    struct Frame {
        std::vector<Vec3> vertices;
        std::vector<Vec2> uv, uv2;
        /// One triangle list per submesh.
        std::vector<std::vector<int>> indices;
        /// One per submesh, shared from the material pool.
        std::vector<MaterialPtr> materials;
    };

    void Reset() override;

    /// The number of frames, but 1 when there are none.
    int TotalFrames() const;
    int CurrentFrame() const { return currentFrame; }
    /// Shows frame `value`, clamped to the frames there are; the frame already shown changes nothing.
    void SetCurrentFrame(int value);

    std::vector<Frame> frames;
    /// Shown after every reset.
    int defaultFrame = 0;

protected:
    void CreateMesh() override;
    void CreateColliderMesh() override;
    void OnDestroy() override;

private:
    void FillColliderMesh(const Frame& frame);

    /// -1 until the first reset.
    int currentFrame = -1;
};

}  // namespace BookPlayer::Components
