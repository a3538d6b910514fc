/*
 * Runs the cover component frame by frame and checks the meshes, colliders and renderers it
 * produces. Show sets the progress of the cover, of the book and of the turning page, then steps
 * one frame, in which the component rebuilds the parts whose inputs changed. Meshes keep their
 * state between calls, so the order of the Show calls within a test matters. Positions are in the
 * cover's own space, where the pages lie in x and y and a smaller z is higher.
 */
#include "player/transitions/flipbook/cover.h"

#include "engine/collision/raycast.h"
#include "engine/render/mesh_renderer.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace {

using FlipBook::Cover;
using Side = Cover::FlipSide;

// A page of 20 columns has 21 points along each side, because both ends count.
constexpr int GRID = Cover::COLUMNS + 1;
// The four board faces come first, with eight vertices each, so the spine's sections start at 32.
constexpr int SPINE_FIRST = 32;

// Here j runs from the spine to the free edge and k along the page height. The middle of the free
// edge, (20, 10), is 21 * 20 + 10 = 430.
int Point(int j, int k) {
    return GRID * j + k;
}

std::vector<MaterialPtr> Materials(int count) {
    std::vector<MaterialPtr> materials;
    for (int i = 0; i < count; ++i) materials.push_back(Material::Create("FlipBook/Lit"));
    return materials;
}

/// A cover lying on the table as the book's template lays it: a quarter turn about x, at ten times its size.
class CoverTest : public EngineTest {
protected:
    CoverTest() {
        SceneObject& model = SceneObject::Create("BookModel");
        model.SetLocalScale(Vec3(10));
        model.BuildChild("Book", [this](SceneObject& object) {
            // The quarter turn makes the cover's -z point up in the world, and the model's scale
            // multiplies it by ten: a local z of -0.155 lies 1.55 above the table.
            object.SetLocalEuler({90, 0, 0});
            cover = &object.AddComponent<Cover>();
            cover->coverMaterials = Materials(5);
            cover->pagesMaterials = Materials(3);
            cover->flippingPageMaterials = Materials(2);
            cover->pagesGo = object.AddChild("Pages");
            cover->flippingPageGo = object.AddChild("FlippingPage");
            cover->leftPageGo = object.AddChild("LeftPage");
            cover->rightPageGo = object.AddChild("RightPage");
            cover->coverShadow = object.AddChild("CoverShadow");
            SceneObject& shadow = object.AddChild("Shadow");
            shadow.AddComponent<MeshRenderer>().SetMaterial(Material::Create("FlipBook/Shadow"));
            cover->shadow = shadow;
        });
    }

    void Show(float progress, float bookProgress, float pagesProgress, Side side = Side::right2left) {
        cover->progress = progress;
        cover->bookProgress = bookProgress;
        cover->pagesProgress = pagesProgress;
        cover->flipSide = side;
        Step();
    }

    Vec3 CoverVertex(int i) const { return cover->CoverMesh()->Vertices()[i].position; }
    Vec3 TurningVertex(int j, int k) const { return cover->FlippingPageMesh()->Vertices()[Point(j, k)].position; }
    bool Turning() const { return cover->flippingPageGo->GetComponent<MeshRenderer>()->Enabled(); }
    bool ShadowShown() const { return cover->shadow->GetComponent<MeshRenderer>()->Enabled(); }

    Cover* cover = nullptr;
};

TEST_F(CoverTest, AnOpenBookShowsTwoEqualStacksHalfAsThickAsTheClosedBlockAndNoTurningPage) {
    Show(0, 0.5f, 0);
    for (int k = 0; k < GRID; ++k) {
        const Vec3 left = cover->leftPagePoints[k], right = cover->rightPagePoints[k];
        // At a book progress of 0.5 both stacks hold equally many pages, so one must be the other
        // with x negated.
        EXPECT_THAT(left, Near(Vec3(-right.x, right.y, right.z), 1e-4f)) << "point " << k;
    }
    EXPECT_THAT(cover->leftPagePoints[0], Near(Vec3(0, 0, -0.03f)));
    // The top page bends toward a target a quarter of the block's thickness above the stack's outer corner.
    const Vec3 edge = cover->leftPagePoints.back();
    EXPECT_LT(edge.x, -2.5f);
    EXPECT_NEAR(edge.z, -0.03f - 0.125f, 0.03f);
    EXPECT_FALSE(Turning());
    EXPECT_FALSE(ShadowShown());
    EXPECT_NEAR(cover->bookCenter.x, 0, 1e-4f);
    // The top pages face up, away from the table: toward -z.
    const Mesh& pages = *cover->PagesMesh();
    for (int slot : {Cover::LEFT_PAGE, Cover::RIGHT_PAGE}) {
        // The first triangle's first vertex stands for the whole page here.
        EXPECT_LT(pages.Vertices()[pages.Triangles(slot)[0]].normal.z, -0.5f) << "slot " << slot;
    }
}

TEST_F(CoverTest, ClosingTurnsOneBoardOverTheOtherAndRoundsTheSpineTightly) {
    struct Case {
        float progress;
        int turningBoard;  // first vertex of the board's outside face
        float spineCentreX;
    };
    // At 1 the left board, vertices 0 to 7, has swung over to positive x; at -1 the right board,
    // vertices 8 to 15, has swung over to negative x.
    for (const Case& c : {Case{1, 0, 0.55f}, Case{-1, 8, -0.55f}}) {
        SCOPED_TRACE(c.progress);
        Show(c.progress, 0, 0);
        for (int i = c.turningBoard; i < c.turningBoard + 8; ++i) {
            const Vec3 vertex = CoverVertex(i);
            // A shut board still reaches from its hinge at 0.25 to its outer edge at 3.4, measured
            // from the middle.
            EXPECT_GE(std::abs(vertex.x), 0.25f - 1e-4f);
            EXPECT_LE(std::abs(vertex.x), 3.4f + 1e-4f);
            EXPECT_EQ(vertex.x > 0, c.progress > 0) << "lies on the other half";
            EXPECT_LT(vertex.z, -0.5f) << "on top of the page block";
        }
        // The spine's end sections meet the hinges on an arc of about 0.4 around a centre 0.3 beyond their middle.
        const Vec2 centre{c.spineCentreX, -0.28f};
        // Sections 0 and 5 are the two ends of the spine, beginning at vertices 32 and 72.
        for (int n : {0, 5}) {
            const Vec3 rim = CoverVertex(SPINE_FIRST + n * 8);
            EXPECT_NEAR(glm::distance(Vec2(rim.x, rim.z), centre), 0.4f, 0.01f) << "section " << n;
        }
    }
    Show(0, 0, 0);
    const Vec3 rim = CoverVertex(SPINE_FIRST);
    // With a radius of 4.99 the arc rises by only about 0.006 between the middle and the hinge at
    // 0.25.
    EXPECT_NEAR(glm::distance(Vec2(rim.x, rim.z), Vec2(0, -5)), 4.99f, 0.01f) << "nearly flat when open";
    EXPECT_THAT(rim, Near(Vec3(0.25f, -2.3625f, -0.015f))) << "section 0 at the right board's hinge";
}

TEST_F(CoverTest, AProgressOutsideItsRangeIsClampedAndWrittenBack) {
    Show(1.7f, 0, 0);
    EXPECT_EQ(cover->progress, 1);
    Show(-3, 0, 0);
    EXPECT_EQ(cover->progress, -1);
}

TEST_F(CoverTest, NothingIsRebuiltWhileNoInputChanges) {
    Show(0, 0.5f, 0);
    // This is a copy, so the counts can be compared after further frames.
    const Cover::Builds before = cover->BuildCounts();
    Step(3);
    EXPECT_EQ(cover->BuildCounts().cover, before.cover);
    EXPECT_EQ(cover->BuildCounts().pages, before.pages);
    EXPECT_EQ(cover->BuildCounts().flippingPage, before.flippingPage);
    EXPECT_EQ(cover->BuildCounts().colliders, before.colliders);

    Show(0, 0.6f, 0);
    EXPECT_EQ(cover->BuildCounts().cover, before.cover) << "the cover depends on its progress alone";
    EXPECT_EQ(cover->BuildCounts().pages, before.pages + 1);
    EXPECT_EQ(cover->BuildCounts().flippingPage, before.flippingPage) << "no page turns";
    // The flag forces a rebuild of the page block though no progress changed, and the cover clears
    // it, so it works once per request.
    cover->materialsChanged = true;
    Step();
    EXPECT_EQ(cover->BuildCounts().pages, before.pages + 2);
    EXPECT_FALSE(cover->materialsChanged);
}

TEST_F(CoverTest, ATurningPageFloatsOverTheStackItLeavesSoThatThePageBelowCannotShowThrough) {
    for (Side side : {Side::right2left, Side::left2right}) {
        Show(0, 0.5f, 0.25f, side);
        const auto& stack = side == Side::right2left ? cover->rightXY : cover->leftXY;
        // The search starts above any expected gap and keeps the smallest. Up is -z, so the
        // stack's z minus the page's is positive while the page floats above.
        float gap = 1;
        // Near the spine the page is attached to the stack and has no gap, so the check begins at
        // column 10.
        for (int j = GRID / 2; j < GRID; ++j) {
            for (int k = 0; k < GRID; ++k) gap = std::min(gap, stack[Point(j, k)].z - TurningVertex(j, k).z);
        }
        EXPECT_GT(gap, 2e-3f) << "the outer half of the page lies in the stack's plane";
    }
}

TEST_F(CoverTest, ATurningPageAllocatesNothing) {
    // This first turn happens before counting starts, so buffers that are filled once do not count
    // against the later frames.
    Show(0, 0.5f, 0.1f);
    const int before = cover->BuildCounts().flippingPage;
    // Each frame moves the page on and rebuilds its mesh, its shadow and both colliders in place.
    const int turning = CountAllocations([&] {
        for (float progress : {0.25f, 0.5f, 0.75f, 0.9f}) Show(0, 0.5f, progress);
        Show(0, 0.5f, 0.6f, Side::left2right);
    });
    // Four steps one way and one the other make five rebuilds. Without this check, a cover that
    // skipped the work would pass as free of allocations.
    EXPECT_EQ(cover->BuildCounts().flippingPage, before + 5);
    EXPECT_EQ(turning, 0) << "the turning page allocates";
}

TEST_F(CoverTest, AHalfTurnedPageRollsOverTheSpineAndTheTwoSidesMirrorEachOther) {
    Show(0, 0.5f, 0.5f, Side::right2left);
    EXPECT_TRUE(Turning());
    EXPECT_TRUE(ShadowShown());
    const Vec3 forward = cover->flipPageCornerCenter;
    const float forwardAngle = cover->flipPageAngle;
    EXPECT_NEAR(forwardAngle, 0, 15) << "the free edge runs nearly along the page height";
    EXPECT_THAT(forward, Near(TurningVertex(20, 10)));
    EXPECT_LT(forward.z, -1) << "the free edge is lifted high over the book";
    // The spine end must stay on the stack it came from, or the page would come loose from the
    // binding.
    for (int k = 0; k < GRID; ++k) EXPECT_THAT(TurningVertex(0, k), Near(cover->rightXY[Point(0, k)]));

    // The side alone is no change: a turn always starts from an unturned page.
    Show(0, 0.5f, 0, Side::left2right);
    Show(0, 0.5f, 0.5f, Side::left2right);
    const Vec3 backward = cover->flipPageCornerCenter;
    // Turning the other way mirrors the page in x alone; its height and its place along the spine
    // stay the same.
    EXPECT_THAT(backward, Near(Vec3(-forward.x, forward.y, forward.z), 1e-3f));
    EXPECT_NEAR(cover->flipPageAngle, -forwardAngle, 1e-3f);
}

TEST_F(CoverTest, ATurningPageSettlesOntoTheOtherStackAndIsHiddenOnceTurned) {
    for (Side side : {Side::right2left, Side::left2right}) {
        const bool forward = side == Side::right2left;
        // Just short of the end the page is still drawn, so its last visible shape can be compared
        // with the stack that takes its place.
        Show(0, 0.5f, 0.999f, side);
        const auto& destination = forward ? cover->leftXY : cover->rightXY;
        for (int j : {0, 10, 20}) {
            EXPECT_THAT(TurningVertex(j, 5), Near(destination[Point(j, 5)], 0.05f)) << "point " << j;
        }
        // At exactly 1 the stack shows the page, and the turning one must vanish or the two would
        // overlap.
        Show(0, 0.5f, 1, side);
        EXPECT_FALSE(Turning());
    }
}

TEST_F(CoverTest, PageCollidersKeepTheirShapeWhileAPageTurnsAndAreHitFromAbove) {
    Show(0, 0.2f, 0);
    // The vertices are copied because a rebuild may change the mesh in place.
    const std::vector<Vertex> before(cover->LeftColliderMesh()->Vertices().begin(),
                                     cover->LeftColliderMesh()->Vertices().end());
    Show(0, 0.5f, 0.4f);
    // The book progress went from 0.2 to 0.5, but with a page in mid-turn the collider must keep
    // its old shape; the new one arrives once the turn has ended.
    EXPECT_EQ(cover->LeftColliderMesh()->Vertices()[40].position, before[40].position);
    Show(0, 0.5f, 1);
    EXPECT_NE(cover->LeftColliderMesh()->Vertices()[40].position, before[40].position);

    // In the cover's units these rays come down at 1.5 to either side, well between the hinge and
    // the outer edge.
    for (float x : {-15.0f, 15.0f}) {
        std::array<RaycastHit, 4> hits;
        const auto found = Raycast({{x, 50, 0}, {0, -1, 0}}, hits, 100);
        // Exactly one hit means that nothing else of the book, such as the cover boards, catches
        // the ray.
        ASSERT_EQ(found.size(), 1u) << x;
        EXPECT_EQ(&found[0].collider->Object(), (x < 0 ? cover->leftPageGo : cover->rightPageGo).Get());
        EXPECT_NEAR(found[0].point.y, 10 * (0.03f + 0.125f), 1.0f) << "on the top page";
    }
}

TEST_F(CoverTest, TheCoverOwnsCopiesOfItsMaterialsAndShowsTheTurningPageWhenAsked) {
    Show(0, 0.5f, 0);
    ASSERT_EQ(cover->pagesMaterialsInstance.size(), 3u);
    // The cover works on its own instances, so dressing one book leaves the materials it was given
    // unchanged.
    EXPECT_NE(cover->pagesMaterialsInstance[1], cover->pagesMaterials[1]);
    EXPECT_EQ(cover->pagesGo->GetComponent<MeshRenderer>()->Materials(), cover->pagesMaterialsInstance);
    cover->flippingPageGo->SetActive(false);
    // This is a one-time request: the cover activates the object and then clears the flag.
    cover->activateFlippingPages = true;
    cover->materialsChanged = true;
    Step();
    EXPECT_TRUE(cover->flippingPageGo->ActiveSelf());
    EXPECT_FALSE(cover->activateFlippingPages);
}

}  // namespace
