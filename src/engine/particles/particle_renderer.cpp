/*
 * Turns the live particles of the system on the same object into draw list entries, one for each
 * particle and material. The bounds and the draws both read the system's own list at the time of
 * the call, and both place particles through the same matrix, so that they agree on where a
 * particle is. Size and colour over life are worked out here from the age and never written back
 * to the particle.
 */
#include "engine/particles/particle_renderer.h"

#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

ParticleRenderer::ParticleRenderer() : square(Mesh::Quad({-0.5f, -0.5f, 1, 1})) {}

Bounds ParticleRenderer::WorldBounds() const {
    const ParticleSystem* system = Object().GetComponent<ParticleSystem>();
    // Without particles it is only its position: the square that each particle is drawn with has no place of its own.
    if (!system || system->ParticleCount() == 0)
        return Renderer::WorldBounds();  // NOLINT(bugprone-parent-virtual-call)
    const Mat4 toWorld = SpaceToWorld(*system);
    // Starts as a point at the first particle, so that the box takes in no place without one.
    Bounds bounds{MultiplyPoint(toWorld, system->Particles().front().position), {}};
    for (const Particle& particle : system->Particles()) bounds.Encapsulate(MultiplyPoint(toWorld, particle.position));
    return bounds;
}

void ParticleRenderer::Submit(DrawList& list) {
    const ParticleSystem* system = Object().GetComponent<ParticleSystem>();
    if (!system) return;
    const Mesh& drawn = GetMesh() ? *GetMesh() : *square;
    const Mat4 toWorld = SpaceToWorld(*system);
    const auto& colors = system->colorOverLifetime;
    const auto& sizes = system->sizeOverLifetime;
    for (int i = 0; i < std::ssize(Materials()); ++i) {
        for (const Particle& particle : system->Particles()) {
            const float age = particle.Age();
            // A start size of 2, a curve at 0.5 and a multiplier of 3 give 3.
            const float size = particle.startSize * (sizes.enabled ? sizes.size.Evaluate(age) * sizes.multiplier : 1);
            const Color tint = colors.enabled ? particle.startColor * colors.color.Evaluate(age) : particle.startColor;
            const Quat turn = AngleAxis(particle.rotation, particle.axisOfRotation);
            // With more materials than submeshes the last submesh is drawn again: of 2 submeshes,
            // material 2 takes min(2, 1) = 1.
            list.Add({.mesh = &drawn,
                      .material = Materials()[i].get(),
                      .matrix = toWorld * ComposeMatrix(particle.position, turn, Vec3(size)),
                      .tint = tint,
                      .submesh = std::min(i, drawn.SubmeshCount() - 1)});
        }
    }
}

// Particles in world space were given world positions at birth, so the object's matrix must not
// move them again.
Mat4 ParticleRenderer::SpaceToWorld(const ParticleSystem& system) const {
    return system.main.simulationSpace == ParticleSystem::Space::Local ? Object().LocalToWorld() : Mat4();
}
