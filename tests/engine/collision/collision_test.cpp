/*
 * Checks ray casts and sensor overlaps against boxes and meshes placed in a live scene. Rays go
 * through Shoot, which fills a shared buffer of three hits; overlaps are written by the sensor's
 * handlers into a string that EventsOfAStep takes after one fixed step. Objects have one-letter
 * names, so an expected result reads as a short string such as "abc" or "-a+b".
 */
#include "engine/collision/box_collider.h"
#include "engine/collision/mesh_collider.h"
#include "engine/collision/raycast.h"
#include "engine/render/mesh.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace {

class CollisionTest : public EngineTest {
protected:
    static BoxCollider& Box(std::string name, Vec3 position, Vec3 size = Vec3(2.0f)) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetPosition(position);
        return object.AddComponent<BoxCollider>(size);
    }

    std::span<RaycastHit> Shoot(Vec2 from, float length = 100, uint32_t mask = ~0u) {
        // The direction has length 2 on purpose: distances must still come out in world units. The
        // hits lie in the buffer, so the next call overwrites them.
        return Raycast({Vec3(from, -10), {0, 0, 2}}, buffer, length, mask);
    }

    static std::string Names(std::span<RaycastHit> hits) {
        std::string names;
        for (const RaycastHit& hit : hits) names += hit.collider->Object().Name();
        return names;
    }

    BoxCollider& Sensor(Vec3 size = Vec3(2.0f)) {
        BoxCollider& sensor = Box("sensor", {}, size);
        const auto note = [this](const char* sign) {
            // Each event is logged as its sign followed by the other object's name, in the order
            // the handlers run.
            return Unowned([this, sign](BoxCollider& other) { events += sign + other.Object().Name(); });
        };
        sensor.SetSensor(true);
        sensor.onOverlapBegin.Add(note("+"));
        sensor.onOverlapStay.Add(note("="));
        sensor.onOverlapEnd.Add(note("-"));
        return sensor;
    }

    std::string EventsOfAStep() {
        StepBy(Duration(Clock::FIXED_STEP));
        // Hands over the log and empties it, so each step is judged alone.
        return std::exchange(events, {});
    }

    // Holds fewer hits than the first test has boxes, so the farther ones must be dropped.
    std::array<RaycastHit, 3> buffer;
    std::string events;
};

TEST_F(CollisionTest, RaysKeepTheNearestHitsOnTheirLayers) {
    Box("d", {0, 0, 30});
    Box("b", {0, 0, 10}).Object().SetLayer(5);
    Box("c", {0, 0, 20});
    BoxCollider& a = Box("a", {0, 0, 0});
    Box("e", {0, 0, 40});
    // The ray starts inside this box, which therefore must not be hit.
    Box("around", {0, 0, -10});

    EXPECT_EQ(Names(Shoot({0.5f, 0.5f})), "abc");
    EXPECT_THAT(buffer[0].point, Near(Vec3(0.5f, 0.5f, -1)));
    EXPECT_THAT(buffer[0].normal, Near(Vec3(0, 0, -1)));
    EXPECT_FLOAT_EQ(buffer[0].distance, 9);
    // The front of b is at z = 9, a distance of 19 and within reach; the front of c is 29 away.
    EXPECT_EQ(Names(Shoot({}, 20)), "ab");
    EXPECT_EQ(Names(Shoot({}, 100, 1 << 5)), "b");
    EXPECT_EQ(Names(Shoot({1.1f, 0})), "");
    a.SetEnabled(false);
    // With a switched off, a place in the buffer is free for d.
    EXPECT_EQ(Names(Shoot({})), "bcd");
}

TEST_F(CollisionTest, BoxesAreHitFromEverySideHoweverTheyAreScaled) {
    BoxCollider& box = Box("a", {});
    for (const Vec3 side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0, 0, 1)}) {
        EXPECT_THAT(box.Cast({side * 5.0f, -side}, 10).value().normal, Near(side));
    }
    box.Object().SetEuler({0, 0, 45});
    for (const Vec3 scale : {Vec3(1, 1, 0), Vec3(-1, 1, 1)}) {
        box.Object().SetLocalScale(scale);
        // Turned by 45 degrees, the box reaches the square root of 2, about 1.41, along x, so 1.3
        // hits. At (0.9, 0.9) the sum 1.8 exceeds 1.41, so the ray passes the slanted side.
        EXPECT_EQ(Names(Shoot({1.3f, 0})), "a");
        // Flattened to zero depth the box is met at z = 0, at distance 10; with depth 2 its front
        // is at z = -1, at distance 9.
        EXPECT_FLOAT_EQ(buffer[0].distance, 10 - scale.z);
        EXPECT_EQ(Names(Shoot({0.9f, 0.9f})), "");
    }
    EXPECT_THAT(box.WorldBounds().size, Near(Vec3(std::sqrt(8.0f), std::sqrt(8.0f), 2)));
    // A box without a usable size must be missed, not produce a hit with broken numbers.
    for (const float scale : {0.0f, NAN, INFINITY}) {
        box.Object().SetLocalScale(Vec3(scale));
        EXPECT_EQ(Names(Shoot({})), "");
    }
}

TEST_F(CollisionTest, AMeshIsHitOnItsFrontAsItIsNow) {
    SceneObject& object = SceneObject::Create("m");
    MeshCollider& collider = object.AddComponent<MeshCollider>();
    EXPECT_EQ(Names(Shoot({})), "");
    collider.SetMesh(Mesh::Quad({0, 0, 1, 1}));
    EXPECT_EQ(Names(Shoot({0.3f, 0.3f})), "m");
    EXPECT_EQ(Names(Shoot({2.5f, 0.5f})), "");
    // The quad is added to the mesh already in use, without calling SetMesh again, and must be hit
    // at once.
    collider.GetMesh()->AddQuad({2, 0, 1, 1}, Colors::WHITE, {}, 1);
    EXPECT_EQ(Names(Shoot({2.5f, 0.5f})), "m");
    EXPECT_EQ(Names(Shoot({1.5f, 0.5f})), "");
    object.SetEuler({0, 180, 0});
    // Half a turn about y moves the first quad to x from -1 to 0, so this ray meets it, but from
    // behind.
    EXPECT_EQ(Names(Shoot({-0.5f, 0.5f})), "");
}

TEST_F(CollisionTest, ASensorReportsBeginStayAndEndOnItsLayer) {
    Sensor();
    // The sensor spans -1 to 1 on x: a spans 0 to 2 and overlaps, b spans 4 to 6 and does not.
    BoxCollider &a = Box("a", {1, 0, 0}), &b = Box("b", {5, 0, 0});
    Box("elsewhere", {}).Object().SetLayer(3);
    EXPECT_EQ(EventsOfAStep(), "+a");
    EXPECT_EQ(EventsOfAStep(), "=a");
    a.Object().SetPosition({0, 5, 0});
    b.Object().SetPosition({-1, 0, 0});
    // Ends are reported before begins within a step.
    EXPECT_EQ(EventsOfAStep(), "-a+b");
    b.SetEnabled(false);
    b.SetEnabled(true);
    // Going off and on between steps starts a new overlap: a begin, with no end and no stay.
    EXPECT_EQ(EventsOfAStep(), "+b");
    b.Object().Destroy();
    // A destroyed collider disappears without an end event.
    EXPECT_EQ(EventsOfAStep(), "");
}

TEST_F(CollisionTest, TurnedFlatBoxesOverlapByTheirTrueShapes) {
    Sensor({2, 2, 0});
    SceneObject& diamond = Box("a", {2, 2, 0}).Object();
    diamond.SetEuler({0, 0, 45});
    diamond.SetLocalScale({1, 1, 0});
    // The bounding boxes overlap, but the diamond's near side lies where x + y = 4 - 1.41 = 2.59,
    // beyond the sensor's corner at 2. Moved to 1.6, that side is at 1.79 and cuts the corner.
    EXPECT_EQ(EventsOfAStep(), "");
    diamond.SetPosition({1.6f, 1.6f, 0});
    EXPECT_EQ(EventsOfAStep(), "+a");
    // Both shapes have no depth, so even 0.1 along z parts them.
    diamond.SetPosition({1.6f, 1.6f, 0.1f});
    EXPECT_EQ(EventsOfAStep(), "-a");
}

TEST_F(CollisionTest, AHandlerMayDestroyItsSensor) {
    BoxCollider& sensor = Sensor();
    sensor.onOverlapBegin.Add(Bind(&sensor, [&] { sensor.Object().Destroy(); }));
    Box("a", {});
    Box("b", {});
    // The logging handler was added first, so it notes a before the sensor goes; the overlap with
    // b is then not reported.
    EXPECT_EQ(EventsOfAStep(), "+a");
}

TEST_F(CollisionTest, CastsAndStepsAllocateNothing) {
    Box("a", {}).SetSensor(true);
    Box("b", {});
    // Steps run first, so storage that grows on first use is not counted.
    Run(0.1s);
    EXPECT_EQ(CountAllocations([&] {
                  Shoot({});
                  Service<FrameEvents>().onOverlaps();
              }),
              0);
}

}  // namespace
