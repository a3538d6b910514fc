#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

/// Draws a mesh at its object: each submesh with the material of the same index. A submesh without a material is
/// left out, and materials to spare draw the last submesh again.
class MeshRenderer : public Renderer {
public:
    const MeshPtr& GetMesh() const { return mesh; }
    void SetMesh(MeshPtr value) { mesh = std::move(value); }

    const std::vector<MaterialPtr>& Materials() const { return materials; }
    void SetMaterials(const std::vector<MaterialPtr>& value) { materials = value; }
    /// The first material, or null.
    MaterialPtr GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    /// Makes it the only material.
    void SetMaterial(const MaterialPtr& value) { materials.assign(1, value); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void Prefetch(size_t depth) const override;

private:
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
};
