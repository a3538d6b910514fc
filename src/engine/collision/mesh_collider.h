#pragma once

#include <memory>

#include "engine/collision/collider.h"

class Mesh;

/// The front faces of a mesh, as that mesh is at the moment of each ray. Without a mesh nothing hits it.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<Mesh> mesh = nullptr) : mesh(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

private:
    Bounds LocalBounds() const override;
    void Trace(RayProbe& probe) const override;

    std::shared_ptr<Mesh> mesh;
};
