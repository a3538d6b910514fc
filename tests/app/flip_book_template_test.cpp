#include "app/scenes/flip_book_template.h"

#include "engine/collision/collider.h"
#include "engine/collision/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "player/render/layers.h"
#include "player/transitions/flipbook/book.h"
#include "player/transitions/flipbook/camera_control.h"
#include "player/transitions/flipbook/cover.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace {

constexpr Color32 PAPER{255, 253, 246, 255};

/// The 3D book as the player makes it, without a book in it yet: the room, and the book lying on its table.
class FlipBookTemplateTest : public EngineTest {
protected:
    FlipBookTemplateTest() : EngineTest({400, 250}) {
        book = &Instantiate(Template<FlipBook::Book>(BuildFlipBook), SceneObject::Create("Player"));
        cover = book->cover.Get();
        // The book sets up its stacks as it starts.
        Step();
    }

    void Show(float progress, float bookProgress = 0.5f) {
        cover->progress = progress;
        cover->bookProgress = bookProgress;
        cover->pagesProgress = 0;
        Step(2);
    }

    /// The pixel where a point of the room shows.
    Color32 PixelOf(Vec3 world) const {
        const Vec3 screen = book->cameraControl->rayCamera->WorldToScreenPoint(world);
        return PixelAt(Vec2(screen));
    }

    /// The names of the objects that a finger at that point of the room touches through the book's camera.
    std::vector<std::string> Touched(Vec3 world) const {
        const Camera& camera = *book->cameraControl->rayCamera;
        std::array<RaycastHit, 8> hits;
        std::vector<std::string> names;
        for (const RaycastHit& hit :
             Raycast(camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint(world))), hits, 1000)) {
            names.push_back(hit.collider->Object().Name());
        }
        return names;
    }

    FlipBook::Book* book = nullptr;
    FlipBook::Cover* cover = nullptr;
};

TEST_F(FlipBookTemplateTest, TheViewFromAboveFramesTheOpenBookOnItsTable) {
    Show(0);
    const Camera& camera = *book->cameraControl->rayCamera;
    for (Vec3 corner : {Vec3(-34, 5, -26.5f), Vec3(34, 5, 20.7f)}) {
        const Vec3 screen = camera.WorldToViewportPoint(corner);
        EXPECT_GT(screen.x, 0.02f);
        EXPECT_LT(screen.x, 0.98f);
        EXPECT_GT(screen.y, 0.02f);
        EXPECT_LT(screen.y, 0.98f);
    }
    EXPECT_THAT(PixelOf({-17.5f, 2, -2.9f}), IsColor(PAPER, 4)) << "the left page";
    EXPECT_THAT(PixelOf({17.5f, 2, -2.9f}), IsColor(PAPER, 4)) << "the right page";
    const Color32 table = PixelOf({42, 0, -2.9f});
    EXPECT_GT(table.r, table.b + 40) << "warm wood";
    // A finger must move past 12 units from the spine to turn a page, and each page reaches well beyond that.
    EXPECT_LT(cover->leftPageGo->GetComponent<Collider>()->WorldBounds().Min().x, -12 - 10);
    EXPECT_GT(cover->rightPageGo->GetComponent<Collider>()->WorldBounds().Max().x, 12 + 10);
}

TEST_F(FlipBookTemplateTest, TheRoomsCameraDrawsNothingOfTheHudOrOfAPopup) {
    Show(0);
    for (const int layer : {BookPlayer::Constants::Layer::HUD, BookPlayer::Constants::Layer::Popup}) {
        SceneObject& board = SceneObject::Create("Board");
        board.SetLayer(layer);
        board.SetPosition({17.5f, 8, -2.9f});
        board.SetLocalEuler({90, 0, 0});
        auto& renderer = board.AddComponent<MeshRenderer>();
        renderer.SetMesh(Mesh::Quad({-4, -4, 8, 8}, {220, 30, 30, 255}));
        renderer.SetMaterial(Material::Create("FlipBook/Lit"));
        Step();
        EXPECT_THAT(PixelOf({17.5f, 2, -2.9f}), IsColor(PAPER, 4)) << "layer " << layer;
        board.Destroy();
    }
}

TEST_F(FlipBookTemplateTest, AClosedBookShowsItsFrontCoverOnTheRightHalf) {
    Show(1, 0);
    // Above the star in its middle.
    const Color32 front = PixelOf({17.5f, 6, 10});
    EXPECT_GT(front.b, front.r + 50) << "the blue cloth of the cover";
    const Color32 beside = PixelOf({-17.5f, 0, -2.9f});
    EXPECT_GT(beside.r, beside.b + 40) << "the table where the left half lay";
}

TEST_F(FlipBookTemplateTest, AFingerOnTheBookTouchesItsPagesOrItsClosedCover) {
    using testing::UnorderedElementsAre;
    Show(0);
    EXPECT_THAT(Touched({-17.5f, 3, -2.9f}), UnorderedElementsAre("Book", "Cover", "LeftPage"));
    EXPECT_THAT(Touched({17.5f, 3, -2.9f}), UnorderedElementsAre("Book", "Cover", "RightPage"));
    EXPECT_THAT(Touched({45, 0, -2.9f}), testing::IsEmpty()) << "the table is no part of the book";
    Show(1, 0);
    EXPECT_THAT(Touched({17.5f, 6, -2.9f}), testing::Contains("Cover"));
}

}  // namespace
