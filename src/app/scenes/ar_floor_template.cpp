#include "app/scenes/ar_floor_template.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace {

/// The side of the floor, in the units of the page's objects.
constexpr float FLOOR_SIDE = 20;

}  // namespace

Component& BuildArFloor(SceneObject& object) {
    SceneObject& floor = object.AddChild("Floor");
    // The square faces up once turned to lie on the ground.
    floor.SetLocalEuler({90, 0, 0});
    auto& renderer = floor.AddComponent<MeshRenderer>();
    renderer.SetMesh(Mesh::Quad({-FLOOR_SIDE / 2, -FLOOR_SIDE / 2, FLOOR_SIDE, FLOOR_SIDE}));
    return renderer;
}
