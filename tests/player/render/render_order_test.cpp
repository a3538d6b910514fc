/*
 * Checks how large virtual orders become the small renderer orders that decide what is drawn on
 * top. The tests register drawables with a manager component, run frames so that it hands out
 * orders, and then read back the renderer order or the centre pixel. A change is marked first and
 * takes effect in a later frame, so a result is valid after a step. The final test is separate and
 * checks how shader level and device name decide on soft particles.
 */
#include "player/render/render_order.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "player/render/quality_manager.h"
#include "player/render/render_order_manager.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace {

using namespace BookPlayer;

/// A full-screen square of one colour that asks for a fixed virtual order.
class Square final : public Component, public IRenderOrder {
public:
    explicit Square(int order) : order(order) {}

    int VirtualRenderOrder() const override { return order; }
    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int value) override { sortingOrder = value; }
    int RendererSortingOrder() const override { return Object().GetComponent<MeshRenderer>()->SortingOrder(); }
    void SetRendererSortingOrder(int value) override {
        Object().GetComponent<MeshRenderer>()->SetSortingOrder(value);
        // Counts the hand-outs, so a test can tell a frame that assigned orders from one that left
        // them alone.
        ++handedOut;
    }

    int order, sortingOrder = 0, handedOut = 0;
};

class RenderOrderTest : public EngineTest {
protected:
    RenderOrderTest() {
        Camera& camera = SceneObject::Create().AddComponent<Camera>();
        camera.orthographic = true;
        camera.Object().SetPosition({0, 0, -10});
    }

    // The MeshRenderer has to sit on the same object, because Square looks it up there whenever
    // its renderer order is read or written.
    Square& AddSquare(Color color, int order) {
        SceneObject& object = SceneObject::Create();
        auto& renderer = object.AddComponent<MeshRenderer>();
        // The squares all cover the centre at the same depth, so the colour found there depends on
        // the sorting order alone.
        renderer.SetMesh(Mesh::Quad({-50, -50, 100, 100}, color));
        renderer.SetMaterial(sprite);
        auto& square = object.AddComponent<Square>(order);
        square.SetSortingOrder(order);
        return square;
    }

    // Runs a frame first, so that a pending hand-out happens before the pixel is read.
    Color32 Drawn() {
        Step();
        return PixelAtFraction(0.5f, 0.5f);
    }

    MaterialPtr sprite = Material::Create("Engine/Sprite");
    RenderOrderManager& manager = SceneObject::Create("player").AddComponent<RenderOrderManager>();
};

TEST_F(RenderOrderTest, TheHighestOrderIsDrawnOnTopAndTiesKeepTheirRegistration) {
    Square& a = AddSquare(Colors::RED, 5'000'000);
    Square& b = AddSquare(Colors::GREEN, 0);
    Square& c = AddSquare(Colors::BLUE, 5'000'000);
    for (Square* square : {&a, &b, &c}) manager.Register(square);
    // Sorted by order the list is a, c, b: a and c tie at 5,000,000 and a was registered first, so
    // a gets the top place, c 31998 and b 31997.
    EXPECT_THAT(Drawn(), IsColor(Colors::RED));
    EXPECT_EQ(a.RendererSortingOrder(), RenderOrderManager::TOP_ORDER);
    EXPECT_EQ(c.RendererSortingOrder(), 31998);
    EXPECT_EQ(b.RendererSortingOrder(), 31997);

    b.order = 6'000'000;
    // The new order has no effect until the manager is told to place b again; 6,000,000 then beats
    // both others.
    manager.UpdatePosition(&b);
    EXPECT_THAT(Drawn(), IsColor(Colors::GREEN));
}

TEST_F(RenderOrderTest, OrdersAreHandedOutOnlyAfterAChange) {
    Square& a = AddSquare(Colors::RED, 1);
    Square& b = AddSquare(Colors::GREEN, 2);
    manager.Register(&a);
    manager.Register(&b);
    Step(3);
    // Two registrations and three frames give one hand-out: the changes are gathered into one pass
    // and quiet frames repeat nothing.
    EXPECT_EQ(a.handedOut, 1);
    EXPECT_FALSE(manager.updateRequired);

    manager.UpdatePosition(&a);  // unchanged
    EXPECT_FALSE(manager.updateRequired);
    // Removing an entry leaves a gap but keeps the others in the right sequence, so no new pass is
    // requested.
    manager.UnRegister(&b);
    EXPECT_FALSE(manager.updateRequired);
    Step();
    EXPECT_EQ(a.handedOut, 1);
    EXPECT_EQ(a.RendererSortingOrder(), 31998);  // kept until the next change

    manager.UpdateAll();
    Step();
    EXPECT_EQ(a.RendererSortingOrder(), RenderOrderManager::TOP_ORDER);
}

TEST_F(RenderOrderTest, TwiceRegisteredTakesTwoPlacesAndTheLaterWins) {
    Square& a = AddSquare(Colors::RED, 10);
    Square& b = AddSquare(Colors::GREEN, 5);
    manager.Register(&a);
    manager.Register(&b);
    manager.Register(&a);
    Step();
    // The sorted list is a, a, b, taking the top place, 31998 and 31997. Both places write to the
    // same renderer, so the second one, 31998, is what remains.
    EXPECT_EQ(a.handedOut, 2);
    EXPECT_EQ(a.RendererSortingOrder(), 31998);
    EXPECT_EQ(b.RendererSortingOrder(), 31997);

    // One call removes one of the two entries. Had both gone, a would have kept its old 31998
    // instead of moving to the top.
    manager.UnRegister(&a);
    manager.UpdateAll();
    Step();
    EXPECT_EQ(a.RendererSortingOrder(), RenderOrderManager::TOP_ORDER);
}

TEST_F(RenderOrderTest, ADestroyedDrawableLosesItsPlace) {
    Square& a = AddSquare(Colors::RED, 10);
    Square& b = AddSquare(Colors::GREEN, 5);
    manager.Register(&a);
    manager.Register(&b);
    // The object goes without unregistering; the next pass has to drop its entry and give the top
    // place to b.
    a.Object().Destroy();
    manager.UpdateAll();
    EXPECT_THAT(Drawn(), IsColor(Colors::GREEN));
    EXPECT_EQ(b.RendererSortingOrder(), RenderOrderManager::TOP_ORDER);
    EXPECT_EQ(manager.Components().size(), 1u);

    manager.RemoveAll();
    EXPECT_TRUE(manager.Components().empty());
    EXPECT_FALSE(manager.updateRequired);
}

TEST_F(RenderOrderTest, AHolderAsksForMillionsAndHearsEveryOrder) {
    std::vector<int> heard;
    RenderOrder board(5, Unowned([&heard](int order) { heard.push_back(order); }));
    RenderOrder pieces(10);
    // The constructor argument counts in millions: 5 becomes 5,000,000.
    EXPECT_EQ(board.SortingOrder(), 5'000'000);
    manager.Register(&board);
    manager.Register(&pieces);
    Step();
    EXPECT_EQ(pieces.RendererSortingOrder(), RenderOrderManager::TOP_ORDER);
    board.SetRendererSortingOrder(31998);
    // The first 31998 comes from the manager, since pieces with 10 million takes the top place;
    // the second comes from the direct call. A repeated value is reported too.
    EXPECT_THAT(heard, testing::ElementsAre(31998, 31998));
    // A million times a million does not fit in 32 bits, so the result stops at the largest int
    // instead of wrapping round to a wrong place.
    EXPECT_EQ(RenderOrder(1'000'000).VirtualRenderOrder(), INT32_MAX);
}

TEST(QualityTest, OnlyOldPowerVrChipsLoseSoftParticles) {
    struct Case {
        int shaderLevel;
        const char* device;
        bool enabled;
    };
    // Levels 25 and 20 fail whatever the chip, while at level 35 the name decides: 540 and 542
    // fail, 543 and 544MP pass. Letter case and surrounding spaces must not matter.
    for (const Case& each : std::initializer_list<Case>{{35, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
                                                        {25, "Mali-400", false},
                                                        {35, "PowerVR SGX 540", false},
                                                        {35, "  powervr sgx 542 ", false},
                                                        {35, "PowerVR SGX 543", true},
                                                        {35, "PowerVR SGX 544MP", true},
                                                        {20, "PowerVR SGX 544MP", false}}) {
        EXPECT_EQ(QualityManager(each.shaderLevel, each.device).softParticlesEnabled, each.enabled) << each.device;
    }
}

}  // namespace
