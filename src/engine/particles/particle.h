#pragma once

#include "engine/core/color.h"

/// One live particle, as `ParticleSystem::GetParticles` hands it out and `SetParticles` takes it back. Positions,
/// velocities and axes are in the system's simulation space.
struct Particle {
    Vec3 position;
    /// What the particle moves by, besides the velocity over life. The force over life adds to it.
    Vec3 velocity;
    /// The axis that the particle's mesh turns about.
    Vec3 axisOfRotation{0, 0, 1};
    float rotation = 0;         ///< Degrees.
    float angularVelocity = 0;  ///< Degrees per second.
    float startLifetime = 1;    ///< Seconds.
    /// Seconds. A particle whose remaining life is not above zero dies at the next step or write.
    float remainingLifetime = 1;
    float startSize = 1;
    Color startColor = Colors::WHITE;

    /// From 0 at birth to 1 at death.
    float Age() const { return startLifetime > 0 ? Clamp01(1.0f - remainingLifetime / startLifetime) : 1.0f; }
};
