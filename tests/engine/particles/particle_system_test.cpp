/*
 * Runs particle systems frame by frame and checks the particles' count, place and velocity, and
 * the pixels they lead to. AddSystem() gives an emitter without rate, speed or radius, so a test
 * switches on only what it measures. Particles come either at once from Emit(), or from Play()
 * followed by Step() or Run(). Read() then takes a copy of them, which changes the system only
 * when it is handed back through SetParticles().
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particle_renderer.h"
#include "engine/render/render_test.h"
#include "support/allocations.h"

namespace {

using namespace Colors;

constexpr float CLOSE = 1e-3f;

/// Emitters at the middle of a screen whose world units are pixels, that emit nothing until told.
class ParticleTest : public RenderTest {
protected:
    ParticleSystem& AddSystem(Vec3 position = {CENTER, 0}) {
        ParticleSystem& system = SceneObject::Create("emitter").AddComponent<ParticleSystem>();
        system.Object().SetPosition(position);
        system.main.simulationSpace = ParticleSystem::Space::World;
        system.main.startSpeed = 0;
        system.main.startSize = 20;
        system.emission.rateOverTime = 0;
        system.shape.radius = 0;
        system.Renderer().SetMaterial(sprite);
        return system;
    }

    // The buffer is sized to the live count first and then cut to the number that GetParticles()
    // returns.
    static std::vector<Particle> Read(const ParticleSystem& system) {
        std::vector<Particle> particles(system.ParticleCount());
        particles.resize(system.GetParticles(particles));
        return particles;
    }
};

TEST_F(ParticleTest, ParticlesAreBornAgeAndDie) {
    ParticleSystem& system = AddSystem();
    system.main.startLifetime = 1;
    system.emission.bursts = {{.time = 0, .count = 5}};
    system.Play();
    Step();
    ASSERT_EQ(system.ParticleCount(), 5);
    // A particle born in this frame has not aged by it, so its whole lifetime is left.
    EXPECT_FLOAT_EQ(Read(system)[0].remainingLifetime, 1) << "born at the end of the frame's step";
    Run(0.5s);
    EXPECT_NEAR(Read(system)[0].Age(), 0.5f, CLOSE);
    // With the 0.5 s before, 1.05 s have passed, just over the lifetime of 1 s.
    Run(0.55s);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying()) << "the cycle has not ended";
}

TEST_F(ParticleTest, EmissionFollowsItsRateBurstsAndCycles) {
    struct Case {
        float rate;
        std::vector<ParticleSystem::Burst> bursts;
        bool looping;
        float seconds;
        int born;
    };
    // Only whole particles count: 10 a second for 1.05 s makes 10.5 and gives 10. In the second
    // case 2.5 * 1.95 = 4.875 gives 4, and the bursts at 0 s and 1 s add 2 each, 8 in all. Without
    // looping, emission ends with the cycle of 1 s, so 10 a second gives 10 even after 2.5 s.
    const Case cases[] = {
        {10, {}, true, 1.05f, 10},
        {2.5f, {{0, 2}}, true, 1.95f, 8},  // a burst at the start of each cycle, and four over the time
        {0, {{0, 3}}, true, 2.5f, 9},      // a cycle of 1 s begins three times
        {0, {{0, 3}, {0.5f, 1}}, false, 2.5f, 4},
        {10, {}, false, 2.5f, 10},
    };
    for (const Case& each : cases) {
        ParticleSystem& system = AddSystem();
        system.main.duration = 1;
        system.main.looping = each.looping;
        // Outlasts the longest run of 2.5 s, so that the live count is also the number born.
        system.main.startLifetime = 100;
        system.emission = {.rateOverTime = each.rate, .bursts = each.bursts};
        system.Play();
        Run(EngineTest::Duration(each.seconds));
        EXPECT_EQ(system.ParticleCount(), each.born) << each.rate << " a second for " << each.seconds << " s";
        system.Object().Destroy();
    }
}

TEST_F(ParticleTest, StoppingEndsEmissionButNotLivesAndPausingHoldsEverything) {
    ParticleSystem& system = AddSystem();
    system.main.startLifetime = 1;
    system.main.startSpeed = 60;
    system.main.maxParticles = 8;
    system.emission.rateOverTime = 60;
    system.Play();
    Run(0.5s);
    // The rate alone would have made about 30 in half a second.
    EXPECT_EQ(system.ParticleCount(), 8) << "no more than the maximum";
    system.Pause();
    const Vec3 held = Read(system)[0].position;
    // Twice the lifetime: had the particles aged during the pause, there would be none left to
    // read below.
    Run(2s);
    EXPECT_EQ(Read(system)[0].position, held);
    // Stop() also ends the pause. The particles move again in the next frame and live out their
    // time, but no new ones join them.
    system.Stop();
    Step();
    EXPECT_NE(Read(system)[0].position, held);
    EXPECT_FALSE(system.IsEmitting());
    Run(1s);
    EXPECT_EQ(system.ParticleCount(), 0);
    // Takes effect at once, without Play() or a frame.
    system.Emit(3);
    EXPECT_EQ(system.ParticleCount(), 3) << "a stopped system emits on demand";
}

TEST_F(ParticleTest, ParticlesMoveByTheirVelocityTheVelocityOverLifeAndTheForce) {
    ParticleSystem& system = AddSystem({0, 0, 0});
    system.main.startLifetime = 10;
    system.main.startSpeed = 3;
    system.shape.kind = EmissionShape::Kind::Box;  // sets off along +z
    // A box without extent puts the particle exactly at the origin, so its position afterwards is
    // the distance it has moved.
    system.shape.boxSize = {};
    system.velocityOverLifetime = {.enabled = true, .velocity = {2, 0, 0}};
    system.forceOverLifetime = {.enabled = true, .force = {0, -4, 0}};
    system.Emit(1);
    constexpr int FRAMES = 60;
    Step(FRAMES);
    const Particle moved = Read(system)[0];
    // In frame k the fall speed is 4 * k * FRAME, so the falls add up to 1 + 2 + ... + 60 = 1830
    // steps of 4 * FRAME * FRAME. The continuous formula would give 1800, which is why the
    // expected value is summed by frames.
    const float seconds = FRAMES * FRAME.count();
    // The force adds to the velocity before each move.
    const float fallen = 4 * FRAME.count() * FRAME.count() * FRAMES * (FRAMES + 1) / 2;
    EXPECT_THAT(moved.position, Near(Vec3(2 * seconds, -fallen, 3 * seconds), CLOSE));
    EXPECT_THAT(moved.velocity, Near(Vec3(0, -4 * seconds, 3), CLOSE)) << "the velocity over life is not kept";
}

TEST_F(ParticleTest, LocalParticlesFollowTheirObjectAndWorldOnesStayBehind) {
    for (const auto space : {ParticleSystem::Space::Local, ParticleSystem::Space::World}) {
        ParticleSystem& system = AddSystem({10, 0, 0});
        system.main.simulationSpace = space;
        // Emitted at x = 10, before the object moves to 50. The particle has no speed, so the
        // centre of the bounds shows whether it went along.
        system.Emit(1);
        system.Object().SetPosition({50, 0, 0});
        system.Play();
        Step();
        EXPECT_FLOAT_EQ(system.Renderer().WorldBounds().center.x, space == ParticleSystem::Space::Local ? 50 : 10);
        system.Object().Destroy();
    }
}

// No frame is stepped in this test, so each position read is the place of birth. Clear() between
// the shapes keeps the particles of one out of the checks of the next.
TEST_F(ParticleTest, ShapesPlaceAndAimTheirParticles) {
    constexpr int COUNT = 200;
    ParticleSystem& system = AddSystem({100, 0, 0});
    system.main.startSpeed = 1;
    system.main.maxParticles = COUNT;
    system.Object().SetLocalScale({2, 2, 2});  // stretches the shape only

    // The scale of 2 makes this a radius of 10 in the world.
    system.shape.radius = 5;
    system.Emit(COUNT);
    float farthest = 0;
    for (const Particle& particle : Read(system)) {
        const Vec3 offset = particle.position - Vec3(100, 0, 0);
        farthest = std::max(farthest, glm::length(offset));
        // The product is 1 only if the direction is outward and the speed is still 1; a speed
        // stretched by the object's scale would give 2.
        EXPECT_NEAR(glm::dot(Normalized(offset), particle.velocity), 1, CLOSE) << "heading outwards";
    }
    EXPECT_LE(farthest, 10 + CLOSE);
    // Particles must also come close to the surface, not just stay inside it.
    EXPECT_GT(farthest, 9);

    system.Clear();
    system.shape.kind = EmissionShape::Kind::SphereShell;
    system.Emit(COUNT);
    for (const Particle& particle : Read(system)) EXPECT_NEAR(glm::distance(particle.position, {100, 0, 0}), 10, CLOSE);

    system.Clear();
    system.shape.kind = EmissionShape::Kind::Box;
    // Half the size times the scale of 2 gives the reach from the centre: 4 / 2 * 2 = 4 in x and 6
    // / 2 * 2 = 6 in y.
    system.shape.boxSize = {4, 6, 0};
    system.Emit(COUNT);
    const auto box = Read(system);
    for (const Particle& particle : box) {
        EXPECT_LE(std::abs(particle.position.x - 100), 4 + CLOSE);
        EXPECT_LE(std::abs(particle.position.y), 6 + CLOSE);
        EXPECT_THAT(particle.velocity, Near(Vec3(0, 0, 1), CLOSE));
    }

    system.Clear();
    auto line = std::make_shared<Mesh>();
    line->SetPositions(std::vector<Vec3>{{0, 0, 0}, {10, 0, 0}, {10, 0, 0}});
    line->SetTriangles(std::vector<int>{0, 1, 2});  // a triangle with no area is a line there and back
    system.shape.kind = EmissionShape::Kind::MeshEdges;
    system.shape.mesh = line;
    system.Emit(COUNT);
    // Both start outside the line on the far side, so the first particle replaces them. Scaled by
    // 2 and moved by 100, the line runs from x = 100 to 120, and the checks want particles within
    // 2 of either end.
    float leftmost = 200, rightmost = 0;
    for (const Particle& particle : Read(system)) {
        EXPECT_FLOAT_EQ(particle.position.y, 0);
        leftmost = std::min(leftmost, particle.position.x);
        rightmost = std::max(rightmost, particle.position.x);
    }
    EXPECT_GE(leftmost, 100);
    EXPECT_LT(leftmost, 102);
    EXPECT_LE(rightmost, 120);
    EXPECT_GT(rightmost, 118);
}

TEST_F(ParticleTest, ParticlesCanBeReadAndRewrittenWithTheirCustomData) {
    ParticleSystem& system = AddSystem();
    system.main.startLifetime = 10;
    system.Emit(3);
    std::vector<Vec4> data;
    system.GetCustomData(data);
    // New particles begin with default data, not with leftovers.
    EXPECT_THAT(data, testing::Each(Vec4()));
    data = {{1, 0, 0, 1}, {2, 0, 0, 1}, {3, 0, 0, 1}};
    system.SetCustomData(data);

    std::vector<Particle> particles = Read(system);
    // No lifetime left means dead. The particle is gone by the time the data is read again, and
    // the two behind it move up a place.
    particles[0].remainingLifetime = 0;
    particles[2].position = {1, 2, 3};
    system.SetParticles(particles);
    system.Emit(1);
    system.GetCustomData(data);
    // The data moves along with its particle: the values 2 and 3 now stand first and second, and
    // the newcomer has a default value of its own. The particle placed at {1, 2, 3} is likewise
    // found at index 1 instead of 2.
    EXPECT_THAT(data, testing::ElementsAre(Vec4(2, 0, 0, 1), Vec4(3, 0, 0, 1), Vec4()));
    EXPECT_EQ(Read(system)[1].position, Vec3(1, 2, 3));
}

TEST_F(ParticleTest, PrewarmingLeavesTheSystemAsIfItHadPlayed) {
    ParticleSystem& system = AddSystem();
    system.main.startLifetime = 2;
    system.emission.rateOverTime = 10;
    // Two seconds at 10 a second give about 20 particles. That is also the steady number for a
    // lifetime of 2 s, so playing on for another second replaces the dead and leaves the count as
    // it was.
    system.Prewarm(2);
    EXPECT_TRUE(system.IsPaused());
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
    system.Play();
    Run(1s);
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
}

TEST_F(ParticleTest, ParticlesAreDrawnSizedTurnedAndColouredOverTheirLives) {
    ParticleSystem& system = AddSystem();
    system.main.startLifetime = 2;
    // Turned by 45 degrees, the square of 20 is as wide as its diagonal, about 28.3.
    system.main.startRotation = 45;
    system.colorOverLifetime = {.enabled = true,
                                .color = {.colorKeys = {{RED, 0}, {BLUE, 1}}, .alphaKeys = {{1, 0}, {1, 1}}}};
    system.sizeOverLifetime = {.enabled = true, .size = Curve::Linear(1, 3)};
    system.Emit(1);
    EXPECT_THAT(Drawn(), IsColor(RED));
    const Rect turned = AreaOf(RED);
    EXPECT_NEAR(turned.width, 20 * std::sqrt(2.0f), 2) << "a square on its corner";

    Run(0.95s);  // a stopped system still moves its particles on
    // About half of the 2 s life is over: the colour is midway between red and blue, and the size
    // factor is midway between 1 and 3, so the side is 40.
    EXPECT_THAT(Drawn(), IsColor({0.5f, 0, 0.5f}, 8));
    EXPECT_NEAR(AreaOf({0.5f, 0, 0.5f}, 8).width, 40 * std::sqrt(2.0f), 3);
    // 0.95 s and 1.1 s together exceed the lifetime, so only the background is left.
    Run(1.1s);
    EXPECT_THAT(Drawn(), IsColor(BLACK));
}

TEST_F(ParticleTest, AnEmitterIsOneDrawOfItsMeshAndAllocatesNothingOnceWarm) {
    ParticleSystem& system = AddSystem();
    auto triangle = std::make_shared<Mesh>();
    triangle->SetPositions(std::vector<Vec3>{{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}});
    triangle->SetTriangles(std::vector<int>{0, 1, 2});
    system.Renderer().SetMesh(triangle);
    system.main.startLifetime = 0.5f;
    system.main.startSpeed = 100;
    system.shape.radius = 20;
    system.main.startColor = GREEN;
    system.emission.rateOverTime = 200;
    system.Play();
    Run(1s);
    // 200 a second, each living 0.5 s, keep about 100 alive.
    EXPECT_NEAR(system.ParticleCount(), 100, 4);
    EXPECT_EQ(Statistics().drawCalls, 1);
    // The mesh is a single triangle, so the one draw must hold one triangle for each live
    // particle.
    EXPECT_EQ(Statistics().triangles, system.ParticleCount());
    EXPECT_GT(CountPixels(GREEN), 100);
    // Births and deaths have long been in balance, so the count no longer climbs during the
    // measured frame.
    EXPECT_EQ(CountAllocations([this] { Step(); }), 0);
}

}  // namespace
