/*
 * Checks which objects receive pointer events and in what order. Handlers on two nested boxes
 * append a word to one shared journal, so the sequence of calls can be compared as a whole, across
 * objects too. The last two tests ask HitAt directly which object lies under a point. An event
 * goes to the nearest object, from the one hit up through its parents, that handles it, which is
 * why many tests press on the inner box and watch the outer one.
 */
#include "engine/ui/events/event_system.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/raycaster.h"
#include "support/canvas_test.h"

namespace {

using namespace Ui;
using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

struct Presser : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    explicit Presser(Journal& journal) : journal(journal) {}
    void OnPointerDown(const PointerEvent&) override { journal.push_back("down"); }
    // A press that was broken off also ends in OnPointerUp, and only the flag tells it from a real
    // release.
    void OnPointerUp(const PointerEvent& event) override { journal.push_back(event.cancelled ? "cancel" : "up"); }
    void OnPointerClick(const PointerEvent&) override { journal.push_back("click"); }
    Journal& journal;
};

struct Dragger : Component, PotentialDragHandler, BeginDragHandler, DragHandler, EndDragHandler {
    explicit Dragger(Journal& journal) : journal(journal) {}
    void OnPotentialDrag(PointerEvent&) override { journal.push_back("potential"); }
    void OnBeginDrag(const PointerEvent&) override { journal.push_back("begin"); }
    void OnDrag(const PointerEvent&) override { journal.push_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { journal.push_back("end"); }
    Journal& journal;
};

/// Finds its own object everywhere.
struct Everywhere : Raycaster {
    Camera* EventCamera() override { return Object().GetComponent<Camera>(); }
    void Raycast(const PointerEvent&, std::vector<RaycastResult>& results) override {
        // Order 5 is the mark the canvas has to pass in the ranking test: its default loses and 6
        // wins.
        results.push_back({.object = Object(), .sortingOrder = 5});
    }
};

class EventSystemTest : public CanvasTest {
public:
    // The default point lies within both boxes, as the inner one covers 20 to 120 on the screen.
    // The result is null where nothing is hit.
    SceneObject* Top(Vec2 point = {50, 50}) { return events.HitAt(point).object; }

    EventSystem& events = Service<EventSystem>();
    SceneObject& outer = Box(root, {10, 10, 200, 200});
    SceneObject& inner = Box(outer, {10, 10, 100, 100});
    Journal journal;
};

TEST_F(EventSystemTest, AnObjectThatTakesBothGetsItsClickAfterADrag) {
    outer.AddComponent<Presser>(journal);
    outer.AddComponent<Dragger>(journal);
    Press({50, 50});
    // Nine pixels are still too few to begin a drag.
    MoveTo({59, 50});
    EXPECT_THAT(journal, ElementsAre("down", "potential"));
    // Two moves give two drag calls, and the three frames at rest afterwards add none.
    MoveTo({150, 50}, 2);
    Step(3);
    // The pointer has left the inner box but is still over the outer one, which took the press, so
    // the click counts.
    Release();
    EXPECT_THAT(journal, ElementsAre("down", "potential", "begin", "drag", "drag", "up", "click", "end"));
}

TEST_F(EventSystemTest, AnotherObjectsDragCancelsTheClick) {
    inner.AddComponent<Presser>(journal);
    outer.AddComponent<Dragger>(journal);
    Drag({50, 50}, {70, 50}, 1);
    // The cancel comes after the drag has begun and before its first movement. The release then
    // brings neither "up" nor "click".
    EXPECT_THAT(journal, ElementsAre("down", "potential", "begin", "cancel", "drag", "end"));
}

TEST_F(EventSystemTest, LettingGoElsewhereIsNoClickAndDisabledHandlersArePassedOver) {
    inner.AddComponent<Dragger>(journal).SetEnabled(false);
    inner.AddComponent<Presser>(journal);
    // The release at x 180 is past the inner box, which ends at 120.
    Drag({50, 50}, {180, 50});
    EXPECT_THAT(journal, ElementsAre("down", "up"));
}

TEST_F(EventSystemTest, SwitchingOffEndsThePressForGood) {
    inner.AddComponent<Presser>(journal);
    inner.AddComponent<Dragger>(journal);
    Press({50, 50});
    MoveTo({70, 50});
    journal.clear();
    events.SetEnabled(false);
    Step();
    // The exchange also empties the journal, so the next check sees only what comes later.
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("cancel", "end"));

    Release();
    Press({50, 50});
    // The button is already held when the system comes back. That press began unseen, so its move
    // and release must not be reported; only a fresh tap works again.
    events.SetEnabled(true);
    MoveTo({80, 50});
    Release();
    EXPECT_THAT(journal, IsEmpty());
    Tap({50, 50});
    EXPECT_THAT(journal, ElementsAre("down", "potential", "up", "click"));
}

TEST_F(EventSystemTest, AHandlerMayDestroyItsObject) {
    outer.AddComponent<Presser>(journal);
    inner.AddComponent<EventTrigger>().On(TriggerType::BeginDrag).Add(Bind(&inner, &SceneObject::Destroy));
    Drag({50, 50}, {90, 50});
    // The trigger takes the press although it listens to the drag alone, so nothing reaches the
    // outer box until the inner one is gone.
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(events.Pointer().dragging);
    Tap({50, 50});
    EXPECT_THAT(journal, ElementsAre("down", "up", "click"));
}

TEST_F(EventSystemTest, EnterAndExitIgnoreMovesWithinTheHandler) {
    auto& trigger = outer.AddComponent<EventTrigger>();
    trigger.On(TriggerType::PointerEnter).Add(Bind(&root, [this] { journal.push_back("enter"); }));
    trigger.On(TriggerType::PointerExit).Add(Bind(&root, [this] { journal.push_back("exit"); }));
    // The path enters the outer box, crosses the inner one and leaves at x 210. Thirty short moves
    // make sure that the pointer really stops inside both on its way.
    MoveTo({300, 50}, 30);
    EXPECT_THAT(journal, ElementsAre("enter", "exit"));
}

TEST_F(EventSystemTest, MasksGroupsAndFlagsDecideWhatIsHit) {
    EXPECT_EQ(Top(), &inner);
    inner.GetComponent<Graphic>()->SetRaycastTarget(false);
    EXPECT_EQ(Top(), &outer);

    SceneObject& spilling = Box(outer, {150, 0, 100, 100});
    // The point is beyond the outer box's edge at 210 but within the child, which reaches 260, so
    // only a mask on the outer box can hide it.
    EXPECT_EQ(Top({230, 50}), &spilling);
    outer.AddComponent<RectMask>();
    EXPECT_EQ(Top({230, 50}), nullptr);

    auto& group = root.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    // A fully transparent group still takes the pointer; only its raycast flag lets it through.
    EXPECT_EQ(Top(), &outer);
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(EventSystemTest, HitsRankByOverlayThenCameraDepthThenSortingOrder) {
    SceneObject& world = SceneObject::Create();
    auto& worldCamera = world.AddComponent<Camera>();
    world.AddComponent<Everywhere>();
    // Without a camera the canvas is an overlay and beats whatever a camera's raycaster finds,
    // whatever its order.
    EXPECT_EQ(Top(), &inner);
    EXPECT_EQ(Top({300, 50}), &world);

    canvas.SetCamera(&worldCamera);
    EXPECT_EQ(Top(), &world);
    canvas.SetSortingOrder(6);
    EXPECT_EQ(Top(), &inner);
    EXPECT_EQ(events.HitAt({50, 50}).camera, &worldCamera);

    auto& lowerCamera = SceneObject::Create().AddComponent<Camera>();
    lowerCamera.depth = -1;
    canvas.SetCamera(&lowerCamera);
    // Camera depth is compared first, so the canvas loses at depth -1 even though its order 6 is
    // above 5.
    EXPECT_EQ(Top(), &world);
}

}  // namespace
