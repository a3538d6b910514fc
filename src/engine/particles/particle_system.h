#pragma once

#include <span>
#include <vector>

#include "engine/particles/curve.h"
#include "engine/particles/emission_shape.h"
#include "engine/particles/gradient.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

class ParticleRenderer;

/// Emits particles from a shape and moves them on each frame, after the tasks have resumed. Settings are plain
/// fields, read as the particles advance; a module that is not enabled has no effect. Its `ParticleRenderer`, which
/// comes with it, draws what lives.
///
/// A stopped system emits no more, but its particles live out their lives; a paused one holds them still. In world
/// space, sizes and speeds are world units whatever the object's scale, which only stretches the shape.
class ParticleSystem final : public Component {
public:
    /// Book data sets the number of particles, and memory for them is set aside at once.
    static constexpr int PARTICLE_LIMIT = 100'000;

    enum class Space {
        Local,  ///< Particles move with the object.
        World,  ///< Particles stay where they were born when the object moves.
    };

    struct Main {
        /// Emission stops while this many live. At most `PARTICLE_LIMIT`.
        int maxParticles = 1000;
        /// Each cycle of emission lasts this long; with `looping` it begins again.
        float duration = 5;
        bool looping = true;
        float startLifetime = 5, startSpeed = 5, startSize = 1;
        float startRotation = 0;  ///< Degrees.
        Color startColor = Colors::WHITE;
        Space simulationSpace = Space::Local;
    };

    /// Particles emitted at once when a cycle reaches `time`.
    struct Burst {
        float time = 0;
        int count = 0;
    };

    struct Emission {
        bool enabled = true;
        float rateOverTime = 10;  ///< Particles per second.
        std::vector<Burst> bursts;
    };

    struct ColorOverLifetime {
        bool enabled = false;
        /// Multiplies the start colour, from birth at 0 to death at 1.
        Gradient color;
    };

    struct SizeOverLifetime {
        bool enabled = false;
        /// Multiplies the start size, from birth at 0 to death at 1.
        Curve size = Curve::Linear(1, 1);
        float multiplier = 1;
    };

    /// Spin about each particle's own axis, at a speed chosen between the two for each particle at its birth.
    struct RotationOverLifetime {
        bool enabled = false;
        float minDegreesPerSecond = 0, maxDegreesPerSecond = 0;
    };

    /// Moves particles by this too, without changing their own velocity. World axes.
    struct VelocityOverLifetime {
        bool enabled = false;
        Vec3 velocity;
    };

    /// Accelerates particles. World axes.
    struct ForceOverLifetime {
        bool enabled = false;
        Vec3 force;
    };

    Main main;
    Emission emission;
    EmissionShape shape;
    ColorOverLifetime colorOverLifetime;
    SizeOverLifetime sizeOverLifetime;
    RotationOverLifetime rotationOverLifetime;
    VelocityOverLifetime velocityOverLifetime;
    ForceOverLifetime forceOverLifetime;

    /// Starts emitting from the beginning of a cycle, or resumes after a pause.
    void Play();
    /// Holds every particle and the emission where they are.
    void Pause();
    /// Emits no more; the particles live out their lives.
    void Stop();
    /// Kills every particle.
    void Clear();
    /// Kills every particle and runs the emission of `seconds` at once from the start of a cycle, so that the
    /// system looks as if it had been playing that long. It leaves the system paused: `Play` goes on from there.
    void Prewarm(float seconds);
    /// Emits up to `count` particles now, whether or not the system is playing.
    void Emit(int count);

    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    /// Playing, and the cycle has not run out.
    bool IsEmitting() const { return IsPlaying() && (main.looping || cycleTime < main.duration); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// The live particles, oldest first. Valid until the system next changes.
    std::span<const Particle> Particles() const { return particles; }
    /// Copies as many live particles as fit, oldest first, and returns how many it copied.
    int GetParticles(std::span<Particle> out) const;
    /// Replaces the live particles, up to `maxParticles`. Those whose remaining life is not above 0 die.
    void SetParticles(std::span<const Particle> in);

    /// The custom values of the live particles, in the order of `GetParticles`: 0 for those born since the last
    /// write. Resizes `out`, which allocates only while it grows.
    void GetCustomData(std::vector<Vec4>& out) const;
    /// Writes the values of the first live particles, one for each given.
    void SetCustomData(std::span<const Vec4> in);

    ParticleRenderer& Renderer() const { return *renderer; }

private:
    friend class ParticleSystems;
    enum class State { Stopped, Playing, Paused };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void EmitOverTime(float seconds);
    void EmitInCycle(float seconds);
    void Move(float seconds);
    void EmitOne();
    void RemoveDead();
    void Reserve();

    std::vector<Particle> particles;
    std::vector<Vec4> customData;
    Ref<ParticleRenderer> renderer;
    State state = State::Stopped;
    float cycleTime = 0, unemitted = 0;
};
