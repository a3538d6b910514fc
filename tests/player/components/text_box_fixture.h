#pragma once

#include "engine/render/camera.h"
#include "player/components/camera_component.h"
#include "player/player.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/engine_test.h"

/// A player with a one-page book: an orthographic camera over a dark blue page, and the nodes a test adds. The page is
/// shown as the current scene, so its camera draws and takes touches.
class PageFixture : public EngineTest {
protected:
    static constexpr Color32 PAGE_COLOR{20, 30, 120, 255};
    static constexpr int PAGE_ID = 1, CAMERA_ID = 2;

    PageFixture() : EngineTest({640, 480}) {}

    static Table NodeOf(int id, std::string_view kind, Table record, Vec3 position = {}) {
        return Table{{"id", id}, {"position", position}, {"components", Table{{std::string(kind), record}}}};
    }

    /// Builds and shows the page with `nodes` besides its camera; more scenes may follow it.
    BookPlayer::Scene& Open(List nodes, List moreScenes = List::New()) {
        List all{NodeOf(CAMERA_ID, "camera", Table{{"background", PAGE_COLOR}}, {0, 0, -10})};
        for (const Value& node : nodes) all.Add(node);
        List scenes{Table{{"id", PAGE_ID}, {"type", "scene2d"}, {"nodes", all}}};
        for (const Value& scene : moreScenes) scenes.Add(scene);
        project = &player.CreateChild<BookPlayer::Project>(Table{{"uuid", "book"}, {"scenes", scenes}});
        player.project = project;
        Show(*project->scenes[0]);
        return *project->scenes[0];
    }

    void Show(BookPlayer::Scene& scene) {
        scene.PreparePlaying();
        scene.Object().SetActive(true);
        player.SetCurrentScene(&scene);
        Step();
    }

    BookPlayer::Node& NodeWith(int id) { return *project->FindNode(id); }

    /// The screen pixel of a point of the page's world.
    Vec2 ScreenOf(Vec3 world) {
        const Camera& camera = *project->scenes[0]->sceneCamera->renderCamera;
        return Vec2(camera.WorldToScreenPoint(world));
    }

    BookPlayer::Player& player = SceneObject::Create("Player").AddComponent<BookPlayer::Player>();
    Ref<BookPlayer::Project> project;
};
