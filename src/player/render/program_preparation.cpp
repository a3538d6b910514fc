/*
 * Asks the canvases' default material for its program first, whatever the root holds, and then the
 * materials of the meshes and of the interface graphics below it; empty material slots and
 * graphics without a material are passed over.
 */
#include "player/render/program_preparation.h"

#include "engine/core/services.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/graphics/graphic.h"

namespace BookPlayer {

void PreparePrograms(const SceneObject& root) {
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

}  // namespace BookPlayer
