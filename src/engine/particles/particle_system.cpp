#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/particles/particle_renderer.h"
#include "engine/scene/scene_object.h"

namespace {

/// The shortest cycle, so that a zero duration cannot make emission loop without end.
constexpr float MIN_DURATION = 0.01f;
/// How many cycles one step may run through; the rest of a longer step emits nothing.
constexpr int MAX_CYCLES_A_STEP = 100;
/// Prewarming moves in steps of this length, so that particles spread as they would in frames.
constexpr float PREWARM_STEP = 1.0f / 30.0f;
constexpr int MAX_PREWARM_STEPS = 3600;
/// Time adds up in steps that floats hold inexactly, and a particle that is due should not wait a frame for it.
constexpr float ROUNDING = 1e-4f;

}  // namespace

/// Advances every enabled system once a frame.
class ParticleSystems : public Tracked {
public:
    ParticleSystems() { Service<FrameEvents>().onSimulate.Add(Bind(this, &ParticleSystems::Advance)); }

    void Add(ParticleSystem& system) { systems.push_back(&system); }
    void Remove(ParticleSystem& system) { std::erase(systems, &system); }

private:
    // Advancing calls nothing outside the systems, so none can come or go meanwhile.
    void Advance() {
        for (ParticleSystem* system : systems) system->Advance(Time::Delta());
    }

    std::vector<ParticleSystem*> systems;
};

void ParticleSystem::Play() {
    if (state == State::Stopped) cycleTime = unemitted = 0;
    state = State::Playing;
}

void ParticleSystem::Pause() {
    state = State::Paused;
}

void ParticleSystem::Stop() {
    state = State::Stopped;
}

void ParticleSystem::Clear() {
    particles.clear();
    customData.clear();
}

void ParticleSystem::Prewarm(float seconds) {
    Clear();
    state = State::Stopped;
    Play();
    const int steps = std::min(ToInt(std::ceil(std::max(seconds, 0.0f) / PREWARM_STEP)), MAX_PREWARM_STEPS);
    for (int i = 0; i < steps; ++i) Advance(std::min(PREWARM_STEP, seconds - i * PREWARM_STEP));
    state = State::Paused;
}

void ParticleSystem::Emit(int count) {
    Reserve();
    for (int i = 0; i < count && ParticleCount() < main.maxParticles; ++i) EmitOne();
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const size_t count = std::min(out.size(), particles.size());
    std::copy_n(particles.begin(), count, out.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> in) {
    Reserve();
    in = in.first(std::min<size_t>(in.size(), std::max(main.maxParticles, 0)));
    particles.assign(in.begin(), in.end());
    customData.resize(particles.size());
    RemoveDead();
}

void ParticleSystem::GetCustomData(std::vector<Vec4>& out) const {
    out.assign(customData.begin(), customData.end());
}

void ParticleSystem::SetCustomData(std::span<const Vec4> in) {
    std::copy_n(in.begin(), std::min(in.size(), customData.size()), customData.begin());
}

void ParticleSystem::OnWake() {
    renderer = Object().GetOrAddComponent<ParticleRenderer>();
}

void ParticleSystem::OnEnable() {
    Service<ParticleSystems>().Add(*this);
}

void ParticleSystem::OnDisable() {
    Service<ParticleSystems>().Remove(*this);
}

void ParticleSystem::Advance(float seconds) {
    if (state == State::Paused) return;
    Move(seconds);
    if (state == State::Playing) EmitOverTime(seconds);
}

/// In the pieces of `seconds` that lie in one cycle each, so that a step over the end of a cycle fires the bursts
/// at the start of the next.
void ParticleSystem::EmitOverTime(float seconds) {
    const float duration = std::max(main.duration, MIN_DURATION);
    for (int cycles = 0; seconds > 0 && cycles < MAX_CYCLES_A_STEP; ++cycles) {
        if (cycleTime >= duration && !main.looping) return;
        const float piece = std::min(seconds, duration - cycleTime);
        EmitInCycle(piece);
        seconds -= piece;
        cycleTime += piece;
        if (cycleTime >= duration && main.looping) cycleTime = 0;
    }
}

void ParticleSystem::EmitInCycle(float seconds) {
    if (!emission.enabled) return;
    for (const Burst& burst : emission.bursts) {
        if (burst.time >= cycleTime && burst.time < cycleTime + seconds) Emit(burst.count);
    }
    unemitted += std::max(emission.rateOverTime, 0.0f) * seconds;
    const int due = ToInt(std::min(unemitted + ROUNDING, static_cast<float>(PARTICLE_LIMIT)));
    unemitted -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Move(float seconds) {
    Vec3 force = forceOverLifetime.enabled ? forceOverLifetime.force : Vec3();
    Vec3 drift = velocityOverLifetime.enabled ? velocityOverLifetime.velocity : Vec3();
    if (main.simulationSpace == Space::Local) {
        const Mat4 toLocal = Object().WorldToLocal();
        force = MultiplyVector(toLocal, force);
        drift = MultiplyVector(toLocal, drift);
    }
    for (Particle& particle : particles) {
        particle.velocity += force * seconds;
        particle.position += (particle.velocity + drift) * seconds;
        particle.rotation += particle.angularVelocity * seconds;
        particle.remainingLifetime -= seconds;
    }
    RemoveDead();
}

void ParticleSystem::EmitOne() {
    const std::optional<EmissionShape::Point> point = shape.Sample();
    if (!point) return;
    Particle born{.position = point->position,
                  .velocity = point->direction * main.startSpeed,
                  .rotation = main.startRotation,
                  .startLifetime = main.startLifetime,
                  .remainingLifetime = main.startLifetime,
                  .startSize = main.startSize,
                  .startColor = main.startColor};
    if (rotationOverLifetime.enabled) {
        born.angularVelocity =
            Random::Range(rotationOverLifetime.minDegreesPerSecond, rotationOverLifetime.maxDegreesPerSecond);
    }
    if (main.simulationSpace == Space::World) {
        born.position = Object().TransformPoint(born.position);
        born.velocity = Object().Rotation() * born.velocity;
    }
    particles.push_back(born);
    customData.emplace_back();
}

/// Keeps the order, and each particle's custom data with it.
void ParticleSystem::RemoveDead() {
    size_t kept = 0;
    for (size_t i = 0; i < particles.size(); ++i) {
        if (particles[i].remainingLifetime <= 0) continue;
        particles[kept] = particles[i];
        customData[kept++] = customData[i];
    }
    particles.resize(kept);
    customData.resize(kept);
}

void ParticleSystem::Reserve() {
    main.maxParticles = std::clamp(main.maxParticles, 0, PARTICLE_LIMIT);
    particles.reserve(main.maxParticles);
    customData.reserve(main.maxParticles);
}
