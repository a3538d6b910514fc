/*
 * Builds and edits an indexed triangle mesh in main memory. Triangles enter a submesh through
 * Append, which also widens that submesh's vertex span, so a reader can copy just the vertices it
 * needs. Indices given by a caller are checked before anything changes, and a shorter vertex list
 * empties the submeshes that would reach past its end. The bounds are worked out on request and
 * dropped when positions may change.
 */
#include "engine/render/mesh.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/prefetch.h"

namespace {

template <class Value>
void Spread(std::span<const Value> values, std::vector<Vertex>& vertices, Value Vertex::* member) {
    for (size_t i = 0; i < std::min(values.size(), vertices.size()); ++i) vertices[i].*member = values[i];
}

// The span must go back to 0 with the indices, because Append only ever raises endVertex. The
// vector keeps its memory.
void Empty(Mesh::Submesh& submesh) {
    submesh.indices.clear();
    submesh.firstVertex = submesh.endVertex = 0;
}

Bounds BoundsOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    Vec3 min = vertices.front().position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::Between(min, max);
}

}  // namespace

MeshPtr Mesh::Quad(Rect rect, Color32 color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->AddQuad(rect, color);
    return mesh;
}

std::span<Vertex> Mesh::EditVertices() {
    bounds.reset();
    return vertices;
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
    vertices.resize(positions.size());
    Spread(positions, vertices, &Vertex::position);
    bounds.reset();
    // With 4 vertices left, a submesh whose endVertex is 6 loses all its triangles, and one whose
    // endVertex is 4 keeps them.
    for (Submesh& submesh : submeshes) {
        if (submesh.endVertex > VertexCount()) Empty(submesh);
    }
}

void Mesh::SetUv0(std::span<const Vec2> values) {
    Spread(values, vertices, &Vertex::uv0);
}

void Mesh::SetUv1(std::span<const Vec2> values) {
    Spread(values, vertices, &Vertex::uv1);
}

void Mesh::SetColors(std::span<const Color32> values) {
    Spread(values, vertices, &Vertex::color);
}

void Mesh::SetColor(Color32 color) {
    for (Vertex& vertex : vertices) vertex.color = color;
}

void Mesh::SetAlpha(uint8_t alpha) {
    for (Vertex& vertex : vertices) vertex.color.a = alpha;
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (const Submesh& submesh : submeshes) {
        for (size_t i = 0; i < submesh.indices.size(); i += 3) {
            Vertex &a = vertices[submesh.indices[i]], &b = vertices[submesh.indices[i + 1]],
                   &c = vertices[submesh.indices[i + 2]];
            // The cross product's length is twice the triangle's area, so larger triangles weigh
            // more. Corners (0, 0), (0, 1), (1, 1) give (0, 0, -1).
            const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
            for (Vertex* corner : {&a, &b, &c}) corner->normal += facing;
        }
    }
    for (Vertex& vertex : vertices) {
        // A vertex without triangles, or with only flat ones, keeps a zero normal; dividing would
        // give NaN.
        if (const float length = glm::length(vertex.normal); length > 0) vertex.normal /= length;
    }
}

void Mesh::SetSubmeshCount(int count) {
    count = std::max(count, 0);
    // The list grows but never shrinks. Submeshes cut off are emptied, so they come back empty
    // when the count rises again.
    if (count > std::ssize(submeshes)) submeshes.resize(count);
    for (int i = count; i < submeshCount; ++i) Empty(submeshes[i]);
    submeshCount = count;
}

const Mesh::Submesh& Mesh::GetSubmesh(int submesh) const {
    if (submesh < 0 || submesh >= submeshCount) throw std::out_of_range(fmt::format("No submesh {}", submesh));
    return submeshes[submesh];
}

void Mesh::SetTriangles(std::span<const int> indices, int submesh) {
    indices = indices.first(indices.size() - indices.size() % 3);
    CheckIndices(indices);
    Submesh& target = Reach(submesh);
    // The span may be this very submesh's indices, as Triangles gives them. Emptying the target
    // would then destroy the input.
    if (indices.data() == target.indices.data() && indices.size() == target.indices.size()) return;
    Empty(target);
    Append(target, indices);
}

void Mesh::Clear() {
    // With no vertices left, every submesh that has triangles is emptied, including those past the
    // first.
    SetPositions({});
    submeshCount = 1;
}

int Mesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    bounds.reset();
    return VertexCount() - 1;
}

void Mesh::AddTriangle(int a, int b, int c, int submesh) {
    const int indices[] = {a, b, c};
    CheckIndices(indices);
    Append(Reach(submesh), indices);
}

void Mesh::AddQuad(const Vertex (&corners)[4], int submesh) {
    const int first = VertexCount();
    const int indices[] = {first, first + 1, first + 2, first + 2, first + 3, first};
    // These indices name vertices that are added only below, so CheckIndices would refuse them.
    // Reach goes first because it throws for a negative submesh, while the mesh is still
    // unchanged.
    Append(Reach(submesh), indices);
    for (const Vertex& corner : corners) AddVertex(corner);
}

void Mesh::AddQuad(Rect rect, Color32 color, Rect uv, int submesh) {
    const auto corner = [&](Vec2 at) {
        return Vertex{{rect.Min() + rect.Size() * at, 0}, color, uv.Min() + uv.Size() * at};
    };
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, submesh);
}

const Bounds& Mesh::GetBounds() const {
    if (!bounds) bounds = BoundsOf(vertices);
    return *bounds;
}

void Mesh::Prefetch() const {
    constexpr size_t FIRST_VERTICES = 4;
    ::Prefetch(vertices.data(), std::min(vertices.size(), FIRST_VERTICES) * sizeof(Vertex));
    ::Prefetch(submeshes.data(), submeshCount * sizeof(Submesh));
}

void Mesh::CheckIndices(std::span<const int> indices) const {
    for (int index : indices) {
        if (index >= 0 && index < VertexCount()) continue;
        throw std::out_of_range(fmt::format("A triangle uses vertex {} of a mesh that has {}", index, VertexCount()));
    }
}

Mesh::Submesh& Mesh::Reach(int submesh) {
    if (submesh >= submeshCount) SetSubmeshCount(submesh + 1);
    // A negative submesh converts to a huge index here, for which at() throws.
    return submeshes.at(submesh);
}

void Mesh::Append(Submesh& submesh, std::span<const int> indices) {
    for (int index : indices) {
        // An empty submesh takes the index itself, as its firstVertex of 0 would win every
        // minimum. Indices 4, 5, 6 give firstVertex 4 and endVertex 7.
        submesh.firstVertex = submesh.indices.empty() ? index : std::min(submesh.firstVertex, index);
        submesh.endVertex = std::max(submesh.endVertex, index + 1);
        submesh.indices.push_back(index);
    }
}
