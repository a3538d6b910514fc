#pragma once

#include "engine/render/mesh_renderer.h"
#include "player/components/camera_component.h"
#include "player/player.h"
#include "player/render/render_order_manager.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/engine_test.h"

/// A player with a project whose scenes and nodes a test puts together by hand, with the managers that drawing,
/// cameras and touches need.
class BookViewTest : public EngineTest {
public:
    using Kind = BookPlayer::Scene::Type;

    explicit BookViewTest(IntVec2 windowSize = {320, 240});

    /// An active scene of that kind under the project, with a camera node when `camera` holds its record.
    BookPlayer::Scene& AddScene(Kind kind, Table camera = Table::New(), bool fullscreen = false);
    /// A node of `scene`, or under `parent`, at that position.
    BookPlayer::Node& AddNode(BookPlayer::Scene& scene, Vec3 position = {}, BookPlayer::Node* parent = nullptr);

    BookPlayer::Player& player;
    BookPlayer::Project& project;
    BookPlayer::ScreenOrientationManager& orientation;

private:
    void AddCamera(BookPlayer::Scene& scene, const Table& camera);
};
