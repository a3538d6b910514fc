/*
 * Draws small scenes and checks both the picture and what it cost in draw calls, state changes and
 * allocations. Most scenes are quads from AddQuad(), which the renderer may sort and merge; Pieces
 * instead submits its own entries to the DrawList in a fixed order. Drawn() and Step() each draw a
 * frame, and Statistics() afterwards describes that frame.
 */
#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "render_test.h"
#include "support/allocations.h"

namespace {

using namespace Colors;

class DrawingTest : public RenderTest {};

/// Submits pieces as a canvas does.
class Pieces final : public Renderer {
public:
    struct Entry {
        MeshPtr mesh;
        MaterialPtr material;
        std::optional<Rect> clip;
        TexturePtr texture;
        Color tint = WHITE;
    };

    bool IsOverlay() const override { return overlay; }
    // Entries are drawn in the order submitted, whatever the queues of their materials.
    bool KeepsOrder() const override { return true; }
    // The list gets raw pointers. The entries own what these point to, so they must not change
    // until the frame is drawn.
    void Submit(DrawList& list) override {
        for (const Entry& entry : entries) {
            // The clip stays in force for the pieces that follow, so an entry without one has to
            // clear it or it would inherit its predecessor's.
            entry.clip ? list.SetClip(*entry.clip) : list.ClearClip();
            list.Add({entry.mesh.get(), entry.material.get(), Mat4(), entry.texture.get(), entry.tint});
        }
    }

    bool overlay = false;
    std::vector<Entry> entries;
};

TEST_F(DrawingTest, AMeshLandsOnItsPixels) {
    AddQuad({10, 20, 30, 40}, RED);
    Step();
    EXPECT_EQ(AreaOf(RED), (Rect{10, 20, 30, 40}));
}

TEST_F(DrawingTest, TransparentThingsDrawBySortingOrderThenQueueThenDistance) {
    const MaterialPtr late = sprite->Clone();
    // A smaller z is nearer to the camera. With all else equal the farther green is drawn first
    // and the red covers it.
    MeshRenderer& near = AddQuad(WHOLE, RED, sprite, -5);
    AddQuad(WHOLE, GREEN, late, 5);
    EXPECT_THAT(Drawn(), IsColor(RED));
    // A later queue outweighs the distance, and below a higher sorting order outweighs the queue.
    late->SetQueue(RenderQueue::TRANSPARENT + 1);
    EXPECT_THAT(Drawn(), IsColor(GREEN));
    near.SetSortingOrder(1);
    EXPECT_THAT(Drawn(), IsColor(RED));
    near.SetEnabled(false);
    EXPECT_THAT(Drawn(), IsColor(GREEN));
    near.SetEnabled(true);
    EXPECT_THAT(Drawn(), IsColor(RED));
    near.Object().Destroy();
    EXPECT_THAT(Drawn(), IsColor(GREEN));
}

TEST_F(DrawingTest, OpaqueThingsDrawFirstAndHideWhatIsBehindThem) {
    MeshRenderer& glass = AddQuad(WHOLE, RED.WithAlpha(0.5f), sprite, -5);
    MeshRenderer& wall = AddQuad(WHOLE, BLUE, Material::Create("Engine/Opaque"));
    // Sorting order does not lift an opaque thing above a transparent one: the wall is still drawn
    // first, and the glass blends over it.
    wall.SetSortingOrder(10);
    EXPECT_THAT(Drawn(), IsColor({0.5f, 0, 0.5f}));
    // Behind the wall at z = 0, the glass now fails the depth test.
    glass.Object().SetPosition({CENTER, 5});
    EXPECT_THAT(Drawn(), IsColor(BLUE));
    wall.Object().SetPosition({CENTER, 10});
    EXPECT_THAT(Drawn(), IsColor({0.5f, 0, 0.5f})) << "the last frame's depth is gone";
}

TEST_F(DrawingTest, BackFacesAreCulledButMirroringKeepsTheFront) {
    SceneObject& wall = AddQuad(WHOLE, BLUE, Material::Create("Engine/Opaque")).Object();
    // Mirroring reverses the winding of the triangles, which must be made up for, or the front
    // would be culled as a back face.
    wall.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Drawn(), IsColor(BLUE));
    // Half a turn really does show the back.
    wall.SetLocalEuler({0, 180, 0});
    EXPECT_THAT(Drawn(), IsColor(BLACK));
}

TEST_F(DrawingTest, AdditiveBlendingAddsByAlpha) {
    camera.background = BLUE;
    AddQuad(WHOLE, RED.WithAlpha(0.5f), Material::Create("Engine/SpriteAdditive"));
    // The blue keeps its full value; ordinary blending would have halved it.
    EXPECT_THAT(Drawn(), IsColor({0.5f, 0, 1}));
}

TEST_F(DrawingTest, EachSubmeshTakesItsMaterialAndOneWithoutIsLeftOut) {
    const MaterialPtr red = sprite->Clone(), green = sprite->Clone();
    red->SetColor("_Color", RED);
    green->SetColor("_Color", GREEN);
    MeshRenderer& renderer = SceneObject::Create().AddComponent<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>());
    // Each quad is 20 wide and starts 10 after the last, so the second covers the right half of
    // the first. The third has no material and covers nothing: green keeps its full width, and x =
    // 35, which only the third reaches, stays black.
    for (int i = 0; i < 3; ++i) renderer.GetMesh()->AddQuad({10.0f * i, 0, 20, 10}, WHITE, {}, i);
    renderer.SetMaterials({red, green, nullptr});
    Step();
    EXPECT_EQ(AreaOf(RED), (Rect{0, 0, 10, 10}));
    EXPECT_EQ(AreaOf(GREEN), (Rect{10, 0, 20, 10}));
    EXPECT_THAT(PixelAt({35, 5}), IsColor(BLACK));
}

TEST_F(DrawingTest, NeighboursMergeAndASteadyFrameSetsNothing) {
    const MaterialPtr other = Showing(Texture::Create(Bitmap({1, 1}, RED)));
    std::vector<MeshRenderer*> quads;
    for (int i = 0; i < 100; ++i) quads.push_back(&AddQuad({i * 3.0f, 0, 3, 3}, WHITE));
    // One quad is fully transparent and the next lies beyond the screen's width of 320. Neither
    // may cost a draw or a change of texture.
    AddQuad(WHOLE, CLEAR, other);
    AddQuad({400, 0, 10, 10}, WHITE, other);
    Step(2);
    EXPECT_EQ(Statistics().drawCalls, 1);
    // Two triangles for each of the 100 visible quads.
    EXPECT_EQ(Statistics().triangles, 200);
    EXPECT_EQ(Statistics().textureChanges + Statistics().uniformChanges + Statistics().stateChanges, 0);

    // Quad 50 covers x = 150 to 153 and splits the row into 50 quads, itself and 49 more: three
    // draws, with one change to its texture and one back.
    quads[50]->SetMaterial(other);
    EXPECT_THAT(Drawn({151, 1}), IsColor(RED));
    EXPECT_EQ(Statistics().drawCalls, 3);
    EXPECT_EQ(Statistics().textureChanges, 2);
}

TEST_F(DrawingTest, NeighboursWithEqualMaterialsOfTheirOwnMergeAndAnyDifferenceParts) {
    // The last column is the colour seen at the changed quad. The value and the keyword do not
    // alter it, so for them only the number of draws tells the difference.
    const std::tuple<const char*, std::function<void(Material&)>, Color> differences[] = {
        {"a texture", [](Material& material) { material.SetMainTexture(Texture::Create(Bitmap({1, 1}, RED))); }, RED},
        {"a value", [](Material& material) { material.SetFloat("_Glow", 1); }, WHITE},
        {"a keyword", [](Material& material) { material.SetKeyword("GLOW", true); }, WHITE},
    };
    for (const auto& [what, differ, seen] : differences) {
        SCOPED_TRACE(what);
        std::vector<MeshRenderer*> quads;
        // Each quad has its own clone, so merging must compare what materials hold, not which
        // object they are.
        for (int i = 0; i < 10; ++i) quads.push_back(&AddQuad({i * 3.0f, 0, 3, 3}, WHITE, sprite->Clone()));
        EXPECT_THAT(Drawn({16, 1}), IsColor(WHITE));
        EXPECT_EQ(Statistics().drawCalls, 1);

        const MaterialPtr changed = sprite->Clone();
        differ(*changed);
        quads[5]->SetMaterial(changed);
        // Quad 5 covers x = 15 to 18 and quad 4 covers 12 to 15, so these two pixels show the
        // changed quad and its unchanged neighbour.
        EXPECT_THAT(Drawn({16, 1}), IsColor(seen));
        EXPECT_THAT(Drawn({13, 1}), IsColor(WHITE));
        EXPECT_EQ(Statistics().drawCalls, 3);
        // Clears the scene for the next difference, whose first frame must again be a single draw.
        for (MeshRenderer* quad : quads) quad->Object().Destroy();
    }
}

TEST_F(DrawingTest, DrawingAllocatesOnlyWhileTheSceneGrows) {
    const auto frameAllocations = [this] { return CountAllocations([this] { Step(); }); };
    AddCamera().clear = CameraClear::Nothing;
    MeshRenderer& moving = AddQuad({0, 0, 3, 3}, RED, Material::Create("Engine/Opaque"));
    // Seven sorting orders in turn give the sorting real work in the measured frames.
    for (int i = 0; i < 100; ++i) AddQuad({i * 3.0f, 0, 3, 3}, WHITE).SetSortingOrder(i % 7);
    Step(2);
    // Twice the quads: the next frame has to make room, and one more follows before the count must
    // be zero.
    for (int i = 0; i < 100; ++i) AddQuad({i * 3.0f, 5, 3, 3}, WHITE);
    EXPECT_GT(frameAllocations(), 0);
    Step();
    // Moving and recolouring happen outside the count; what is measured is the frame that takes up
    // the changes.
    moving.Object().SetPosition({CENTER, 0});
    moving.GetMesh()->SetColor(BLUE);
    EXPECT_EQ(frameAllocations(), 0);
}

TEST_F(DrawingTest, AnOrderedRendererKeepsItsOrderAmongMeshesAndClipsItsPieces) {
    const MaterialPtr late = sprite->Clone();
    late->SetQueue(RenderQueue::TRANSPARENT + 500);
    Pieces& pieces = SceneObject::Create().AddComponent<Pieces>();
    // The red piece comes first despite its late queue, or it would cover the green. The third
    // piece lies wholly outside its clip and leaves no white. The fourth has no clip, and its tint
    // halves the blue over the red.
    pieces.entries = {{Mesh::Quad(WHOLE, RED), late},
                      {Mesh::Quad(WHOLE), sprite, Rect{10, 20, 30, 40}, Texture::Create(Bitmap({1, 1}, GREEN))},
                      {Mesh::Quad({0, 0, 5, 5}), sprite, Rect{100, 100, 10, 10}},
                      {Mesh::Quad({300, 0, 20, 20}, BLUE), sprite, {}, nullptr, WHITE.WithAlpha(0.5f)}};
    // Lies below all the pieces and is covered by the red one, while the blue quad after it lies
    // above them: the pieces take their place among the meshes as one block.
    AddQuad(WHOLE, WHITE).SetSortingOrder(-1);
    AddQuad({150, 110, 20, 20}, BLUE).SetSortingOrder(1);
    Step();
    EXPECT_EQ(AreaOf(GREEN), (Rect{10, 20, 30, 40}));
    EXPECT_EQ(AreaOf(BLUE), (Rect{150, 110, 20, 20}));
    EXPECT_EQ(CountPixels(WHITE), 0);
    EXPECT_THAT(PixelAt({310, 10}), IsColor({0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, OverlaysDrawInScreenPixelsAfterAllCameras) {
    Pieces& pieces = SceneObject::Create().AddComponent<Pieces>();
    pieces.overlay = true;
    pieces.entries = {{Mesh::Quad({10, 20, 30, 40}, RED), sprite}};
    AddQuad(WHOLE, BLUE, Material::Create("Engine/Opaque")).SetSortingOrder(100);
    // The camera now magnifies the world, but the overlay must keep its size in pixels and cover
    // even the opaque quad with sorting order 100.
    camera.orthographicSize = 10;
    Step();
    EXPECT_EQ(AreaOf(RED), (Rect{10, 20, 30, 40}));
}

TEST_F(DrawingTest, MultisamplingSmoothsEdges) {
    AddQuad({100, 60, 120, 120}, WHITE).Object().SetLocalEuler({0, 0, 20});
    // Pixels that are neither white nor black are mixtures along the edges. The quad is tilted so
    // that its edges cut through pixels.
    const auto partlyCovered = [] { return 320 * 240 - CountPixels(WHITE) - CountPixels(BLACK); };
    // With a single sample a pixel is either covered or not, so there are no mixtures.
    Service<RenderSystem>().SetSamples(1);
    Step();
    EXPECT_EQ(partlyCovered(), 0);
    Service<RenderSystem>().SetSamples(4);
    EXPECT_THAT(Drawn(), IsColor(WHITE));
    EXPECT_GT(partlyCovered(), 100);
}

TEST_F(DrawingTest, ARehearsalMakesTheDrawsOfACameraThatIsOffButChangesNoPixel) {
    constexpr int HIDDEN_LAYER = 5;
    // The hidden layer is left out here, so green or white on the screen could only come from the
    // rehearsal.
    camera.cullingMask = ~(1u << HIDDEN_LAYER);
    AddQuad(WHOLE, RED);
    Camera& other = AddCamera();
    other.cullingMask = 1u << HIDDEN_LAYER;
    other.clear = CameraClear::Color;
    other.background = BLUE;
    other.SetEnabled(false);
    AddQuad(WHOLE, GREEN, Material::Create("Engine/Opaque")).Object().SetLayer(HIDDEN_LAYER);
    AddQuad(WHOLE, WHITE.WithAlpha(0.5f)).Object().SetLayer(HIDDEN_LAYER);
    Step();
    ASSERT_EQ(CountPixels(RED), 320 * 240);

    const int before = Service<Device>().statistics.drawCalls;
    const int64_t rehearsed = Service<RenderSystem>().RehearsedDraws();
    Service<RenderSystem>().Rehearse(other);
    // One draw for each of the two quads, whose materials differ too much to merge; the clear does
    // not count.
    EXPECT_EQ(Service<Device>().statistics.drawCalls, before + 2);
    EXPECT_EQ(Service<RenderSystem>().RehearsedDraws(), rehearsed + 2);
    // The rehearsed camera would clear to blue and cover the screen with green, yet the last frame
    // still stands.
    EXPECT_EQ(CountPixels(RED), 320 * 240);
}

}  // namespace
