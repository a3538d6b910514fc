/*
 * Hands a mesh to the draw list as one piece per material, all with the object's matrix, and does
 * nothing without a mesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/prefetch.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? TransformBounds(Object().LocalToWorld(), mesh->GetBounds()) : Renderer::WorldBounds();
}

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    for (int i = 0; i < std::ssize(materials); ++i) {
        // With two submeshes and three materials, the pieces draw submeshes 0, 1 and 1.
        list.Add({.mesh = mesh.get(),
                  .material = materials[i].get(),
                  .matrix = Object().LocalToWorld(),
                  .submesh = std::min(i, mesh->SubmeshCount() - 1)});
    }
}

void MeshRenderer::Prefetch(size_t depth) const {
    Renderer::Prefetch(depth);
    if (!mesh) return;
    // The deeper step reads the mesh object and the material list, so depth 0 has to ask for those
    // first.
    if (depth == 0) {
        ::Prefetch(mesh.get());
        ::Prefetch(materials.data(), materials.size() * sizeof(MaterialPtr));
        return;
    }
    mesh->Prefetch();
    for (const MaterialPtr& material : materials) ::Prefetch(material.get());
}
