/*
 * Places sensors on simple nodes, moves or hides the nodes, and reads which callbacks ran in a
 * single physics step. The callbacks append a sign to one shared string: "+" for the start of an
 * overlap, "=" for its continuing and "-" for its end. EventsOfAStep advances the world and
 * empties the string, so an expectation covers just the step it asked for. One test looks at how
 * the collider's box is chosen instead.
 */
#include "player/components/trigger_collider.h"

#include "engine/collision/raycast.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

using namespace BookPlayer;

class TriggerColliderTest : public EngineTest {
protected:
    static SceneObject& Node(std::string name, Vec3 position) {
        SceneObject& node = SceneObject::Create(std::move(name));
        node.SetPosition(position);
        return node;
    }

    // Centred on the node, so a square of size 2 reaches 1 unit to each side.
    static MeshPtr Square(float size) { return Mesh::Quad({-size / 2, -size / 2, size, size}); }

    // The sign is copied into the callback, while the string it writes to is the fixture's.
    Callback<> Note(std::string sign) {
        return Unowned([this, sign] { events += sign; });
    }

    std::string EventsOfAStep() {
        // Exactly one fixed step, so that an overlap is reported once per call.
        StepBy(Duration(Clock::FIXED_STEP));
        return std::exchange(events, {});
    }

    std::string events;
};

TEST_F(TriggerColliderTest, ASensorReportsOnlyItsOwnPartnersWithTheirFirstCallbacks) {
    SceneObject& owl = Node("owl", {});
    SceneObject& nest = Node("nest", {5, 0, 0});
    TriggerCollider& owlSensor = TriggerCollider::Create(owl, Square(2));
    TriggerCollider& nestSensor = TriggerCollider::Create(nest, Square(2));
    EXPECT_EQ(owlSensor.Object().Name(), "owl_collider");
    EXPECT_EQ(owlSensor.Object().Layer(), TriggerCollider::LAYER);
    EXPECT_FALSE(owlSensor.IsTrigger());

    owlSensor.AddTrigger(nestSensor, Note("+"), Note("-"), Note("="));
    // Adding the same partner again changes nothing: the first callbacks stay, and no "!" ever
    // appears below.
    owlSensor.AddTrigger(nestSensor, Note("!"), Note("!"), Note("!"));
    EXPECT_EQ(EventsOfAStep(), "");
    // The owl now spans 3 to 5 and the nest 4 to 6. Before, the owl ended at 1.
    owl.SetPosition({4, 0, 0});
    EXPECT_EQ(EventsOfAStep(), "+");
    EXPECT_EQ(EventsOfAStep(), "=");
    owl.SetPosition({0, 0, 0});
    EXPECT_EQ(EventsOfAStep(), "-");

    owlSensor.RemoveTrigger(nestSensor);
    EXPECT_FALSE(owlSensor.IsTrigger());
    owl.SetPosition({4, 0, 0});
    EXPECT_EQ(EventsOfAStep() + EventsOfAStep(), "");

    // The two already overlap, and a partner added late still gets its start. Callbacks may be
    // null.
    owlSensor.AddTrigger(nestSensor, Note("+"), nullptr, nullptr);
    EXPECT_EQ(EventsOfAStep(), "+");
}

TEST_F(TriggerColliderTest, AHiddenSensorStopsReportingAndAShownOneBeginsAgain) {
    TriggerCollider& a = TriggerCollider::Create(Node("a", {}), Square(2));
    TriggerCollider& b = TriggerCollider::Create(Node("b", {1, 0, 0}), Square(2));
    a.AddTrigger(b, Note("+"), Note("-"), nullptr);
    EXPECT_EQ(EventsOfAStep(), "+");
    // Hiding ends the overlap silently, without the "-" callback, and showing the sensor starts it
    // afresh.
    a.SetIsEnabled(false);
    EXPECT_FALSE(a.IsEnabled());
    EXPECT_EQ(EventsOfAStep(), "");
    a.SetIsEnabled(true);
    EXPECT_EQ(EventsOfAStep(), "+");
}

TEST_F(TriggerColliderTest, TheBoxFitsTheMeshTheRendererOrTheTapZone) {
    SceneObject& node = Node("node", {3, 4, 0});
    node.SetLocalScale({2, 2, 1});
    TriggerCollider& fitted = TriggerCollider::Create(node, Mesh::Quad({1, 1, 2, 4}));
    // The quad starts at (1, 1) and is 2 by 4, so its centre is (2, 3). The node's scale of 2 does
    // not enter these numbers.
    EXPECT_THAT(fitted.Collider().Center(), Near(Vec3(2, 3, 0)));
    EXPECT_THAT(fitted.Collider().Size(), Near(Vec3(2, 4, 0)));
    EXPECT_THAT(fitted.Object().LocalScale(), Near(Vec3(1.0f)));

    auto& renderer = node.AddComponent<MeshRenderer>();
    renderer.SetMesh(Mesh::Quad({0, 0, 1, 1}));
    TriggerCollider& drawn = TriggerCollider::Create(node, nullptr);
    // Without a mesh the renderer's bounds count, with the node's scale but relative to its
    // position: a unit square doubled spans 0 to 2.
    EXPECT_THAT(drawn.Collider().Center(), Near(Vec3(1, 1, 0)));
    EXPECT_THAT(drawn.Collider().Size(), Near(Vec3(2, 2, 0)));

    // The last argument puts a box of fixed size in place of the mesh's.
    TriggerCollider& zone = TriggerCollider::Create(node, Mesh::Quad({1, 1, 2, 4}), true);
    EXPECT_THAT(zone.Collider().Size(), Near(TriggerCollider::TAP_ZONE_SIZE));

    // Partners that were never added change nothing.
    zone.RemoveTrigger(drawn);
    EXPECT_FALSE(zone.IsTrigger());
}

TEST_F(TriggerColliderTest, ACallbackMayRemoveItsOwnPartner) {
    TriggerCollider& a = TriggerCollider::Create(Node("a", {}), Square(2));
    TriggerCollider& b = TriggerCollider::Create(Node("b", {1, 0, 0}), Square(2));
    // The partner is removed while its own callback runs, so neither "=" nor "-" may follow.
    a.AddTrigger(b, Unowned([&] { a.RemoveTrigger(b), events += "+"; }), Note("-"), Note("="));
    EXPECT_EQ(EventsOfAStep() + EventsOfAStep(), "+");
    // A sensor sits on a child of its node, so destroying the parent takes the sensor with it.
    b.Object().Parent()->Destroy();
    EXPECT_EQ(EventsOfAStep(), "");
}

}  // namespace
