/*
 * Picks a random birth point and heading for a shape. Sample draws a direction, which both sphere
 * kinds use, and leaves mesh edges to SampleEdges, which searches a running total of edge lengths.
 * That table is kept between calls in mutable members, so calls on one shape must not overlap even
 * though they are const.
 */
#include "engine/particles/emission_shape.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/mesh.h"

namespace {

/// Evenly over the sphere's surface.
Vec3 RandomDirection() {
    // Slices of a sphere of equal height have equal area, so an even z gives even coverage. A z of
    // 0.6 leaves a ring of radius 0.8.
    const float z = Random::Range(-1, 1), angle = Random::Range(0, 2 * PI);
    const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

// Refers into the mesh's vertices, so it must not outlive them.
struct Edge {
    const Vertex &from, &to;
};

Edge EdgeOf(const Mesh& mesh, std::span<const int> indices, size_t edge) {
    // Edge 7 lies in the triangle starting at 6 and joins indices 7 and 8; edge 8 wraps round to
    // 6.
    const size_t triangle = edge / 3 * 3, corner = edge % 3;
    const auto vertices = mesh.Vertices();
    return {vertices[indices[triangle + corner]], vertices[indices[triangle + (corner + 1) % 3]]};
}

}  // namespace

std::optional<EmissionShape::Point> EmissionShape::Sample() const {
    const Vec3 direction = RandomDirection();
    switch (kind) {
        // The cube root spreads points evenly through the volume, not bunched at the centre.
        case Kind::Sphere: return Point{direction * radius * std::cbrt(Random::Range()), direction};
        case Kind::SphereShell: return Point{direction * radius, direction};
        case Kind::Box: {
            const Vec3 unit{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
            return Point{unit * boxSize, {0, 0, 1}};
        }
        case Kind::MeshEdges: return SampleEdges();
    }
    return std::nullopt;
}

/// Each edge is chosen by its share of the total length, so particles spread evenly along the lines.
std::optional<EmissionShape::Point> EmissionShape::SampleEdges() const {
    if (!mesh) return std::nullopt;
    const std::span<const int> indices = mesh->Triangles(0);
    if (measured != mesh || edgeEnds.size() != indices.size()) {
        // Holding the mesh keeps its address from being reused by another, which would pass for
        // the one measured.
        measured = mesh;
        edgeEnds.clear();
        float total = 0;
        for (size_t edge = 0; edge < indices.size(); ++edge) {
            const Edge ends = EdgeOf(*mesh, indices, edge);
            edgeEnds.push_back(total += glm::distance(ends.from.position, ends.to.position));
        }
    }
    if (edgeEnds.empty() || edgeEnds.back() <= 0) return std::nullopt;
    const float at = Random::Range(0, edgeEnds.back());
    // Lengths 3, 4 and 5 give totals 3, 7 and 12, so a draw of 5 finds 7, edge 1. An edge without
    // length repeats the total before it and is passed over. The minimum covers a draw equal to
    // the whole total.
    const size_t edge =
        std::min<size_t>(std::ranges::upper_bound(edgeEnds, at) - edgeEnds.begin(), edgeEnds.size() - 1);
    const Edge ends = EdgeOf(*mesh, indices, edge);
    const float along = Random::Range();
    return Point{Lerp(ends.from.position, ends.to.position, along),
                 Normalized(Lerp(ends.from.normal, ends.to.normal, along))};
}
