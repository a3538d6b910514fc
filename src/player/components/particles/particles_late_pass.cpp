// What the component does to the live particles after the system has moved them: finishing the newborn, following
// a path, and the drift of each physics step.
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "player/components/motion/curve_path_component.h"
#include "player/components/particles/particles_component.h"
#include "player/player.h"
#include "player/transitions/flipbook/book.h"
#include "player/transitions/flipbook/camera_control.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"

namespace BookPlayer::Components {

// Copies the live particles out of the system, changes them and writes them back; nothing done to
// the copies counts until SetParticles.
void ParticlesComponent::OnLateUpdate() {
    if (!particleSystem) return;
    const Scene* scene = GetScene();
    const bool flat = !scene || scene->type != Scene::Type::Scene3D;
    const Vec3 spinAxis = flat ? Vec3(0, 0, 1) : FaceBookCamera(*scene);
    const float angleOffset = flat && Object().Rotation().y != 0 ? TURNED_ANGLE : 0.0f;
    if (particles.size() != static_cast<size_t>(particleSystem->main.maxParticles)) {
        particles.resize(particleSystem->main.maxParticles);
    }
    // Birth data and particles are paired by index, so both are fetched and written back in the
    // same pass.
    if (HasPath()) particleSystem->GetCustomData(particleData);
    const Vec3 emitter = Object().Position();
    const int count = particleSystem->GetParticles(particles);
    for (int i = 0; i < count; ++i) {
        Particle& particle = particles[i];
        // Finished lives never exceed the longest one, so a particle is finished only once. This
        // must precede Follow, which divides by the real life rather than the marked one.
        if (particle.remainingLifetime > maxLifeTime + 1) Finish(particle, emitter, angleOffset);
        particle.axisOfRotation = spinAxis;
        if (HasPath() && static_cast<size_t>(i) < particleData.size()) Follow(particle, particleData[i]);
    }
    particleSystem->SetParticles({particles.data(), static_cast<size_t>(count)});
    if (HasPath()) particleSystem->SetCustomData({particleData.data(), std::min<size_t>(count, particleData.size())});
    // Once prewarming has used its shorter life, new particles need the newborn mark again.
    if (prewarming) particleSystem->main.startLifetime = maxLifeTime + UNFINISHED_LIFE;
}

// On a 3D page of the 3D book the particles turn to face the book's camera, wherever the child turns the view.
Vec3 ParticlesComponent::FaceBookCamera(const Scene& scene) {
    const FlipBook::Book* book = node && node->player ? node->player->flipBook.Get() : nullptr;
    const Camera* camera = book && book->cameraControl ? book->cameraControl->rayCamera.Get() : nullptr;
    // Without a book camera, or in a popup, the mesh is left as it is and particles spin about the
    // plain z axis.
    if (!camera || scene.popup) return {0, 0, 1};
    const Quat rotation = camera->Object().Rotation();
    const Vec4 turned(rotation.x, rotation.y, rotation.z, rotation.w);
    // A rotation has unit length, so it differs from the initial zeros and the first pass always
    // turns the mesh. After that the vertices are rewritten only when the camera's rotation
    // changes.
    if (mesh && turned != prevQuaternion) {
        // Each turn starts from the vertices as built; turning the already turned ones would add
        // the rotations up.
        if (verticesOriginal.empty()) {
            for (const Vertex& vertex : mesh->Vertices()) verticesOriginal.push_back(vertex.position);
            verticesTemporary.resize(verticesOriginal.size());
        }
        for (size_t i = 0; i < verticesOriginal.size(); ++i) verticesTemporary[i] = rotation * verticesOriginal[i];
        std::span<Vertex> vertices = mesh->EditVertices();
        for (size_t i = 0; i < vertices.size() && i < verticesTemporary.size(); ++i) {
            vertices[i].position = verticesTemporary[i];
        }
        prevQuaternion = turned;
    }
    const Vec3 toCamera = camera->Object().Position() - Object().Position();
    // The axis runs from the camera towards the emitter. If both are at the same place there is no
    // direction to normalise, so z is used.
    return glm::dot(toCamera, toCamera) > 0 ? -glm::normalize(toCamera) : Vec3(0, 0, 1);
}

void ParticlesComponent::Finish(Particle& particle, Vec3 emitter, float angleOffset) const {
    const float life = Random::Range(minLifeTime, maxLifeTime);
    particle.startLifetime = particle.remainingLifetime = life;
    particle.rotation = angleOffset + Random::Range(minRotation, maxRotation);
    const Vec3 outward = particle.position - emitter;
    // A particle born exactly at the emitter has no outward direction and gets no push. Point
    // shapes already have their speed from the system.
    if (!isPointShape && impulse != 0 && glm::dot(outward, outward) > 0) {
        particle.velocity += glm::normalize(outward) * impulse;
    }
}

void ParticlesComponent::Follow(Particle& particle, Vec4& birth) const {
    // Zero in w means that the birth place is not yet recorded; it is then fixed for the
    // particle's life.
    if (birth.w == 0) birth = Vec4(particle.position, 1);
    // With a life of 4 and 3 remaining, the share lived is 0.25, which is 2 units along a path of
    // length 8. A life of 0 counts as fully lived.
    const float lived = particle.startLifetime > 0 ? 1 - particle.remainingLifetime / particle.startLifetime : 1;
    // The position is set afresh from the birth place, so movement by velocity does not add up
    // while a path is followed.
    particle.position = Vec3(birth) + curvePath->GetPointAtWithZeroOffset(curvePath->LineLength() * lived);
}

void ParticlesComponent::OnFixedStep() {
    // The buffer is empty until the first late pass sizes it, so no drift is applied before then.
    if (!hasDrift || !particleSystem || particles.empty()) return;
    const int count = particleSystem->GetParticles(particles);
    for (int i = 0; i < count; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            const float d = drift[axis];
            // Each particle and axis gets its own draw, scaled by the step so that `drift` acts as
            // an acceleration.
            if (d != 0) particles[i].velocity[axis] += Random::Range(-d, d) * Clock::FIXED_STEP;
        }
    }
    particleSystem->SetParticles({particles.data(), static_cast<size_t>(count)});
}

}  // namespace BookPlayer::Components
