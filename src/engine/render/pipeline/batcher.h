#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

/// Turns items into as few draws as their order allows, by moving their vertices into the world here.
class Batcher {
public:
    struct Batch {
        const DrawItem* look;  ///< Its first item, which stands for all.
        size_t firstIndex, indexCount;
    };

    void Clear();
    /// The item must outlast the batches.
    void Add(const DrawItem& item);

    std::span<const Batch> Batches() const { return batches; }
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }

private:
    void AddIndices(const DrawItem& item, const Mesh::Submesh& submesh);
    void AddVertices(const DrawItem& item, const Mesh::Submesh& submesh);

    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};
