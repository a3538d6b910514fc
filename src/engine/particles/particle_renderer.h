#pragma once

#include "engine/render/mesh_renderer.h"

class ParticleSystem;

/// Draws each live particle of the `ParticleSystem` on its object as a copy of the mesh, or of a square of one unit
/// that shows the whole texture when there is no mesh: placed, turned, sized and tinted as the particle is, with
/// submesh i in material i as `MeshRenderer` draws. The copies share their materials, so one emitter costs one
/// draw for each material; and, once its lists have grown, a frame allocates nothing.
class ParticleRenderer final : public MeshRenderer {
public:
    ParticleRenderer();

    /// The box around the particles' positions.
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    /// From the system's simulation space to the world.
    Mat4 SpaceToWorld(const ParticleSystem& system) const;

    MeshPtr square;
};
