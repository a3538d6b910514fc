/*
 * Builds projects from tables in memory, without book files or a player, and checks the resulting
 * tree of scenes, nodes, meshes and actions and the links between them. Small helpers make the
 * records, Build hangs the project under a new root, and the tests then find elements by id and
 * act on them. Unknown kinds are logged and left out, while malformed records throw DataError. The
 * store binding at the end is tested alone, without a project.
 */
#include "foundation/values/data_error.h"
#include "player/actions/group_action.h"
#include "player/components/mesh_component.h"
#include "player/store_binding.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/engine_test.h"

namespace {

using namespace BookPlayer;

// The optional keys are set only when a list is given, so a plain action has no such key at all,
// not an empty list.
Table Action(const char* type, int id, List relations = nullptr, List children = nullptr) {
    Table record{{"type", type}, {"id", id}};
    if (relations) record.Set("relations", relations);
    if (children) record.Set("actions", children);
    return record;
}

// The record names only its target; its source is the action whose relations list holds it.
Table Relation(int target, const char* in, const char* out) {
    return {{"action", target}, {"in", in}, {"out", out}};
}

Table Quad(int id, float opacity = 1) {
    return {{"id", id},
            {"components", Table{{"mesh", Table{{"width", 2.0f}, {"height", 1.0f}, {"opacity", opacity}}}}}};
}

class BookTreeTest : public EngineTest {
protected:
    /// Builds a project from `scenes` under a bare root element.
    Project& Build(List scenes) {
        // The project lives in the scene tree below this root, so the returned reference stays
        // good after the call.
        BaseBehaviour& root = SceneObject::Create("Root").AddComponent<BaseBehaviour>();
        return root.CreateChild<Project>(Table{{"uuid", "book"}, {"scenes", scenes}});
    }
};

TEST_F(BookTreeTest, BuildsScenesPagesAndReferences) {
    Project& project =
        Build({Table{{"id", 1}, {"type", "mainmenu"}},
               Table{{"id", 2}, {"name", "Page 1"}, {"type", "scene2d"}, {"nodes", List{Quad(10)}}},
               Table{{"id", 3}, {"type", "hud"}}, Table{{"id", 4}, {"type", "popup"}, {"popup", "custom"}},
               Table{{"id", 5}, {"type", "read_page"}, {"locales", List{"de"}}}});
    ASSERT_EQ(project.scenes.size(), 5u);
    EXPECT_EQ(project.mainMenuScene.Get(), project.scenes[0].Get());
    EXPECT_EQ(project.hudScene.Get(), project.scenes[2].Get());
    // All five records are kept as scenes in their given order, but only the scene2d one counts as
    // a page here.
    ASSERT_EQ(project.pages.size(), 1u);
    EXPECT_EQ(project.pages[0]->Object().Name(), "Page 1 (Scene2D)");
    EXPECT_FALSE(project.pages[0]->Object().ActiveSelf());
    EXPECT_TRUE(project.scenes[3]->popup);
    Node* node = project.FindNode(10);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->scene.Get(), project.scenes[1].Get());
    EXPECT_TRUE(node->meshComponent);
    // FindElement finds scenes by id too, not just nodes.
    EXPECT_EQ(project.FindElement(2), project.scenes[1].Get());
}

TEST_F(BookTreeTest, UnknownKindsAreLoggedAndSkipped) {
    const Table components{{"sparkle", Table::New()}, {"mesh", Table{{"width", 1.0f}}}};
    Project& project =
        Build({Table{{"type", "scene2d"},
                     {"nodes", List{Table{{"id", 7}, {"components", components}}}},
                     {"actions", List{Action("Group", 1, nullptr, {Action("Group", 2), Action("timer", 3)}),
                                      Action("Unknown", 4), Action("Group", 5)}}}});
    EXPECT_EQ(Logged("Unknown component: sparkle"), 1);
    // One for "timer", which sits inside a group, and one for "Unknown" at the top level.
    EXPECT_EQ(Logged("Action not found: "), 2);
    EXPECT_EQ(project.FindNode(7)->components.size(), 1u);
    const Scene& scene = *project.scenes[0];
    ASSERT_EQ(scene.actions.size(), 2u);
    // `actions` holds just the top level, here 1 and 5. `allSceneActions` is the flat list with
    // each parent ahead of its children, here 1, 2 and 5; the skipped 3 and 4 leave no gap.
    ASSERT_EQ(scene.allSceneActions.size(), 3u);
    EXPECT_EQ(scene.allSceneActions[1]->id, 2);
    EXPECT_EQ(scene.allSceneActions[1]->parent.Get(), scene.allSceneActions[0].get());
    EXPECT_EQ(scene.actions[1]->id, 5);
}

TEST_F(BookTreeTest, RelationsFireInOrderAndACycleIsCutOff) {
    Project& project = Build(
        {Table{{"type", "scene2d"},
               {"actions", List{Action("Group", 1, {Relation(2, "Start", "Start"), Relation(3, "Start", "Start")}),
                                Action("Group", 2), Action("Group", 3, {Relation(4, "On", "Start")}),
                                Action("Group", 4, {Relation(3, "Start", "Start")})}}}});
    std::vector<int> order;
    for (const auto& action : project.scenes[0]->allSceneActions) {
        action->onComplete.Add(Unowned([&order](int id) { order.push_back(id); }));
    }
    project.FindAction(2)->Complete();
    EXPECT_EQ(order, std::vector<int>{2});
    // Starting 1 starts 3, and then 3 and 4 set each other off without end until the chain is cut,
    // with one log entry. None of this completes an action, so `order` gains nothing until 2 is
    // completed again.
    project.FindAction(1)->Start();
    EXPECT_EQ(Logged("fire without end"), 1);
    // The chain is over, so the next one fires as usual.
    project.FindAction(2)->Complete();
    EXPECT_EQ(order, (std::vector<int>{2, 2}));
}

TEST_F(BookTreeTest, MalformedBooksThrowDataErrorsThatSayWhere) {
    // A missing list of scenes is an error, not an empty book.
    EXPECT_THROW(Build(nullptr), DataError);
    Table deep = Quad(1);
    // Each turn wraps the table in one more level of nodes, so the innermost one ends up deeper
    // than MAX_DEPTH allows.
    for (int i = 0; i < BaseBehaviour::MAX_DEPTH + 2; ++i) deep = Table{{"nodes", List{deep}}};
    EXPECT_THROW(Build({Table{{"type", "scene2d"}, {"nodes", List{deep}}}}), DataError);
    // Three vertices allow the indices 0 to 2, so 7 points past the end.
    const Table badMesh{{"vertices", Vec3Array{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, {"indices", List{IntArray{0, 1, 7}}}};
    try {
        Build({Table{{"type", "scene2d"},
                     {"nodes", List{Table{{"name", "owl"}, {"components", Table{{"mesh", badMesh}}}}}}}});
        FAIL();
    } catch (const DataError& error) {
        // The message has to carry the name of the node whose mesh failed, so that the record can
        // be found in a large book.
        EXPECT_THAT(error.what(), testing::HasSubstr("owl"));
    }
    EXPECT_THROW(Build({Table{{"type", "scene2d"}, {"actions", List{Table{{"type", "Group"}, {"id", "one"}}}}}}),
                 DataError);
}

TEST_F(BookTreeTest, NodesCombineOpacityAndVisibilityDownTheTree) {
    Table parent = Quad(1);
    parent.Set("nodes", List{Quad(2, 0.5f)});
    Project& project = Build({Table{{"type", "scene2d"}, {"nodes", List{parent}}}});
    Scene& scene = *project.scenes[0];
    scene.PreparePlaying();
    Node& top = *project.FindNode(1);
    Node& child = *project.FindNode(2);
    top.SetOpacity(0.5f);
    // The parent's 0.5 times the child's 0.5 is 0.25, and 0.25 * 255 = 63.75, which is cut to 63
    // and not rounded to 64.
    EXPECT_EQ(child.meshComponent->MeshColor().a, 63);
    top.SetOpacity(1.7f);
    // Opacity above 1 is clamped when it is set, so the stored value is already in range.
    EXPECT_EQ(top.opacity, 1);
    top.SetVisible(false);
    // Only the parent was hidden; the child's mesh takes that from the hierarchy.
    EXPECT_FALSE(child.meshComponent->VisibleInHierarchy());
    // The quad is centred on its node, so with width 2 and height 1 its first corner lies at minus
    // half of each.
    EXPECT_EQ(child.meshComponent->GetMesh()->Vertices()[0].position, Vec3(-1, -0.5f, 0));
}

TEST_F(BookTreeTest, TheStoreSeamWorksWithoutAHost) {
    PlayerStoreBinding& binding = SceneObject::Create().AddComponent<PlayerStoreBinding>();
    int completions = 0;
    // No listener is attached yet, so the binding runs the callbacks itself and a caller that
    // waits for one still goes on.
    binding.Rate(Unowned([&] { ++completions; }));
    binding.OpenSocialPage("https://example.org", Unowned([&] { ++completions; }));
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(binding.IsRated());
    std::vector<std::string> links;
    binding.onOpenUrl.Add(Unowned([&](const std::string& url) { links.push_back(url); }));
    binding.onRate.Add(Unowned([&](Callback<>) { links.push_back("rated"); }));
    for (const char* url : {"rate://us", "RATE://US", "rate://us/"}) binding.OpenURL(url);
    EXPECT_EQ(links, (std::vector<std::string>{"rated", "RATE://US", "rate://us/"}));
}

}  // namespace
