#pragma once

#include <vector>

#include "player/components/mesh_component.h"

namespace BookPlayer::Components {

/// An authored polyline, smoothed by corner cutting when asked, that the path action moves nodes along and the
/// particles component emits from and follows. It also draws itself as a thin ribbon on its node.
class CurvePathComponent final : public MeshComponent {
public:
    /// Half the ribbon's width, along each of x and y.
    static constexpr float RIBBON_HALF_WIDTH = 0.01f;
    /// Smoothing doubles the points at every pass, so it stops after this many passes, or before it would make more
    /// than this many points. A few passes already look round.
    static constexpr int MAX_PASSES = 20;
    static constexpr size_t MAX_POINTS = 100'000;

    /// One straight segment of the path.
    struct Curve {
        Vec3 start, end;
        float length = 0;
        /// The path's length from its start to this segment's end.
        float curveLength = 0;

        /// From `start` at 0 to `end` at 1, the factor clamped.
        Vec3 GetPointAt(float t) const;
    };

    /// Reads the record and builds the segments, the ribbon and its renderer; none of the plain mesh's keys. A path
    /// of one point has no segments and no ribbon.
    void Initialize() override;

    float LineLength() const { return totalLength; }
    /// The point at distance `d` along the path, `d` clamped to the path; the origin when there are no segments.
    Vec3 GetPointAt(float d) const;
    /// `GetPointAt(d)` less the path's first point, so that distance 0 is the origin.
    Vec3 GetPointAtWithZeroOffset(float d) const;
    /// A new ribbon of the path, moved so that it starts at `startPoint`; the caller owns it. Null without segments.
    MeshPtr GetMeshWithOffset(Vec3 startPoint) const;

    /// Makes the segments from the smoothed points, then the ribbon and its renderer.
    void Prepare();
    /// The authored points after `smoothness` - 1 passes of corner cutting.
    std::vector<Vec3> MakeSmoothCurve() const;

    bool closed = false;
    /// Kept as authored; nothing depends on it.
    bool localMode = false;
    int smoothness = 0;
    /// The authored points, in the node's space.
    std::vector<Vec3> vertexes;
    std::vector<Curve> curves;
    bool isSmoothed = false;
    float totalLength = 0;

protected:
    void CreateMesh() override;
};

}  // namespace BookPlayer::Components
