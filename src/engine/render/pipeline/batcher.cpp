/*
 * Merges consecutive draw items into batches over one shared vertex and index list. Each item is
 * compared only with the batch added last, so the drawing order stays as given. World matrix,
 * mirroring and tint are worked into the copied data, which lets items that differ in them share a
 * draw.
 */
#include "engine/render/pipeline/batcher.h"

#include "engine/render/gl/program.h"
#include "engine/render/material.h"

namespace {

bool CanShareDraw(const DrawItem& a, const DrawItem& b) {
    // Tint is not compared, since it ends up in the vertex colors. A program that needs object
    // space gets its matrix per draw, so there the matrices must be equal.
    return a.material->DrawsLike(*b.material) && a.texture == b.texture && a.clip == b.clip &&
           (!a.program->NeedsObjectSpace() || a.matrix == b.matrix);
}

/// Mirroring turns clockwise triangles the other way round, yet the same side should stay the front.
bool Mirrors(const Mat4& matrix) {
    // This is the determinant of the upper 3x3 part. Scaling by (-1, 1, 1) gives -1, while
    // mirroring two axes gives 1 and keeps the winding.
    return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

void MoveToWorld(std::span<Vertex> vertices, const Mat4& matrix) {
    for (Vertex& vertex : vertices) {
        vertex.position = MultiplyPoint(matrix, vertex.position);
        vertex.normal = MultiplyVector(matrix, vertex.normal);
    }
}

}  // namespace

void Batcher::Clear() {
    batches.clear();
    vertices.clear();
    indices.clear();
}

void Batcher::Add(const DrawItem& item) {
    const Mesh::Submesh& submesh = item.mesh->GetSubmesh(item.submesh);
    if (batches.empty() || !CanShareDraw(*batches.back().look, item)) batches.push_back({&item, indices.size(), 0});
    batches.back().indexCount += submesh.indices.size();
    // Indices go first: they count from the size the vertex list has before this item's vertices
    // join it.
    AddIndices(item, submesh);
    AddVertices(item, submesh);
}

void Batcher::AddIndices(const DrawItem& item, const Mesh::Submesh& submesh) {
    const size_t start = indices.size();
    // With 10 vertices already here and a submesh that starts at vertex 4, index 5 becomes 10 + (5
    // - 4) = 11.
    for (int index : submesh.indices) indices.push_back(vertices.size() + (index - submesh.firstVertex));
    if (!Mirrors(item.matrix)) return;
    for (size_t i = start; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

void Batcher::AddVertices(const DrawItem& item, const Mesh::Submesh& submesh) {
    const auto source = item.mesh->Vertices().first(submesh.endVertex).subspan(submesh.firstVertex);
    vertices.insert(vertices.end(), source.begin(), source.end());
    const std::span<Vertex> added = std::span(vertices).last(source.size());
    if (!item.program->NeedsObjectSpace()) MoveToWorld(added, item.matrix);
    if (item.tint == Colors::WHITE) return;
    for (Vertex& vertex : added) vertex.color = item.tint * vertex.color;
}
