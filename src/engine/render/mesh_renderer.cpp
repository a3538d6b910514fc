#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? TransformBounds(Object().LocalToWorld(), mesh->GetBounds()) : Renderer::WorldBounds();
}

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    for (int i = 0; i < std::ssize(materials); ++i) {
        list.Add({.mesh = mesh.get(),
                  .material = materials[i].get(),
                  .matrix = Object().LocalToWorld(),
                  .submesh = std::min(i, mesh->SubmeshCount() - 1)});
    }
}
