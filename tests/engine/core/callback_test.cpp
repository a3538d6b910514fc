/*
 * Checks callbacks bound to an owner, events that call a list of them, and two small maths
 * helpers. Bind ties a callback to a Tracked object and makes it harmless once that object is
 * gone, while Unowned has no such tie. Events must cope with listeners that change the list, or
 * destroy the event, during a call.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/event.h"
#include "support/log_capture.h"
#include "support/matchers.h"

namespace {

struct Counter : Tracked {
    int total = 0;
    void Add(int amount) { total += amount; }
    void Double() { total *= 2; }
};

TEST(CallbackTest, HandlesAndCallbacksEndWithTheirOwner) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = counter.get();
    const Callback<int> add = Bind(ref, &Counter::Add);
    const Function<int()> read = Bind(ref, [ref] { return ref->total; });
    add(3);
    EXPECT_EQ(read(), 3);

    counter.reset();
    // With the owner gone a call does nothing, and one that returns a value gives the default,
    // here 0. Using the Ref itself throws instead.
    add(4);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(add);
    EXPECT_EQ(read(), 0);
    EXPECT_THROW(ref->Double(), std::logic_error);
}

TEST(CallbackTest, MayDropItselfOrThrow) {
    LogCapture log;
    Callback<> once;
    once = Unowned([&once, text = std::string(100, 'x')] {
        // Clearing the callback while it runs must not destroy the captured text, which the next
        // line still reads. The exception is logged rather than passed to the caller, and the
        // second call finds nothing to run.
        once = nullptr;
        throw std::runtime_error(text);
    });
    once();
    once();
    EXPECT_EQ(log.Count("xxx"), 1);
}

TEST(EventTest, ListenersRunInOrderAndAreRemovedByMethod) {
    Counter counter, other;
    Event<int> event;
    event.Add(Bind(&counter, &Counter::Add));
    event.Add(Bind(&counter, &Counter::Double));
    event.Add(Bind(&other, &Counter::Add));
    event(5);
    event.Remove(Bind(&counter, &Counter::Add));
    event(1);
    // 5 is added and doubled to 10; with Add removed, the second call only doubles it to 20. The
    // same method bound to other stays, giving 5 + 1.
    EXPECT_EQ(counter.total, 20);
    EXPECT_EQ(other.total, 6);
}

TEST(EventTest, AListenerMayAddRemoveAndDestroy) {
    Counter removed, added;
    auto event = std::make_unique<Event<int>>();
    event->Add(Unowned([&](int amount) {
        event->RemoveOwnedBy(&removed);
        event->Add(Bind(&added, &Counter::Add));
        if (amount < 0) event.reset();
    }));
    event->Add(Bind(&removed, &Counter::Add));
    (*event)(1);
    (*event)(10);
    (*event)(-1);
    EXPECT_EQ(removed.total, 0);
    // A listener added during a call first runs in the next one. So the call with 1 adds nothing,
    // the call with 10 reaches the one copy added before it, and the call with -1 destroys the
    // event before any copy runs.
    EXPECT_EQ(added.total, 10);
}

TEST(MathsTest, EulerAnglesTurnAboutZThenXThenYAndComeBack) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Vec3(0, 0, 1), Near(Vec3(1, 0, 0)));
    // About z the x axis becomes y, about x that becomes z, and about y that becomes x again;
    // another order would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Vec3(1, 0, 0), Near(Vec3(1, 0, 0)));
    // At 90 and 270 about x the other two turns share an axis, so many answers fit; the one with z
    // = 0 is expected.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(300, 5, 359), Vec3(90, 40, 0), Vec3(270, 40, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), Near(angles, 0.05f));
    }
}

// Fractions are cut towards zero, NaN gives 0, and values out of range stop at the nearest limit
// instead of being undefined as in a plain cast.
TEST(MathsTest, AnyNumberConvertsToAnInteger) {
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(-INFINITY), std::numeric_limits<int>::min());
}

}  // namespace
