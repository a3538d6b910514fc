/*
 * Records the hooks of components as text and checks their order, what a hook may do to the tree,
 * poses, scene loading and fixed steps. Each Probe appends "name.hook " to the fixture's trace and
 * then runs the action set for that hook, if there is one. Trace() returns the text and empties
 * it, so an expectation covers only what happened since the previous call.
 */
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace {

/// Writes each hook into a shared trace, and then lets the test act from inside it.
class Probe : public Component {
public:
    explicit Probe(std::string& trace) : trace(trace) {}
    std::map<std::string, std::function<void()>> inside;

private:
    void Note(const std::string& hook) {
        // Noted before the action runs, because the action may destroy this very object.
        trace += Object().Name() + "." + hook + " ";
        if (inside.contains(hook)) inside[hook]();
    }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& trace;
};

class SceneTest : public EngineTest {
protected:
    // Probes still write their last hooks when the engine shuts down. The base class would end it
    // only after `trace` is gone, so it is ended here.
    ~SceneTest() override { application.reset(); }

    Probe& Add(SceneObject& parent, const char* name) { return parent.AddChild(name).AddComponent<Probe>(trace); }
    std::string Trace() { return std::exchange(trace, {}); }

    std::string trace;
    SceneObject& root = SceneObject::Create();
};

TEST_F(SceneTest, HooksRunParentsFirstAndOnlyOnceEverythingIsWired) {
    // Hooks wait until the callback returns, so the trace is still empty inside it although both
    // children exist by then.
    SceneObject& tree = root.BuildChild("", [&](SceneObject& object) {
        Add(Add(object, "a").Object(), "b");
        EXPECT_EQ(trace, "");
    });
    EXPECT_EQ(Trace(), "a.wake a.enable b.wake b.enable ");
    Step();
    EXPECT_EQ(Trace(), "a.start b.start a.update b.update a.late b.late ");
    tree.SetActive(false);
    Step();
    tree.SetActive(true);
    Step();
    // The step while inactive leaves nothing in the trace, and switching back on repeats neither
    // wake nor start.
    EXPECT_EQ(Trace(), "a.disable b.disable a.enable b.enable a.update b.update a.late b.late ");
    tree.Destroy();
    EXPECT_EQ(Trace(), "a.disable b.disable a.destroy b.destroy ");
}

TEST_F(SceneTest, AnyHookMayDestroyItsObjectItsParentOrASibling) {
    for (const char* hook : {"wake", "enable", "start", "update", "late", "disable", "destroy"}) {
        for (const char* victim : {"self", "parent", "before", "after"}) {
            SCOPED_TRACE(std::string(hook) + " destroys " + victim);
            const int objects = SceneObject::LiveCount();
            Ref<SceneObject> target;
            const Ref<SceneObject> parent = root.BuildChild("parent", [&](SceneObject& object) {
                Add(object, "before");
                Add(object, "self").inside[hook] = [&] {
                    // The action may run again after the target is gone, and by then the Ref is
                    // empty.
                    if (target) target->Destroy();
                };
                Add(object, "after");
                // Set inside the callback, before any hook has run, so that even "wake" already
                // has its victim.
                target = root.Find(victim);
            });
            Step(2);
            if (parent) parent->Destroy();
            const std::string seen = Trace();
            for (const std::string name : {"before", "self", "after"}) {
                // An object is destroyed if and only if it woke: either both searches fail or
                // neither does.
                EXPECT_EQ(seen.find(name + ".wake") == seen.npos, seen.find(name + ".destroy") == seen.npos) << seen;
                // The first destroy is also the last entry of that name, so it comes once and no
                // hook follows it. For an object removed before it woke, both sides are npos,
                // which means it had no hooks at all.
                EXPECT_EQ(seen.find(name + ".destroy"), seen.rfind(name + ".")) << seen;
            }
            EXPECT_FALSE(target);
            EXPECT_EQ(SceneObject::LiveCount(), objects);
        }
    }
}

TEST_F(SceneTest, AThrowingHookEndsThatCallOnly) {
    Add(root, "a").inside["update"] = [] { throw std::runtime_error("oops"); };
    Add(root, "b");
    Step();
    // a's late update still runs after its update threw, and b misses nothing.
    EXPECT_THAT(trace, testing::EndsWith("a.update b.update a.late b.late "));
    EXPECT_EQ(Logged("oops"), 1);
}

TEST_F(SceneTest, PosesFollowTheParentAndSurviveReparenting) {
    SceneObject& child = root.AddChild().AddChild();
    SceneObject& parent = *child.Parent();
    child.SetLocalPosition({1, 0, 0});
    EXPECT_THAT(child.Position(), Near(Vec3(1, 0, 0)));
    parent.SetWorldPose({{0, 5, 0}, FromEuler({0, 0, 90}), Vec3(2)});
    // The local (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by
    // 5, giving (0, 7, 0).
    EXPECT_THAT(child.Position(), Near(Vec3(0, 7, 0)));
    EXPECT_THAT(child.InverseTransformPoint({0, 9, 0}), Near(Vec3(1, 0, 0)));
    // A parent can't go below its own child, as that would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);

    child.SetParent(root, SceneObject::Keep::WorldPose);
    EXPECT_THAT(child.LocalPosition(), Near(Vec3(0, 7, 0)));
    EXPECT_THAT(child.LocalScale(), Near(Vec3(2)));
    child.SetAsFirstSibling();
    EXPECT_EQ(parent.SiblingIndex(), 1);
}

TEST_F(SceneTest, ASingleLoadReplacesAllButThePersistentObjects) {
    Scenes& scenes = Service<Scenes>();
    for (const char* name : {"one", "extra", "two"}) {
        scenes.Register(name, [this](SceneObject& scene) { scene.AddComponent<Probe>(trace); });
    }
    const Ref<SceneObject> survivor = scenes.Persistent().AddChild();
    scenes.Load("one");
    scenes.Load("extra", Scenes::Mode::Additive);
    EXPECT_FALSE(scenes.Load("nowhere"));
    // The asynchronous load waits for the next step, so "one" is still active below. Neither the
    // additive load nor the failed one has changed that.
    const Scenes::Loading loading = scenes.LoadAsync("two");
    EXPECT_FALSE(loading.IsDone());
    EXPECT_EQ(scenes.Active().Name(), "one");
    Trace();
    Step();
    EXPECT_TRUE(loading.IsDone());
    // The old scenes are gone, in the order they were loaded, before the new one wakes.
    EXPECT_THAT(trace, testing::StartsWith("one.disable one.destroy extra.disable extra.destroy two.wake"));
    EXPECT_TRUE(survivor);
    EXPECT_EQ(Logged("Scene not found: nowhere"), 1);
}

TEST_F(SceneTest, FixedStepsCatchUpWithCappedTime) {
    int steps = 0;
    Service<FrameEvents>().onOverlaps.Add(Unowned([&steps] { ++steps; }));
    StepBy(5s);
    // The long frame is capped to 16 fixed steps, while the unscaled delta still reports the full
    // 5 seconds.
    EXPECT_EQ(steps, 16);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 5);
}

}  // namespace
