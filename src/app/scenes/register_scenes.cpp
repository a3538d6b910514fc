#include "app/scenes/register_scenes.h"

#include "engine/scene/scenes.h"

void RegisterScenes(Scenes& scenes) {
    scenes.Register("startup", [](SceneObject&) {});
}
