/*
 * Pays for first draws ahead of time, by walking the components under a root or a project's
 * scenes. The functions differ in what they ask for: a material's program, a trial draw through
 * `RenderSystem`, or a spare texture from the device. None of them keeps state here, so they
 * depend on the materials and pictures in place when they are called.
 */
#include "player/render/draw_preparation.h"

#include "engine/core/services.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/graphics/graphic.h"
#include "player/components/camera_component.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer {

namespace {

/// Where the cost of a new texture begins to show in a frame: about a millisecond for each 256 x 1024.
constexpr int LARGE_TEXELS = 1 << 20;

}  // namespace

void PreparePrograms(const SceneObject& root) {
    // Asked for apart from the walk, so its program is requested even when `root` holds no
    // graphic.
    Service<Ui::Canvases>().DefaultMaterial()->GetProgram();
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) {
        for (const MaterialPtr& material : renderer->Materials()) {
            if (material) material->GetProgram();
        }
    }
    for (const Ui::Graphic* graphic : root.GetComponentsInChildren<Ui::Graphic>(true)) {
        if (graphic->GetMaterial()) graphic->GetMaterial()->GetProgram();
    }
}

void RehearseScenes(const Project& project) {
    std::vector<Renderer*> meshes;
    for (const Ref<Scene>& scene : project.scenes) {
        // A scene that is null or has no camera is passed over, as there is no view to rehearse
        // its meshes through.
        const Camera* camera = scene && scene->sceneCamera ? scene->sceneCamera->renderCamera.Get() : nullptr;
        if (!camera) continue;
        const auto renderers = scene->Object().GetComponentsInChildren<MeshRenderer>(true);
        meshes.assign(renderers.begin(), renderers.end());
        Service<RenderSystem>().Rehearse(*camera, meshes);
    }
}

void RehearseDraw(const Material& material) {
    const Piece look{.material = &material};
    Service<RenderSystem>().Rehearse(std::span(&look, 1));
}

void ReserveSpareTextures(const SceneObject& root) {
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) {
        for (const MaterialPtr& material : renderer->Materials()) {
            const Texture* texture = material ? material->GetTexture(MAIN_TEXTURE).get() : nullptr;
            // 1024 x 1024 is 1,048,576 texels and just qualifies; 512 x 1024 is half that and does
            // not.
            if (texture && texture->Width() * texture->Height() >= LARGE_TEXELS) texture->ReserveSpare();
        }
    }
}

}  // namespace BookPlayer
