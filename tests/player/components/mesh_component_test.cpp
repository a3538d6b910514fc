/*
 * Opens a page with one quad node and checks, through its mesh component, the single number that
 * ranks it for drawing and the collider that comes and goes with its reference count and the
 * node's opacity.
 */
#include "player/components/mesh_component.h"

#include "components_fixture.h"
#include "engine/collision/collider.h"

namespace {

using namespace BookPlayer::Components;
using BookBuilder::Node;

class MeshComponentTest : public ComponentsTest {};

TEST_F(MeshComponentTest, DepthRanksANodeWithinItsRenderOrderAndTheHierarchyBreaksTies) {
    OpenPage({Node("owl", 10).RenderOrder(2).Component("mesh", BookBuilder::QuadLook("owl", {2, 2}))});
    MeshComponent& owl = ComponentOf<MeshComponent>(10);
    owl.hierarchyIndex = 5;
    struct Case {
        float z;
        // The rank is render order x 1,000,000 + 500,000 - z / 150 x 500,000 + hierarchy index,
        // and a z below -150 counts as -150. At z -146.7 that is 2,000,000 + 500,000 + 489,000 + 5
        // = 2,989,005.
        int expected;
    };
    // Nearer to the viewer ranks higher; the last case falls between two floats unless summed as books expect.
    for (const Case& each : {Case{0, 2'500'005}, Case{-150, 3'000'005}, Case{-400, 3'000'005}, Case{150, 2'000'005},
                             Case{-146.7f, 2'989'005}}) {
        owl.Object().SetLocalPosition({0, 0, each.z});
        EXPECT_EQ(owl.VirtualRenderOrder(), each.expected) << "at z " << each.z;
    }
    owl.hierarchyIndexOverride = 9;
    owl.Object().SetLocalPosition({});
    EXPECT_EQ(owl.VirtualRenderOrder(), 2'500'009);
}

TEST_F(MeshComponentTest, ANodeTakesTouchesOnlyWhileSomeoneNeedsItAndItShows) {
    OpenPage({Node("owl", 10).Component("mesh", BookBuilder::QuadLook("owl", {2, 2}))});
    MeshComponent& owl = ComponentOf<MeshComponent>(10);
    EXPECT_FALSE(owl.meshCollider) << "no collider before a user needs one";
    owl.SetColliderReferenceCount(1);
    ASSERT_TRUE(owl.meshCollider);
    EXPECT_TRUE(owl.meshCollider->Enabled());

    NodeById(10).SetOpacity(0);
    EXPECT_FALSE(owl.meshCollider->Enabled()) << "a transparent node takes no touches";
    NodeById(10).SetOpacity(1);
    EXPECT_TRUE(owl.meshCollider->Enabled());

    // A negative count is held at zero, and the collider is switched off but kept.
    owl.SetColliderReferenceCount(-3);
    EXPECT_EQ(owl.ColliderReferenceCount(), 0);
    EXPECT_FALSE(owl.meshCollider->Enabled());
}

}  // namespace
