#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

struct Vertex {
    Vec3 position;
    Color32 color = Colors::WHITE;
    Vec2 uv0, uv1;
    Vec3 normal{0, 0, -1};
};

/// Triangles over a list of vertices, in submeshes that each take one material. Clockwise triangles face front.
/// No index is ever out of range: an operation that would add one throws `std::out_of_range` and changes nothing.
/// A mesh lives in main memory, and rewriting it every frame allocates nothing.
class Mesh {
public:
    /// The triangles of one material, and the span of vertices that they use.
    struct Submesh {
        std::vector<int> indices;
        int firstVertex = 0, endVertex = 0;
    };

    /// A mesh of one rectangle that shows a whole texture.
    static std::shared_ptr<Mesh> Quad(Rect rect, Color32 color = Colors::WHITE);

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    std::span<const Vertex> Vertices() const { return vertices; }
    /// For changing vertices in place. Ask anew for each change, so that the bounds follow.
    std::span<Vertex> EditVertices();

    /// Also sets the number of vertices. A submesh that needs more than are left loses its triangles.
    void SetPositions(std::span<const Vec3> positions);
    // These write as many vertices as they have values for, and ignore values to spare.
    void SetUv0(std::span<const Vec2> values);
    void SetUv1(std::span<const Vec2> values);
    void SetColors(std::span<const Color32> values);
    // These write every vertex.
    void SetColor(Color32 color);
    void SetAlpha(uint8_t alpha);
    /// Gives each vertex the mean direction of the triangles that use it.
    void RecalculateNormals();

    int SubmeshCount() const { return submeshCount; }
    void SetSubmeshCount(int count);
    const Submesh& GetSubmesh(int submesh) const;
    std::span<const int> Triangles(int submesh = 0) const { return GetSubmesh(submesh).indices; }
    /// Three indices a triangle; one or two left over are dropped. Writing to a submesh past the last one adds it.
    void SetTriangles(std::span<const int> indices, int submesh = 0);

    /// Leaves no vertices and one empty submesh.
    void Clear();
    /// Returns the new vertex's index.
    int AddVertex(const Vertex& vertex);
    void AddTriangle(int a, int b, int c, int submesh = 0);
    /// Adds four corners and the triangles (0, 1, 2) and (2, 3, 0) over them.
    void AddQuad(const Vertex (&corners)[4], int submesh = 0);
    /// The same with the corners bottom left, top left, top right, bottom right.
    void AddQuad(Rect rect, Color32 color, Rect uv = {0, 0, 1, 1}, int submesh = 0);

    /// The box around all vertices. It is always up to date.
    const Bounds& GetBounds() const;

    /// Asks the memory for what drawing reads first: the submeshes and the first vertices, after which the
    /// hardware streams the rest of a larger mesh by itself.
    void Prefetch() const;

private:
    void CheckIndices(std::span<const int> indices) const;
    Submesh& Reach(int submesh);
    static void Append(Submesh& submesh, std::span<const int> indices);

    std::vector<Vertex> vertices;
    /// Those past `submeshCount` are empty, and kept for their memory.
    std::vector<Submesh> submeshes = std::vector<Submesh>(1);
    int submeshCount = 1;
    mutable std::optional<Bounds> bounds;
};

using MeshPtr = std::shared_ptr<Mesh>;
