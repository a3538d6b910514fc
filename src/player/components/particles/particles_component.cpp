/*
 * Builds an emitter from a node's data record and drives its playback. CreateRenderer sets up the
 * system in three configuring steps, and the figures they store (life range, shot count and
 * spacing, `prewarm`) are what Play, Shoot and the late pass work from. A steady emitter runs on
 * the system's own emission; shots turn that off and emit by hand, through a chain of delays owned
 * by this component. Curve paths are looked up in PostInitialize and once more in Reset, when more
 * of the tree exists.
 */
#include "player/components/particles/particles_component.h"

#include <cmath>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/packaged_art.h"
#include "player/components/motion/curve_path_component.h"
#include "player/player.h"
#include "player/render/quality_manager.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace BookPlayer::Components {
namespace {

/// A steady emitter's start burst is a 16-bit count.
constexpr int MAX_BURST = 65535;
/// A shot interval is this far from the shortest life to the longest.
constexpr float SHOT_SPACING = 0.75f;
/// The wait for the next frame's shot when shots have no interval: any frame is longer.
constexpr float NEXT_FRAME_WAIT = 1e-4f;

// A negative count becomes 0, and a count above the system's limit becomes that limit.
int ParticleLimit(int count) {
    return std::clamp(count, 0, ParticleSystem::PARTICLE_LIMIT);
}

static_assert(ParticlesComponent::MAX_RATE <= MAX_BURST, "a steady emitter's start burst is its rate");

}  // namespace

void ParticlesComponent::Initialize() {
    MeshComponent::Initialize();
    playing = false;
}

// The rate sets the work of every frame, and of every shot, so a rate no child could tell from a lower one is lowered.
float ParticlesComponent::ReadRate() const {
    const float rate = data.GetFloat("rate", 1);
    if (!(rate > MAX_RATE)) return rate;  // NaN too: the emission takes it for none
    Log::Warning("The particles at {} ask for a rate of {}; they use {}", Where(), rate, MAX_RATE);
    return MAX_RATE;
}

std::string ParticlesComponent::Where() const {
    return node ? node->Path() : Object().Name();
}

std::string ParticlesComponent::GetShaderName(const Table& record) const {
    const Scene* scene = GetScene();
    const Player* player = Player::Instance();
    // Soft particles are only the default: a "shader" entry in the record wins over them. The
    // blending suffix is added last, so it applies to a named shader too.
    const bool soft = player && player->qualityManager && player->qualityManager->softParticlesEnabled && scene &&
                      scene->type == Scene::Type::Scene3D;
    std::string name = ForScene(record.Get("shader", soft ? "SoftParticles" : "Particles"));
    if (record.Get<std::string_view>("blending") == "additive") name += "Additive";
    return name;
}

void ParticlesComponent::CreateMesh() {
    // With authored materials the base class builds the mesh; the square below is only for nodes
    // without them.
    if (data.Has("materials")) return MeshComponent::CreateMesh();
    const float s = SQUARE_HALF_SIDE;
    const Vec3 corners[] = {{-s, -s, 0}, {s, -s, 0}, {s, s, 0}, {-s, s, 0}};
    const Vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Both triangles wind the same way, clockwise with x to the right and y up; a change to the
    // corner order must keep this.
    const int triangles[] = {1, 0, 2, 2, 0, 3};
    mesh = std::make_shared<Mesh>();
    mesh->SetPositions(corners);
    mesh->SetUv0(uvs);
    mesh->SetTriangles(triangles);
    // White, so that the node's opacity is what writes the alpha.
    colors.assign(4, Colors::WHITE);
    WriteColors();
}

void ParticlesComponent::CreateRenderer() {
    // The system takes the renderer it finds on its object, and it wakes only when the page shows.
    ParticleRenderer& renderer = Object().AddComponent<ParticleRenderer>();
    particleSystem = &Object().AddComponent<ParticleSystem>();
    // One mesh is drawn per particle with a single submesh, so a mesh with more is reported and
    // cut down to its first.
    if (mesh && mesh->SubmeshCount() >= 2) {
        const SceneObject* parent = Object().Parent();
        const SceneObject* grandparent = parent ? parent->Parent() : nullptr;
        Log::Error("Invalid particle {}{} {}", Object().Name(), parent ? parent->Name() : "",
                   grandparent ? grandparent->Name() : "");
        mesh->SetSubmeshCount(1);
    }
    renderer.SetMesh(mesh);
    if (!materials.empty()) renderer.SetMaterials(materials);
    meshRenderer = &renderer;

    // This must be read before ConfigureEmission, which clears it for shots and chooses the
    // starting life by it.
    prewarm = data.Get<bool>("prewarm", false);
    // Half the authored width, because each physics step draws from -drift to +drift: an authored
    // 4 gives a range from -2 to 2.
    drift = data.Get<Vec3>("drift", Vec3()) / 2.0f;
    hasDrift = glm::dot(drift, drift) != 0;
    ConfigureShape();
    ConfigureEmission();
    ConfigureOverLifetime();
}

void ParticlesComponent::ConfigureShape() {
    EmissionShape& shape = particleSystem->shape;
    const std::string_view type = data.Get<std::string_view>("emitter_type");
    isPointShape = false;
    if (type == "SphereZone") {
        shape.kind =
            data.Get<bool>("emit_from_shell", false) ? EmissionShape::Kind::SphereShell : EmissionShape::Kind::Sphere;
        shape.radius = data.GetFloat("sphere_radius");
    } else if (type == "CubeZone") {
        shape.kind = EmissionShape::Kind::Box;
        shape.boxSize = data.Get<Vec3>("box_size", Vec3());
    } else if (type == "PathZone") {
        // Only the kind is set here; the edges come from the zone's curve path, which ResolvePaths
        // fills in once that node can be found.
        shape.kind = EmissionShape::Kind::MeshEdges;
    } else {
        // Any other type, or none, is a point: a sphere of radius 0.
        shape.kind = EmissionShape::Kind::Sphere;
        shape.radius = 0;
        isPointShape = true;
    }
    impulse = data.GetFloat("impulse");
    // Only a point lets the system give the speed. The other shapes start at rest and get
    // `impulse` in Finish, directed away from the emitter, so setting both would push twice.
    particleSystem->main.startSpeed = isPointShape ? impulse : 0;
}

void ParticlesComponent::ConfigureEmission() {
    ParticleSystem::Main& main = particleSystem->main;
    const int count = data.Get<int>("count", 100);
    if (count > ParticleSystem::PARTICLE_LIMIT) {
        Log::Warning("The particles at {} ask for {} particles; they have {}", Where(), count,
                     ParticleSystem::PARTICLE_LIMIT);
    }
    main.maxParticles = ParticleLimit(count);
    main.simulationSpace = ParticleSystem::Space::World;
    const Vec2 life = data.Get<Vec2>("life_time", Vec2(1, 1));
    minLifeTime = life.x;
    maxLifeTime = life.y;
    shots = data.Get<bool>("shots");
    const float rate = ReadRate();
    ParticleSystem::Emission& emission = particleSystem->emission;
    if (shots) {
        // Here the rate is a number of shots, rounded up: 2.3 gives 3. A rate of 0 gives a count
        // of 0, which Shoot takes as no limit by count.
        shotsCount = ToInt(std::ceil(rate));
        // For lives from 2 to 4 seconds the step is 2 + 2 * 0.75 = 3.5 seconds.
        shotsStep = minLifeTime + (maxLifeTime - minLifeTime) * SHOT_SPACING;
        // Taken before the limit is doubled, so a count of 100 emits 100 a shot with room for 200
        // alive.
        shotsParticles = main.maxParticles;
        // A shot may come while the last one's particles still live.
        main.maxParticles = ParticleLimit(main.maxParticles * 2);
        main.looping = false;
        emission.enabled = false;
        // Prewarming is for steady emitters only, and the starting life below depends on this
        // flag.
        prewarm = false;
    } else {
        emission.enabled = true;
        emission.rateOverTime = rate;
        // The burst gives about one second's worth of particles at the start, rounded down: a rate
        // of 2.5 starts with 2, a rate of 0.4 with none.
        emission.bursts = {{.time = 0, .count = std::clamp(ToInt(std::floor(rate)), 0, MAX_BURST)}};
        main.looping = true;
    }
    // The extra life marks a particle as newborn. With a longest life of 3 it is born with 13, and
    // the late pass finishes whatever still has more than 4. Prewarmed particles get no mark, as
    // they are to keep the life they were simulated with.
    main.startLifetime = prewarm ? maxLifeTime : maxLifeTime + UNFINISHED_LIFE;
    prewarming = prewarm;
    const Vec2 rotation = data.Get<Vec2>("rotation", Vec2(1, 1));
    minRotation = rotation.x;
    maxRotation = rotation.y;
    // Finish replaces this with a random angle; particles that are never finished, such as
    // prewarmed ones, keep the middle of the range.
    main.startRotation = (minRotation + maxRotation) / 2;
    main.startSize = 1;
}

void ParticlesComponent::ConfigureOverLifetime() {
    ParticleSystem& system = *particleSystem;
    // Spin is in degrees per second on both sides, so it passes as it is.
    const Vec2 spin = data.Get<Vec2>("life_rotation", Vec2());
    system.rotationOverLifetime = {.enabled = true, .minDegreesPerSecond = spin.x, .maxDegreesPerSecond = spin.y};

    const List lifeColors = data.Get<List>("life_color");
    Gradient& gradient = system.colorOverLifetime.color;
    gradient.colorKeys.clear();
    // At most two colours are used, at the start and end of life. A single one is repeated at the
    // end below, so the colour stays constant.
    for (size_t k = 0; k < std::min<size_t>(lifeColors.size(), 2); ++k) {
        gradient.colorKeys.push_back({Color(lifeColors[k].As<Color32>("life_color")), static_cast<float>(k)});
    }
    if (gradient.colorKeys.size() == 1) gradient.colorKeys.push_back({gradient.colorKeys[0].color, 1});
    const Vec2 fades = data.Get<Vec2>("life_opacity", Vec2());
    gradient.alphaKeys = FadeKeys(Clamp01(fades.x), Clamp01(fades.y));
    system.colorOverLifetime.enabled = true;

    system.velocityOverLifetime = {.enabled = true, .velocity = data.Get<Vec3>("velocity", Vec3())};
    system.forceOverLifetime = {.enabled = true, .force = data.Get<Vec3>("acceleration", Vec3())};
    const Vec2 size = data.Get<Vec2>("life_size", Vec2(1, 1));
    // Negative sizes count by their magnitude.
    system.sizeOverLifetime = {
        .enabled = true, .size = {.keys = {{0, std::abs(size.x), 0, 0}, {1, std::abs(size.y), 0, 0}}}, .multiplier = 1};
}

// For fades of 0.2 and 0.3 the keys are alpha 0 at 0, 1 at 0.2, 1 at 0.7 and 0 at 1. A fade of 0
// leaves out its dark key, so the particle starts or ends at full alpha.
std::vector<Gradient::AlphaKey> FadeKeys(float fadeIn, float fadeOut) {
    std::vector<Gradient::AlphaKey> keys;
    // With both fades within 0 to 1, a sum above 1 means that neither is 0, so the divisions below
    // are sound. For 0.8 and 0.6 the sample at t = 3/7 is about 0.54 * 0.95 = 0.51.
    if (fadeIn + fadeOut > 1) {
        // The fades overlap, so the curve is sampled: the fade-in times the fade-out.
        constexpr int SAMPLES = 8;
        for (int k = 0; k < SAMPLES; ++k) {
            const float t = static_cast<float>(k) / (SAMPLES - 1);
            keys.push_back({Clamp01(t / fadeIn) * Clamp01((1 - t) / fadeOut), t});
        }
        return keys;
    }
    if (fadeIn != 0) {
        keys.push_back({0, 0});
        keys.push_back({1, fadeIn});
    } else {
        keys.push_back({1, 0});
    }
    keys.push_back({1, 1 - fadeOut});
    if (fadeOut != 0) keys.push_back({0, 1});
    return keys;
}

void ParticlesComponent::PostInitialize() {
    ResolvePaths();
}

CurvePathComponent* ParticlesComponent::FindPath(int nodeId) const {
    if (nodeId < 0 || !node || !node->project) return nullptr;
    const Node* found = node->project->FindNode(nodeId);
    return found ? found->curvePathComponent.Get() : nullptr;
}

void ParticlesComponent::ResolvePaths() {
    if (pathsResolved) return;
    // A path may belong to a node that is built after this one; until the tree is whole, an id may find nothing.
    const int followId = data.GetInt("curvePath", -1), zoneId = data.GetInt("curveZone", -1);
    curvePath = FindPath(followId);
    if (particleSystem && particleSystem->shape.kind == EmissionShape::Kind::MeshEdges) {
        curveZone = FindPath(zoneId);
        if (curveZone) particleSystem->shape.mesh = curveZone->GetMeshWithOffset(Object().LocalPosition());
    }
    const bool zoneWanted =
        particleSystem && particleSystem->shape.kind == EmissionShape::Kind::MeshEdges && zoneId >= 0;
    // An id below 0 means that no path is wanted and counts as resolved; a wanted path that was
    // not found keeps the search open for the next call.
    pathsResolved = (followId < 0 || curvePath) && (!zoneWanted || curveZone);
}

void ParticlesComponent::Reset() {
    // Paths that were not there when this node was built are there by the first reset.
    ResolvePaths();
    // This ends the search even if a path is still missing, so later resets do not repeat it.
    pathsResolved = true;
    // The material is made only while the list is empty, so later resets keep the one already
    // there.
    if (!data.Has("materials") && materials.empty()) {
        if (MaterialPtr material = Material::Create("BookPlayer/" + GetShaderName(data))) {
            material->SetMainTexture(PackagedTexture(DEFAULT_TEXTURE));
            materials = materialsClone = {material};
            if (meshRenderer) meshRenderer->SetMaterials(materials);
        }
    }
    playing = false;
}

void ParticlesComponent::Play(float time, Callback<> onComplete) {
    if (node && !node->visible) {
        node->SetVisible(true);
        node->SetOpacity(1);
    }
    if (!particleSystem) return;
    // Shots return before `playing` is set, so UnPause resumes their delays without starting the
    // system's own emission.
    if (shots) return Shoot(shotsCount, time, std::move(onComplete));
    playing = true;
    // Prewarming comes before Play, so that the emitter opens with particles already under way.
    PrewarmIfNeeded();
    particleSystem->Play();
    // A steady emitter without a time limit has no completion, so `onComplete` is not called.
    if (time <= 0) return;
    // A timer left from an earlier Play would stop this run too soon.
    Tween::Stop(this, COMPLETE_TAG);
    Tween::Delay(time, Bind(this,
                            [this, done = std::move(onComplete)] {
                                particleSystem->Stop();
                                playing = false;
                                done();
                            }))
        .Tags({COMPLETE_TAG})
        .RealTime()
        .Start(this);
}

void ParticlesComponent::Shoot(int count, float remaining, Callback<> onComplete) {
    // The references are read when `again` is called, so the next shot receives the count and time
    // as lowered below. `onComplete` is moved out, so it must not be used after this call.
    auto again = [this, &count, &remaining, &onComplete](float wait) {
        Tween::Delay(
            wait, Bind(this, [this, count, remaining, done = std::move(onComplete)] { Shoot(count, remaining, done); }))
            .Start(this);
    };
    // The exchange returns the frame of the previous shot. If that is the present frame, the shot
    // is put off with its count and time untouched.
    if (std::exchange(lastShotFrame, Time::FrameCount()) == Time::FrameCount()) return again(NEXT_FRAME_WAIT);
    particleSystem->Emit(shotsParticles);
    bool more = true;
    // Time limits the shots only if it starts above 0. With 5 seconds and a step of 3.5, the first
    // shot leaves 1.5 and the second leaves -2, so there are two, even if the count allows three.
    if (remaining > 0) {
        remaining -= shotsStep;
        more = remaining > 0;
    }
    // A count below 1 at the start sets no limit; if the time sets none either, the shots go on
    // until Stop.
    if (count >= 1) {
        --count;
        more = more && count > 0;
    }
    if (more) {
        again(std::max(shotsStep, NEXT_FRAME_WAIT));
    } else if (onComplete) {
        // The last shot gets its full interval before completion is reported.
        Tween::Delay(shotsStep, std::move(onComplete)).Start(this);
    }
}

void ParticlesComponent::PrewarmIfNeeded() {
    if (!prewarm || shots || !particleSystem) return;
    // Prewarmed particles skip Finish, so they all get the middle of the range: 3 seconds for
    // lives from 2 to 4. The late pass puts the marked life back for those born afterwards.
    particleSystem->main.startLifetime = (minLifeTime + maxLifeTime) / 2;
    particleSystem->Prewarm(maxLifeTime);
    prewarming = true;
}

void ParticlesComponent::Pause() {
    Tween::Pause(this);
}

void ParticlesComponent::UnPause() {
    Tween::Unpause(this);
    // `playing` is cleared by Stop and by the completion timer, so an emitter that has ended is
    // not started again here.
    if (playing && particleSystem) particleSystem->Play();
}

void ParticlesComponent::Stop() {
    Tween::Stop(this);
    if (particleSystem) particleSystem->Stop();
    playing = false;
}

}  // namespace BookPlayer::Components
