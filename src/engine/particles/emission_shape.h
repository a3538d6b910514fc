#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/maths.h"

class Mesh;

/// Where in its object's space a particle is born, and which way it sets off.
struct EmissionShape {
    enum class Kind {
        /// Inside a ball of `radius`, heading outwards; from its centre in any direction when the radius is 0.
        Sphere,
        /// On the surface of that ball.
        SphereShell,
        /// Inside a box of `boxSize` around the origin, heading along +z.
        Box,
        /// On the edges of the triangles of `mesh`, heading along the normals there.
        MeshEdges,
    };

    Kind kind = Kind::Sphere;
    float radius = 1;
    Vec3 boxSize{1};
    /// Only its positions, triangles and normals count. Without one nothing is emitted.
    std::shared_ptr<const Mesh> mesh;

    struct Point {
        Vec3 position, direction;
    };
    /// Null only for mesh edges without a mesh, or with only empty triangles.
    std::optional<Point> Sample() const;

private:
    std::optional<Point> SampleEdges() const;

    /// The running total of the edge lengths of the mesh last sampled, measured again when its triangles change.
    mutable std::shared_ptr<const Mesh> measured;
    mutable std::vector<float> edgeEnds;
};
