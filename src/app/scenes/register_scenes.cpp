/*
 * Ties each scene name to the function that builds it; `Run` calls this before it loads the scene
 * named on the command line.
 */
#include "app/scenes/register_scenes.h"

#include "app/scenes/player_test_scene.h"
#include "app/scenes/store/store_scenes.h"
#include "engine/scene/scenes.h"

void RegisterScenes(Scenes& scenes) {
    scenes.Register("startup", StoreScenes::BuildStartUp);
    scenes.Register("BookStore_XJ_ZU", StoreScenes::BuildEditionStore);
    scenes.Register("store", StoreScenes::BuildStore);
    scenes.Register("player-test", BuildPlayerTestScene);
    scenes.Register("webp-test", BuildWebPTestScene);
}
