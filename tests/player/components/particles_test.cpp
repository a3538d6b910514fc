/*
 * Opens pages with particle emitters, plays them for measured spans of time, and reads back the
 * live particles of the engine's particle system. The record from Emitter() is varied key by key
 * to get steady emission, timed shots, and particles that follow a path or are born along one.
 * Most expected counts come from comparing life times with the time that has run, so changing a
 * default there shifts the arithmetic in several tests. The last two tests need no page: one sets
 * up a component by hand and one checks the fade keys alone.
 */
#include "components_fixture.h"
#include "engine/particles/particle_system.h"
#include "player/components/motion/curve_path_component.h"
#include "player/components/particles/particles_component.h"

namespace {

using namespace BookPlayer::Components;
using BookBuilder::Node;
using Key = Gradient::AlphaKey;

Table Emitter(Table extra = Table::New()) {
    Table record{{"life_color", List{Color32{255, 255, 255, 255}, Color32{255, 255, 255, 255}}},
                 {"life_time", Vec2(2, 2)},
                 {"rotation", Vec2(10, 20)},
                 {"count", 50},
                 {"rate", 10.0f}};
    // Extra keys are set after the defaults, so they win over a default of the same name.
    for (const auto& [key, value] : extra) record.Set(key, value);
    return record;
}

class ParticlesTest : public ComponentsTest {
protected:
    ParticlesComponent& OpenEmitter(Table record, std::vector<Node> more = {}) {
        // The emitter goes in ahead of the other nodes, so a path it refers to by id comes later
        // in the page.
        more.insert(more.begin(), Node("sparks", 10).Component("particles", std::move(record)));
        OpenPage(std::move(more));
        return ComponentOf<ParticlesComponent>(10);
    }
    int Live() const { return ComponentOf<ParticleSystem>(10).ParticleCount(); }
    std::span<const Particle> Particles() const { return ComponentOf<ParticleSystem>(10).Particles(); }
};

TEST_F(ParticlesTest, APointEmitterSendsFinishedParticlesOutOfOnePointAndDrawsThemWithTheDefaultTexture) {
    ParticlesComponent& sparks = OpenEmitter(Emitter(Table{{"impulse", 2.0f}, {"life_time", Vec2(1.5f, 2)}}));
    EXPECT_TRUE(sparks.isPointShape);
    EXPECT_EQ(sparks.materials.at(0)->GetShader().Name(), "BookPlayer/Particles");
    EXPECT_EQ(Live(), 0) << "nothing before it plays";
    sparks.Play(0);
    // At 10 a second, one second brings ten particles, and none can have died yet because the
    // shortest life is 1.5 seconds.
    Run(1s);
    EXPECT_GE(Live(), 10);
    for (const Particle& particle : Particles()) {
        EXPECT_LE(particle.startLifetime, 2);
        EXPECT_GE(particle.startLifetime, 1.5f);
        EXPECT_NEAR(glm::length(particle.velocity), 2, 1e-3f);
    }
    Step();
    EXPECT_NE(PixelAtWorld({0, 0}), BACKGROUND);
    sparks.Stop();
    // Longer than the longest life of 2 seconds, so whatever was alive at the stop is gone.
    Run(2.5s);
    EXPECT_EQ(Live(), 0) << "the live ones finish their lives";
}

TEST_F(ParticlesTest, ShotsComeOneIntervalApartAndTheCompletionOneIntervalAfterTheLast) {
    ParticlesComponent& sparks =
        OpenEmitter(Emitter(Table{{"shots", true}, {"rate", 2.5f}, {"count", 20}, {"life_time", Vec2(2, 4)}}));
    // With shots on, the rate gives the number of shots, and 2.5 becomes 3.
    EXPECT_EQ(sparks.shotsCount, 3);
    EXPECT_FLOAT_EQ(sparks.shotsStep, 3.5f);
    // A particle may live 4 seconds while shots come 3.5 apart, so at most two shots of 20 are
    // alive together.
    EXPECT_EQ(ComponentOf<ParticleSystem>(10).main.maxParticles, 40);
    int done = 0;
    sparks.Play(0, Unowned([&done] { ++done; }));
    Step();
    EXPECT_EQ(Live(), 20);
    // Shots fall at 0, 3.5 and 7 seconds and the completion at 10.5. The three runs end just past
    // 3.6, 7.1 and 10.6, so the callback is due only in the third.
    Run(3.6s);
    EXPECT_GT(Live(), 20) << "the second shot overlaps the first";
    Run(3.5s);
    EXPECT_EQ(done, 0);
    Run(3.5s);
    EXPECT_EQ(done, 1);
    Run(4s);
    EXPECT_EQ(Live(), 0) << "no fourth shot";
}

TEST_F(ParticlesTest, CountsAndRatesBeyondAnyBookAreBoundedAndShotsWithoutAStepComeOncePerFrame) {
    // Shots of particles that live no time have no interval between them.
    auto instant = [](float rate) {
        return Emitter(Table{{"shots", true}, {"count", 10}, {"life_time", Vec2(0, 0)}, {"rate", rate}});
    };
    ParticlesComponent& sparks = OpenEmitter(
        instant(1e12f),
        {Node("flood", 11).Component("particles", Emitter(Table{{"rate", 1e30f}, {"count", 1'000'000'000}})),
         Node("five", 12).Component("particles", instant(5)),
         Node("nothing", 13)
             .Component("particles", Emitter(Table{{"rate", NAN}, {"prewarm", true}, {"life_time", Vec2(NAN, NAN)}}))});
    // Both the particle count and the rate are cut to their limits instead of being refused, and
    // the log names the count that was asked for.
    EXPECT_EQ(ComponentOf<ParticleSystem>(11).main.maxParticles, ParticleSystem::PARTICLE_LIMIT);
    EXPECT_EQ(ComponentOf<ParticleSystem>(11).emission.rateOverTime, ParticlesComponent::MAX_RATE);
    EXPECT_EQ(Logged("ask for 1000000000 particles"), 1);
    EXPECT_EQ(Logged("ask for a rate of"), 2);
    // The cap on the rate holds for shots too, where it limits their number.
    EXPECT_EQ(sparks.shotsCount, ParticlesComponent::MAX_RATE);
    sparks.Play(0);
    ComponentOf<ParticlesComponent>(13).Play(0);
    Step(3);
    EXPECT_EQ(ComponentOf<ParticleSystem>(13).ParticleCount(), 0) << "a rate that is no number emits nothing";

    int done = 0;
    ComponentOf<ParticlesComponent>(12).Play(0, Unowned([&done] { ++done; }));
    // Of five shots the first comes at once and the other four take a frame each, with the
    // completion one frame later. Three steps are too few for that and five are enough.
    Step(3);
    EXPECT_EQ(done, 0) << "the first shot comes at once and each other in a frame of its own";
    Step(2);
    EXPECT_EQ(done, 1);
}

TEST_F(ParticlesTest, ASteadyEmitterStopsAfterItsTimeAndAnotherPlayCancelsTheEarlierTimer) {
    ParticlesComponent& sparks = OpenEmitter(Emitter());
    NodeById(10).SetVisible(false);
    int first = 0, second = 0;
    sparks.Play(3, Unowned([&first] { ++first; }));
    EXPECT_TRUE(NodeById(10).Visible()) << "playing shows the node";
    Run(2s);
    // The first timer would end at 3 seconds. This call at 2 replaces it, so at 4 seconds the
    // first callback has not run and the second timer has one second left.
    sparks.Play(3, Unowned([&second] { ++second; }));
    Run(2s);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(sparks.playing);
    sparks.Pause();
    // Twice the second that was left, so a timer still running would have fired.
    Run(2s);
    EXPECT_EQ(second, 0) << "a pause holds the timer";
    sparks.UnPause();
    // Just over the remaining second.
    Run(1.2s);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(sparks.playing);
    EXPECT_FALSE(ComponentOf<ParticleSystem>(10).IsPlaying());
}

TEST_F(ParticlesTest, ParticlesFollowAPathBuiltAfterTheirNodeFromWhereEachWasBorn) {
    const Table path{{"vertexes", List{Vec3(0, 0, 0), Vec3(6, 0, 0)}}};
    ParticlesComponent& sparks =
        OpenEmitter(Emitter(Table{{"curvePath", 11}, {"emitter_type", "CubeZone"}, {"box_size", Vec3(4, 4, 0)}}),
                    {Node("rail", 11).At({-3, 5, 0}).Component("curvepath", path)});
    ASSERT_TRUE(sparks.HasPath());
    sparks.Play(0);
    Run(1.5s);
    ASSERT_GT(Live(), 0);
    std::vector<Vec4> births;
    // Entry i of the custom data belongs to particle i, with the birth position in x, y and z.
    ComponentOf<ParticleSystem>(10).GetCustomData(births);
    for (size_t i = 0; i < births.size(); ++i) {
        const Particle& particle = Particles()[i];
        ASSERT_EQ(births[i].w, 1);
        // The path adds its shape to the birth position: it is 6 long in x, so at an age of 0.5 a
        // particle is 3 units from its birth. The rail node's own place at (-3, 5) does not enter.
        EXPECT_NEAR(particle.position.x - births[i].x, 6 * particle.Age(), 0.2f);
        EXPECT_NEAR(particle.position.y, births[i].y, 1e-3f);
    }
}

TEST_F(ParticlesTest, AZoneInAnotherBranchOfThePageIsFoundAndEmitsAlongItsPath) {
    OpenPage(
        {Node("sky", 20).Add(
             Node("sparks", 10)
                 .Component("particles",
                            Emitter(Table{{"curveZone", 31}, {"emitter_type", "PathZone"}, {"rate", 50.0f}}))),
         Node("ground", 30)
             .Add(Node("rail", 31).Component("curvepath", Table{{"vertexes", List{Vec3(0, 0, 0), Vec3(6, 0, 0)}}}))});
    ParticlesComponent& sparks = ComponentOf<ParticlesComponent>(10);
    // The emitter and its zone share no parent below the page, so the id has to be looked up
    // across the whole page.
    ASSERT_TRUE(sparks.curveZone);
    sparks.Play(0);
    Run(0.5s);
    ASSERT_GT(Live(), 5);
    for (const Particle& particle : Particles()) {
        EXPECT_NEAR(particle.position.y, 0, 0.05f);
        EXPECT_GE(particle.position.x, -0.1f) << "along the path";
        EXPECT_LE(particle.position.x, 6.1f);
    }
}

TEST_F(ParticlesTest, TheShaderFollowsTheSceneKindAndTheBlending) {
    SceneObject& object = SceneObject::Create("sparks");
    ParticlesComponent& loose = object.AddComponent<ParticlesComponent>();
    // No book fills in this component, so its record must be in place before Initialize() is
    // called.
    loose.data = Emitter(Table{{"blending", "additive"}});
    loose.Initialize();
    EXPECT_EQ(loose.materials.size(), 0u);
    // Initialize() alone leaves the materials empty; Reset() creates them.
    loose.Reset();
    ASSERT_EQ(loose.materials.size(), 1u);
    EXPECT_EQ(loose.materials[0]->GetShader().Name(), "BookPlayer/ParticlesAdditive");
    EXPECT_EQ(loose.materials[0]->MainTexture(), loose.materialsClone[0]->MainTexture());
    EXPECT_NE(loose.materials[0]->MainTexture(), nullptr);
}

TEST_F(ParticlesTest, FadesInAndOutBecomeAlphaKeys) {
    const auto keys = [](float in, float out) {
        std::vector<std::pair<float, float>> pairs;
        for (const Key& key : FadeKeys(in, out)) pairs.emplace_back(key.alpha, key.time);
        return pairs;
    };
    using P = std::vector<std::pair<float, float>>;
    // Without fades the alpha is 1 at both ends.
    EXPECT_EQ(keys(0, 0), (P{{1, 0}, {1, 1}}));
    // The fade in ends at 0.2 and the fade out starts at 1 - 0.3 = 0.7.
    EXPECT_EQ(keys(0.2f, 0.3f), (P{{0, 0}, {1, 0.2f}, {1, 0.7f}, {0, 1}}));
    // Fades of 0.6 each overlap, so no stretch of full alpha is left and the curve is sampled at
    // eight times instead, 1/7 apart.
    const P overlapping = keys(0.6f, 0.6f);
    ASSERT_EQ(overlapping.size(), 8u);
    EXPECT_EQ(overlapping.front(), (std::pair(0.0f, 0.0f)));
    // Where both fades act their alphas are multiplied: at 3/7 the fade in gives 0.714 and the
    // fade out 0.952, together about 0.68.
    EXPECT_NEAR(overlapping[3].first, Clamp01((3 / 7.0f) / 0.6f) * Clamp01((4 / 7.0f) / 0.6f), 1e-6f);
}

}  // namespace
