#pragma once

#include <vector>

#include "engine/particles/gradient.h"
#include "engine/particles/particle.h"
#include "player/components/mesh_component.h"

class ParticleSystem;

namespace BookPlayer::Components {

class CurvePathComponent;

/// The alpha over a particle's life: a fade in over the first `fadeIn` of it and a fade out over the last `fadeOut`,
/// both fractions of the life; sampled where the two overlap.
std::vector<Gradient::AlphaKey> FadeKeys(float fadeIn, float fadeOut);

/// Turns a node's particle record into an emitter: a point, a ball, a box or the line of a curve path; a steady rate
/// or timed shots; colour, opacity, size and spin over each particle's life; constant velocity, force and a random
/// drift. Each particle is the node's own mesh, or a square of the default particle texture. After the particles
/// advance in a frame it finishes the newborn ones (their real life time, start angle and outward push) and, when
/// asked, carries every particle along a curve path over its life.
class ParticlesComponent final : public MeshComponent {
public:
    /// Half the side of the built-in square.
    static constexpr float SQUARE_HALF_SIDE = 1.28f;
    /// A particle born with a remaining life above the longest life by this much has not been finished yet.
    static constexpr float UNFINISHED_LIFE = 10;
    /// Outside 3D scenes, an emitter turned about its vertical axis faces the other way: its particles turn half round.
    static constexpr float TURNED_ANGLE = 180;
    static constexpr const char* COMPLETE_TAG = "complete";
    /// Particles a second, or shots of a play, far beyond what a page can show.
    static constexpr int MAX_RATE = 50'000;
    static constexpr const char* DEFAULT_TEXTURE = "Textures/default_particle";

    void Initialize() override;
    void PostInitialize() override;
    /// Makes the default material once and clears `playing`; the particles live on.
    void Reset() override;

    /// Shows a hidden node, then fires the shots, or starts the steady emitter for `time` seconds of real time (until
    /// `Stop` when not above 0). `onComplete` runs when the emitter stops by itself or one shot interval after the
    /// last shot.
    void Play(float time, Callback<> onComplete = nullptr);
    /// Pre-simulates one longest life, when the record asks for it and the emitter is steady.
    void PrewarmIfNeeded();
    /// Holds the pending shots and the completion timer; the particles keep moving.
    void Pause();
    void UnPause();
    /// No more shots, no completion, no emission; the live particles finish their lives.
    void Stop();
    bool HasPath() const { return static_cast<bool>(curvePath); }

    Ref<ParticleSystem> particleSystem;
    std::vector<Particle> particles;
    Ref<CurvePathComponent> curvePath, curveZone;
    /// Per live particle: its position at birth, and 1 in w once that has been recorded.
    std::vector<Vec4> particleData;
    Vec3 drift;
    bool hasDrift = false;
    float minLifeTime = 1, maxLifeTime = 1;
    float minRotation = 1, maxRotation = 1;
    bool prewarm = false, prewarming = false, playing = false;
    bool shots = false;
    int shotsCount = 0, shotsParticles = 0;
    float shotsStep = 0;
    /// The frame of the last shot: shots with no step between them come one a frame, not all at once.
    int64_t lastShotFrame = -1;
    float impulse = 0;
    bool isPointShape = false;

protected:
    void CreateMesh() override;
    void CreateRenderer() override;
    std::string GetShaderName(const Table& record) const override;

private:
    void OnLateUpdate() override;
    void OnFixedStep() override;

    void ConfigureShape();
    void ConfigureEmission();
    float ReadRate() const;
    /// The node's place in the book, for the log.
    std::string Where() const;
    void ConfigureOverLifetime();
    /// Finds the path of a node id among the project's references; null when there is none.
    CurvePathComponent* FindPath(int nodeId) const;
    void ResolvePaths();
    /// Fires one shot and arranges the next while `count` and the play time `remaining` allow.
    void Shoot(int count, float remaining, Callback<> onComplete);
    /// Gives a newborn particle its life, its start angle and its outward push.
    void Finish(Particle& particle, Vec3 emitter, float angleOffset) const;
    /// Turns the mesh to the 3D book's camera and gives the spin axis that faces it.
    Vec3 FaceBookCamera(const Scene& scene);
    void Follow(Particle& particle, Vec4& birth) const;

    bool pathsResolved = false;
    /// The mesh as built, and turned to the 3D book's camera; the rotation last applied, all zero at first.
    std::vector<Vec3> verticesOriginal, verticesTemporary;
    Vec4 prevQuaternion{0, 0, 0, 0};
};

}  // namespace BookPlayer::Components
