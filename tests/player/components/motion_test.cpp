/*
 * Builds small books from polygon frames and point lists, opens them, and checks what the frame
 * animation and curve path components make of the data. The frame tests move one component from
 * frame to frame and watch its mesh, colours, materials and touch mesh follow the clamped index.
 * The path tests rebuild the points from the segments and compare them, the length and the ribbon
 * with values worked out by hand. Empty, repeated, oversized and broken input is covered as well.
 */
#include "components_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "player/components/motion/curve_path_component.h"
#include "player/components/motion/frame_animation_component.h"

namespace {

using namespace BookPlayer::Components;
using BookBuilder::Node;
using testing::ElementsAre;

/// A frame of `corners` vertices around the origin, `size` wide, textured with `key`.
Table Frame(int corners, float size, const char* key) {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    for (int i = 0; i < corners; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        vertices.push_back({std::cos(angle) * size / 2, std::sin(angle) * size / 2, 0});
    }
    // The triangles fan out from vertex 0 and wind against the order of the corners: four corners
    // give (0, 2, 1) and (0, 3, 2).
    for (int t = 0; t < corners - 2; ++t) indices.insert(indices.end(), {0, t + 2, t + 1});
    return {{"vertices", Vec3Array::From(vertices)},
            {"uv0", Vec2Array::From(std::vector<Vec2>(corners))},
            {"indices", List{IntArray::From(indices)}},
            {"materials", List{Table{{"key", key}}}}};
}

// `smooth` is one more than the number of corner-cutting passes, so 0 and 1 both leave the points
// as they are.
Table Path(List points, int smooth = 0, bool closed = false) {
    return {{"vertexes", points}, {"smooth", smooth}, {"closed", closed}};
}

class MotionTest : public ComponentsTest {};

TEST_F(MotionTest, AFrameAnimationShowsItsFramesClampedAndKeepsItsColoursPerVertex) {
    OpenPage({Node("flip", 10)
                  .Component("frame_animation",
                             Table{{"frames", List{Frame(4, 4, "a"), Frame(8, 8, "b"), Frame(4, 12, "c")}},
                                   {"default_frame", 5}})});
    FrameAnimationComponent& flip = ComponentOf<FrameAnimationComponent>(10);
    // Index 5 lies past the three frames and is held to the last one, 2.
    EXPECT_EQ(flip.defaultFrame, 2);
    EXPECT_EQ(flip.CurrentFrame(), 2) << "a reset shows the default frame";
    EXPECT_EQ(flip.TotalFrames(), 3);
    // Corners lie size / 2 from the origin, so (5, 0) is inside frame 2, which reaches 6, and
    // outside frame 0, which reaches 2.
    EXPECT_NE(PixelAtWorld({5, 0}), BACKGROUND) << "the big frame shows";

    flip.SetCurrentFrame(-4);
    EXPECT_EQ(flip.CurrentFrame(), 0);
    Step();
    EXPECT_EQ(PixelAtWorld({5, 0}), BACKGROUND) << "the small frame leaves that point";
    EXPECT_NE(PixelAtWorld({1, 0}), BACKGROUND);

    NodeById(10).SetOpacity(0.5f);
    flip.SetCurrentFrame(1);
    // Colours are kept one per vertex, so the list must grow from 4 to 8 with this frame. Half
    // opacity is 127.5 of 255 and is cut down to 127.
    ASSERT_EQ(flip.colors.size(), 8u);
    EXPECT_EQ(flip.GetMesh()->VertexCount(), 8);
    for (const Color32& color : flip.colors) EXPECT_EQ(color.a, 127) << "new entries take the node's alpha";
    EXPECT_EQ(flip.Object().GetComponent<MeshRenderer>()->Materials(), flip.frames[1].materials);
    flip.SetCurrentFrame(99);
    EXPECT_EQ(flip.CurrentFrame(), 2);
    EXPECT_EQ(flip.colors.size(), 4u);
}

TEST_F(MotionTest, AFrameAnimationBuildsItsTouchShapeOnlyWhenTouchedAndFollowsTheFrames) {
    OpenPage(
        {Node("flip", 10).Component("frame_animation", Table{{"frames", List{Frame(4, 2, "a"), Frame(6, 2, "b")}}}),
         Node("empty", 11).Component("frame_animation", Table::New())});
    FrameAnimationComponent& flip = ComponentOf<FrameAnimationComponent>(10);
    flip.SetCurrentFrame(1);
    // The choice of frame 1 is remembered without a touch mesh; the mesh built on the first
    // reference then has that frame's 6 vertices.
    EXPECT_EQ(flip.colliderMesh, nullptr);
    flip.SetColliderReferenceCount(1);
    ASSERT_NE(flip.colliderMesh, nullptr);
    EXPECT_EQ(flip.colliderMesh->VertexCount(), 6);
    // Six corners make 4 triangles or 12 indices, and the reversed copies double them to 24.
    EXPECT_EQ(flip.colliderMesh->Triangles().size(), 24u) << "each triangle faces both ways";
    flip.SetCurrentFrame(0);
    EXPECT_EQ(flip.colliderMesh->VertexCount(), 4);

    FrameAnimationComponent& empty = ComponentOf<FrameAnimationComponent>(11);
    // A component without frames still reports a total of 1, while its current index stays at -1
    // whatever is asked for. IsEmpty() is what tells the two cases apart.
    EXPECT_EQ(empty.TotalFrames(), 1);
    empty.SetCurrentFrame(3);
    EXPECT_EQ(empty.CurrentFrame(), -1);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(MotionTest, AFrameThatNamesAMissingVertexFailsTheBookWithWhere) {
    Table bad = Frame(4, 2, "a");
    // The frame has vertices 0 to 3, so index 9 points past its end.
    bad.Set("indices", List{IntArray{0, 1, 9}});
    BookBuilder::Book book("broken");
    book.Add(Page(PAGE, BACKGROUND).Add(Node("flip", 10).Component("frame_animation", Table{{"frames", List{bad}}})));
    // The book is written and loaded directly because this load has to end in the error callback,
    // not in an open page.
    book.Write(folder.Path());
    bool failed = false;
    player.Load("book", folder.Path(), nullptr, Unowned([&](BookPlayer::Player::Error) { failed = true; }));
    ASSERT_TRUE(RunUntil([&] { return failed; }));
    EXPECT_EQ(Logged("names a vertex that it does not have at"), 1);
}

struct PathCase {
    int smooth;
    bool closed;
    std::vector<Vec3> points;
    float length;
};

TEST_F(MotionTest, CurvePathsCutTheirCornersAndKeepOpenEnds) {
    const List corner{Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(4, 4, 0)};
    // A pass replaces each side by the points one and three quarters along it: (0, 0)-(4, 0)
    // becomes (1, 0) and (3, 0). An open path keeps its two ends. The closed one starts at its
    // first cut and ends at the old first point, so its last segment runs from (4, 3) to (0, 0)
    // and is 5 long.
    const PathCase cases[] = {
        {0, false, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, 8},
        {1, false, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, 8},
        {2, false, {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 1, 0}, {4, 3, 0}, {4, 4, 0}}, 6 + std::sqrt(2.0f)},
        {2, true, {{1, 0, 0}, {3, 0, 0}, {4, 1, 0}, {4, 3, 0}, {0, 0, 0}}, 2 + std::sqrt(2.0f) + 2 + 5},
    };
    std::vector<Node> nodes;
    for (int i = 0; i < 4; ++i) {
        nodes.push_back(Node("path", 10 + i).Component("curvepath", Path(corner, cases[i].smooth, cases[i].closed)));
    }
    OpenPage(nodes);
    for (int i = 0; i < 4; ++i) {
        const CurvePathComponent& path = ComponentOf<CurvePathComponent>(10 + i);
        // Segments join end to end, so the first start and then every end give back the whole list
        // of points.
        std::vector<Vec3> points{path.curves.front().start};
        for (const auto& curve : path.curves) points.push_back(curve.end);
        EXPECT_EQ(points, cases[i].points) << i;
        EXPECT_NEAR(path.LineLength(), cases[i].length, 1e-4f) << i;
        EXPECT_EQ(path.GetMeshWithOffset({0, 0, 0})->VertexCount(), static_cast<int>(path.curves.size()) * 4);
    }
    const CurvePathComponent& plain = ComponentOf<CurvePathComponent>(10);
    // Distance is measured along the path: 6 uses up the first segment's 4 and goes 2 up the
    // second. Distances before the start or past the end give the end points.
    EXPECT_EQ(plain.GetPointAt(6), Vec3(4, 2, 0));
    EXPECT_EQ(plain.GetPointAt(-1), Vec3(0, 0, 0));
    EXPECT_EQ(plain.GetPointAt(100), Vec3(4, 4, 0));
    EXPECT_EQ(plain.GetPointAtWithZeroOffset(0), Vec3(0, 0, 0));
    const MeshPtr moved = plain.GetMeshWithOffset({1, 1, 0});
    EXPECT_EQ(moved->Triangles().size(), 12u);
    // The ribbon reaches 0.01 past the line on both axes. Vertex 0 is (0, 0) + (1, 1) - 0.01;
    // vertex 7, the last of the second segment's four, is (4, 4) + (1, 1) + 0.01.
    EXPECT_EQ(moved->Vertices()[0].position, Vec3(0.99f, 0.99f, 0));
    EXPECT_EQ(moved->Vertices()[7].position, Vec3(5.01f, 5.01f, 0));
}

TEST_F(MotionTest, AShortPathHasNoSegmentsAndNoRibbon) {
    OpenPage({Node("dot", 10).Component("curvepath", Path(List{Vec3(1, 2, 3)})),
              Node("none", 11).Component("curvepath", Path(List::New(), 2)),
              Node("none closed", 12).Component("curvepath", Path(List::New(), 3, true))});
    for (int id : {10, 11, 12}) {
        const CurvePathComponent& dot = ComponentOf<CurvePathComponent>(id);
        EXPECT_EQ(dot.LineLength(), 0) << id;
        // With no segment to measure along the answer is the origin, even for the path whose only
        // point is (1, 2, 3).
        EXPECT_EQ(dot.GetPointAt(1), Vec3()) << id;
        EXPECT_TRUE(dot.IsEmpty()) << id;
        EXPECT_EQ(dot.GetMeshWithOffset({}), nullptr) << id;
    }
    EXPECT_FALSE(NodeById(10).meshComponent) << "the ribbon is not the node's mesh";
}

TEST_F(MotionTest, SmoothingStopsAtItsBoundAndSegmentsOfNoLengthGiveTheirPoint) {
    OpenPage({Node("scribble", 10)
                  .Component("curvepath", Path(List{Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(8, 0, 0)}, 1'000'000'000)),
              Node("stutter", 11)
                  .Component("curvepath", Path(List{Vec3(1, 1, 0), Vec3(1, 1, 0), Vec3(3, 1, 0), Vec3(3, 1, 0)})),
              Node("still", 12).Component("curvepath", Path(List{Vec3(2, 2, 0), Vec3(2, 2, 0)}, 3))});
    const CurvePathComponent& scribble = ComponentOf<CurvePathComponent>(10);
    // A pass roughly doubles the points of a long path, so the number of passes asked for could
    // never be carried out; the bound on points ends the smoothing early.
    EXPECT_LE(scribble.curves.size(), CurvePathComponent::MAX_POINTS);
    EXPECT_NEAR(scribble.LineLength(), 8, 1e-3f) << "a straight line stays one";
    EXPECT_EQ(Logged("asks for 999999999 passes of smoothing"), 1);

    const CurvePathComponent& stutter = ComponentOf<CurvePathComponent>(11);
    // The path is 2 long, all of it in the middle segment. The repeated points at both ends make
    // segments of length zero, where dividing a distance by the length would give no usable point.
    EXPECT_EQ(stutter.GetPointAt(0), Vec3(1, 1, 0));
    EXPECT_EQ(stutter.GetPointAt(1), Vec3(2, 1, 0));
    EXPECT_EQ(stutter.GetPointAt(2), Vec3(3, 1, 0));
    const CurvePathComponent& still = ComponentOf<CurvePathComponent>(12);
    // Here every segment has length zero, so there is no middle one to fall back on.
    for (float d : {0.0f, 1.0f}) EXPECT_EQ(still.GetPointAt(d), Vec3(2, 2, 0)) << d;
}

}  // namespace
