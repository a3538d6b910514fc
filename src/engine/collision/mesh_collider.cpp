/*
 * Feeds a mesh's triangles to the ray probe, submesh by submesh, reading the mesh afresh on each
 * call.
 */
#include "engine/collision/mesh_collider.h"

#include "engine/collision/ray_probe.h"
#include "engine/render/mesh.h"

Bounds MeshCollider::LocalBounds() const {
    return mesh ? mesh->GetBounds() : Bounds();
}

void MeshCollider::Trace(RayProbe& probe) const {
    if (!mesh) return;
    const std::span<const Vertex> vertices = mesh->Vertices();
    for (int submesh = 0; submesh < mesh->SubmeshCount(); ++submesh) {
        // Takes three indices at a time, and ignores one or two left over at the end. They index
        // the vertices of the whole mesh.
        for (auto left = mesh->Triangles(submesh); left.size() >= 3; left = left.subspan(3)) {
            probe.Offer(vertices[left[0]].position, vertices[left[1]].position, vertices[left[2]].position);
        }
    }
}
