/*
 * Drives two nested scroll views with simulated pointer input and frame steps, then checks where
 * their contents come to rest. The strip lies inside the list's content, so a drag begun on it can
 * end up moving either view. Positions are anchored offsets with y pointing up: the list scrolls
 * from 0 at its top to 800, the strip from 0 to -800. Flings, springs and tweened scrolls need
 * frames to finish, so the tests let time pass before they compare.
 */
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "support/allocations.h"
#include "support/canvas_test.h"
#include "tween/widgets/animated_layout_groups.h"
#include "tween/widgets/non_drawing_graphic.h"
#include "tween/widgets/scroll_rect_dots.h"

namespace {

using namespace Ui;
using MovementType = CustomScrollRect::MovementType;
using testing::ElementsAre;

/// An upright list of 200 x 200 over a content 1000 high, and in it a sideways strip of five pages 200 wide.
class ScrollTest : public CanvasTest {
public:
    ScrollTest() {
        list.horizontal = strip.vertical = false;
        for (float i = 0; i < 5; ++i) Box(strip.content->Object(), {i * 200, 0, 200, 100});
        Step();
    }

    static CustomScrollRect& AddView(SceneObject& parent, Rect rect, Vec2 contentSize) {
        SceneObject& object = Area(parent, rect);
        object.AddComponent<RectMask>();
        object.AddComponent<NonDrawingGraphic>();
        auto& view = object.AddComponent<CustomScrollRect>();
        view.content = AddRect(object).Place({0, 1}, {}, contentSize);
        return view;
    }

    Scrollbar& AddBar() {
        auto& bar = Box(root, {250, 0, 20, 200}).AddComponent<Scrollbar>(VERTICAL);
        SceneObject& handle = Box(bar.Object(), {0, 0, 20, 0});
        bar.SetHandleRect(&RectOf(handle));
        bar.SetTargetGraphic(handle.GetComponent<Graphic>());
        list.SetVerticalScrollbar(&bar);
        list.SetEnabled(false);
        list.SetEnabled(true);
        return bar;
    }

    /// Begins a drag in one step of 10 pixels, and then goes on by `distance`.
    void Pull(Vec2 from, Vec2 distance, int frames = 5) {
        // The first move only crosses the drag threshold and does not scroll, so the content
        // follows `distance` alone, which must not be zero.
        const Vec2 start = from + glm::normalize(distance) * 10.5f;
        Press(from);
        MoveTo(start);
        MoveTo(start + distance, frames);
    }

    float ListY() const { return list.GetAnchoredPosition().y; }
    float StripX() const { return strip.GetAnchoredPosition().x; }

    static constexpr Vec2 ON_LIST{100, 20}, ON_STRIP{150, 150};
    // The list has to be declared before the strip, whose initializer already uses the list's
    // content.
    CustomScrollRect& list = AddView(root, {0, 0, 200, 200}, {200, 1000});
    CustomScrollRect& strip = AddView(list.content->Object(), {0, 900, 200, 100}, {1000, 100});
};

TEST_F(ScrollTest, AFlingCoastsAndAPullPastTheEdgeSpringsBack) {
    Pull(ON_LIST, {0, -200});
    // Resistance grows with the pull: 200 past the edge of a view 200 high gives 200 * (1 - 1 / (1
    // + 0.55 * 200 / 200)), about 71.
    EXPECT_NEAR(ListY(), -200 * (1 - 1 / 1.55f), 0.01f);
    Release();
    Run(1s);
    EXPECT_NEAR(ListY(), 0, 0.001f);

    Pull(ON_LIST, {0, 50});
    EXPECT_NEAR(ListY(), 50, 0.01f);
    Release();
    const float speed = list.velocity.y;
    Run(1s);
    EXPECT_NEAR(list.velocity.y, speed * 0.135f, 0.1f);
    EXPECT_GT(ListY(), 150);
    Press(ON_LIST);
    EXPECT_EQ(list.velocity, Vec2());
}

TEST_F(ScrollTest, ClampedContentStaysInBoundsAndContentThatFitsStaysPut) {
    list.movementType = MovementType::Clamped;
    Pull(ON_LIST, {0, 700});
    Release();
    Run(0.5s);
    EXPECT_NEAR(ListY(), 800, 0.01f);
    // Goes back to the top, since at 800 the strip is out of view and ON_STRIP would miss it.
    list.SetVerticalNormalizedPosition(1);

    strip.disableIfFits = true;
    strip.content->SetSize(HORIZONTAL, 150);
    Pull(ON_STRIP, {-50, 0});
    EXPECT_EQ(StripX(), 0);
    EXPECT_FALSE(strip.ScrollBarsVisible());
}

TEST_F(ScrollTest, AStripHandsAnUprightDragToItsListUntilTheEnd) {
    list.inertia = strip.inertia = false;
    Pull(ON_STRIP, {-60, 20});
    Release();
    EXPECT_THAT(Vec2(StripX(), ListY()), Near(Vec2(-60, 0)));
    Pull(ON_STRIP, {0, 30});
    // The drag was upright when it began, so it stays with the list, and this sideways move must
    // leave the strip at -60.
    MoveTo(Service<Input>().PointerPosition() - Vec2(100, 0));
    Release();
    EXPECT_THAT(Vec2(StripX(), ListY()), Near(Vec2(-60, 30)));
}

TEST_F(ScrollTest, AListLetsGoWhenTheStripThatHandedOverTheDragIsDestroyed) {
    Pull(ON_STRIP, {0, -50});
    // The list is now past its top edge, in a drag that came to it through the strip. It can
    // spring back only if it learns that the drag is over, even with the strip gone.
    strip.Object().Destroy();
    Release();
    Run(1s);
    EXPECT_NEAR(ListY(), 0, 0.001f);
}

TEST_F(ScrollTest, AFlingSettlesOnTheNextChildAndTheDotsFollow) {
    strip.centerOnChild = true;
    SceneObject& row = root.BuildChild("Dots", [this](SceneObject& object) {
        auto& dots = object.AddComponent<ScrollRectDots>();
        dots.scrollRect = strip;
        dots.dotTemplate = [](SceneObject& dot) -> Image& {
            auto& image = dot.AddComponent<Image>();
            image.SetRaycastTarget(false);
            image.SetAlpha(0.25f);
            return image;
        };
    });
    const auto alphas = [&] {
        std::vector<float> values;
        for (const Image* dot : row.GetComponentsInChildren<Image>()) values.push_back(dot->GetColor().a);
        return values;
    };
    Pull(ON_STRIP, {-40, 0});
    Release();
    Run(1s);
    // After 40 pixels page 0 is still the nearest, so it is the fling that carries the strip on to
    // page 1 at -200.
    EXPECT_NEAR(StripX(), -200, 0.001f);
    EXPECT_THAT(alphas(), ElementsAre(0.25f, 1, 0.25f, 0.25f, 0.25f));

    strip.onCenterOnChild(5);
    EXPECT_THAT(alphas(), testing::Each(0.25f));
    row.SetActive(false);
    EXPECT_EQ(row.ChildCount(), 0);
}

TEST_F(ScrollTest, SteppingGoesFromChildToChildAndStopsAtTheEnds) {
    strip.centerOnChild = true;
    // 0.75 of the 800 scrollable pixels is -600, page 3. The first step reaches the last page, the
    // second has nowhere to go and the third returns.
    strip.SetHorizontalNormalizedPosition(0.75f);
    for (const auto [forward, x] : {std::pair(true, -800), {true, -800}, {false, -600}}) {
        forward ? strip.ScrollNext() : strip.ScrollPrevious();
        Run(1.2s);
        EXPECT_NEAR(StripX(), x, 0.001f);
    }
}

TEST_F(ScrollTest, TweenedScrollsLeaveTheViewAsEnabledAsItWas) {
    std::vector<Vec2> targets;
    Record(list.onScrollTo, targets);
    list.AddScroll(50, 100);
    Step(3);
    EXPECT_FALSE(list.Enabled());
    const float from = ListY();
    // Replaces the running scroll and counts its 500 from where that one had got to. The earlier
    // 50 sideways has no effect on an upright list.
    list.AddScroll(0, 500);
    Run(0.4s);
    EXPECT_THAT(list.GetAnchoredPosition(), Near(Vec2(0, from + 500)));
    // The view was already disabled when the second scroll took over, so the state to restore is
    // the one from before both.
    EXPECT_TRUE(list.Enabled());

    list.ScrollTo(0, 800);
    list.ScrollTo(0, 0, 0);
    // A scroll of zero length ends 1/1024 of the distance short, as 1 - 2^(-10t) does at t = 1:
    // from 500 it would stop near 0.5.
    EXPECT_NEAR(ListY(), (from + 500) / 1024, 0.001f);
    EXPECT_TRUE(list.Enabled());
    EXPECT_THAT(targets, ElementsAre(Vec2(0, 800), Vec2(0, 0)));
}

TEST_F(ScrollTest, AScrollbarFollowsAndDrivesTheView) {
    Scrollbar& bar = AddBar();
    std::vector<Vec2> positions;
    Record(list.onValueChanged, positions);
    Step();
    EXPECT_THAT(Vec2(bar.Size(), bar.Value()), Near(Vec2(0.2f, 1)));
    // The handle is 40 high and has 160 to travel, so 80 down is half the way: value 0.5, and 0.5
    // * 800 = 400.
    Drag({260, 180}, {260, 100}, 1);
    Step(3);
    EXPECT_NEAR(ListY(), 400, 0.01f);
    EXPECT_THAT(positions, ElementsAre(Near(Vec2(0, 0.5f))));
}

TEST_F(ScrollTest, AHiddenScrollbarShowsOnlyWhileTheContentMoves) {
    list.hideScrollBars = true;
    const Graphic& handle = *AddBar().TargetGraphic();
    EXPECT_EQ(handle.Tint().a, 0);
    Pull(ON_LIST, {0, 30});
    Run(1s);
    EXPECT_EQ(handle.Tint().a, 1);
    Release();
    Run(0.15s);
    EXPECT_EQ(handle.Tint().a, 0);
}

TEST_F(ScrollTest, ARestingShelfRebuildsAndAllocatesNothing) {
    SceneObject& shelf = list.content->Object();
    shelf.AddComponent<AnimatedGridLayoutGroup>().animate = true;
    shelf.AddComponent<ContentSizeFitter>(ContentSizeFitter::Fit::Unconstrained, ContentSizeFitter::Fit::MinSize);
    for (int i = 0; i < 30; ++i) {
        SceneObject& tile = Box(shelf, {});
        tile.AddComponent<Button>();
        AddRect(tile).Stretch().Object().AddComponent<Text>().SetText("Owl");
    }
    // Resting the pointer on the shelf includes hovering in the measurement. The wait lets layout
    // and glides finish before the counters are read.
    MoveTo(ON_LIST);
    Run(0.5s);
    const auto rebuilds = [] { return Service<Canvases>().MeshRebuilds() + Service<LayoutQueue>().Rebuilds(); };
    const int64_t before = rebuilds();
    EXPECT_EQ(CountAllocations([this] { Step(5); }), 0);
    EXPECT_EQ(rebuilds(), before);
}

}  // namespace
