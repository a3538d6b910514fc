/*
 * Puts a book together by hand and sets the references between player, project, scenes and nodes.
 * The constructor joins player and project; scenes then hang below the project, and nodes below a
 * scene or another node. A scene stays inactive while it is wired up and given its camera, so all
 * of this is in place when it is switched on.
 */
#include "player/support/book_view.h"

#include "engine/render/material.h"

using namespace BookPlayer;

BookViewTest::BookViewTest(IntVec2 windowSize)
    : EngineTest(windowSize),
      player(SceneObject::Create("Player").AddComponent<Player>()),
      project(player.Object().AddChild("Project").AddComponent<Project>()),
      orientation(*player.screenOrientationManager) {
    project.player = player;
    project.project = project;
    player.project = project;
}

namespace {

/// Where books put their camera nodes: in front of the page, so that the near plane lies before its drawables.
constexpr Vec3 CAMERA_POSITION{0, 0, -10};

}  // namespace

Scene& BookViewTest::AddScene(Kind kind, Table camera, bool fullscreen) {
    SceneObject& object = project.Object().AddChild(Scene::TypeName(kind));
    // As in a loaded book, the scene wakes once it is built, when its components know their node.
    object.SetActive(false);
    Scene& scene = object.AddComponent<Scene>();
    scene.type = kind;
    scene.fullscreen = fullscreen;
    // Ids start at 1 and follow the order of creation: with two scenes listed, the next gets 3.
    // The id is taken before the scene joins the list.
    scene.id = static_cast<int>(project.scenes.size()) + 1;
    scene.player = player;
    scene.project = project;
    scene.scene = scene;
    project.scenes.emplace_back(scene);
    if (kind == Kind::HUD) project.hudScene = scene;
    if (kind == Kind::HUDPopup) project.hudPopupScene = scene;
    if (kind == Kind::HUDFullScreenPopup) project.hudFullScreenPopupScene = scene;
    if (camera) AddCamera(scene, camera);
    object.SetActive(true);
    return scene;
}

void BookViewTest::AddCamera(Scene& scene, const Table& camera) {
    Node& holder = AddNode(scene, CAMERA_POSITION);
    auto& component = holder.Object().AddComponent<Components::CameraComponent>();
    component.node = holder;
    component.data = camera;
    component.Initialize();
    holder.cameraComponent = component;
    scene.sceneCamera = component;
    component.Reset();
}

Node& BookViewTest::AddNode(Scene& scene, Vec3 position, Node* parent) {
    // Without a parent the scene itself is the owner, so both cases share the code that attaches
    // and lists the node.
    BaseBehaviour& owner = parent ? static_cast<BaseBehaviour&>(*parent) : scene;
    Node& node = owner.Object().AddChild("node").AddComponent<Node>();
    node.Object().SetLocalPosition(position);
    node.player = player;
    node.project = project;
    node.scene = scene;
    node.parent = owner;
    // The record repeats the position given to the object, so the two agree.
    node.data = Table{{"position", position}};
    owner.children.emplace_back(node);
    return node;
}
