/*
 * Tests helpers for sounds, instances, singletons and authored rotations. The scene tests run in a
 * live engine, where sound is judged by measured loudness and singletons by whether they were
 * placed, made or destroyed. The rotation test needs no engine and compares turned points.
 */
#include "foundation/scene/quaternion_extensions.h"
#include "foundation/scene/scenelet_extensions.h"
#include "foundation/scene/singleton.h"
#include "support/engine_test.h"

using namespace QuaternionExtensions;
using namespace SceneletExtensions;

namespace {

using SceneHelpersTest = EngineTest;

struct Plain : Component {};
struct Sun : Singleton<Sun> {};

TEST_F(SceneHelpersTest, PlaySoundNeverCutsASoundOff) {
    Plain& self = SceneObject::Create().AddComponent<Plain>();
    EXPECT_EQ(PlaySound(self, nullptr), nullptr);
    EXPECT_EQ(AudioSource::LiveCount(), 0);

    AudioSource* first = PlaySound(self, Tone(400, 0.3f));
    EXPECT_NE(PlaySound(self, Tone(1000, 1), 0.5f), first);
    const Samples both = Listen(0.25s);
    EXPECT_NEAR(both.LoudnessAt(400), 0.5f, 0.02f);
    EXPECT_NEAR(both.LoudnessAt(1000), 0.25f, 0.02f);
    // With the 0.25 s already heard, this passes the end of the 0.3 s tone, so its source is free
    // to be used again.
    Run(0.1s);
    EXPECT_EQ(PlaySound(self, Tone(400, 1)), first);
}

TEST_F(SceneHelpersTest, AnInstanceHasANeutralPose) {
    Plain& self = SceneObject::Create().AddComponent<Plain>();
    self.Object().SetWorldPose({{1, 2, 3}, FromEuler({10, 20, 30}), Vec3(2.0f)});
    // The factory sets a neutral world pose, yet the result must match its parent's matrix, so the
    // local pose is what ends up neutral.
    const Plain& made = CreateInstance<Plain>(self, [](SceneObject& object) -> Plain& {
        object.SetWorldPose({});
        return object.AddComponent<Plain>();
    });
    EXPECT_EQ(made.Object().Parent(), &self.Object());
    EXPECT_EQ(made.Object().LocalToWorld(), self.Object().LocalToWorld());
}

TEST_F(SceneHelpersTest, ASingletonIsFoundOrMadeButNeverRemade) {
    Sun& placed = SceneObject::Create().AddComponent<Sun>();
    EXPECT_EQ(Sun::Instance(), &placed);
    // Finding a placed component does not count as instantiating one.
    EXPECT_FALSE(Sun::IsInstantiated());

    Restart({32, 32});
    Sun* made = Sun::Instance();
    EXPECT_TRUE(Sun::IsInstantiated());
    EXPECT_EQ(made->Object().Parent(), &Service<Scenes>().Persistent());
    EXPECT_EQ(Sun::Instance(), made);
    made->Destroy();
    EXPECT_EQ(Sun::Instance(), nullptr);
}

TEST(AuthoredRotation, IsSeenInAMirror) {
    EXPECT_THAT(ThreeJs2VexelEuler({90, 0, 0}), Near(Vec3(-90, 0, 0), 0.05f));
    EXPECT_THAT(ThreeJs2VexelEuler({0, 0, 90}), Near(Vec3(0, 0, 90)));
    EXPECT_THAT(ThreeJs2VexelEuler({10, 20, 30}, RotSeq::zyz), Near(Vec3()));

    // Quarter turns about all three axes take the point (1, 2, 3) somewhere else in each order.
    const Vec3 mirror(1, 1, -1);
    // For xyz, (1, 2, 3) turns about z to (-2, 1, 3), about y to (3, 1, 2) and about x to (3, -2,
    // 1). Engine space flips z on both sides, so (1, 2, -3) must land on (3, -2, -1).
    const std::pair<RotSeq, Vec3> cases[] = {
        {RotSeq::xyz, {3, -2, 1}}, {RotSeq::yxz, {1, -3, 2}}, {RotSeq::zxy, {-1, 3, 2}},
        {RotSeq::zyx, {3, 2, -1}}, {RotSeq::yzx, {2, 1, -3}}, {RotSeq::xzy, {-2, 1, 3}},
    };
    for (const auto& [order, authored] : cases) {
        const Quat turn = FromEuler(ThreeJs2VexelEuler(Vec3(90.0f), order));
        EXPECT_THAT(turn * (Vec3(1, 2, 3) * mirror), Near(authored * mirror, 0.01f)) << static_cast<int>(order);
    }
}

}  // namespace
