#include "app/scenes/register_scenes.h"

#include "app/scenes/player_test_scene.h"
#include "engine/scene/scenes.h"

void RegisterScenes(Scenes& scenes) {
    scenes.Register("startup", [](SceneObject&) {});
    scenes.Register("player-test", BuildPlayerTestScene);
    scenes.Register("webp-test", BuildWebPTestScene);
}
