/*
 * Drives the player through a book for the journey tests: it writes the book, loads the test scene
 * on it, then taps, waits and samples the screen. OpenTestScene has to come first, since it sets
 * the player pointer that the waiting, lookup and tapping helpers read. Waits are bounded by
 * PATIENCE or a frame count, so a stuck player cannot hang a test.
 */
#include "journeys/journey_test.h"

#include "app/command_line.h"
#include "app/scenes/register_scenes.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "player/actions/base_action.h"
#include "player/components/camera_component.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/pixels.h"
#include "support/ui.h"
#include "tween/tween.h"

using namespace BookPlayer;

namespace {

int Brightness(Color32 color) {
    return color.r + color.g + color.b;
}

}  // namespace

Census::Census()
    : objects(SceneObject::LiveCount()),
      textures(Texture::LiveCount()),
      tweens(Tween::Count()),
      sounds(AudioSource::LiveCount()) {}

void PrintTo(const Census& census, std::ostream* out) {
    *out << census.objects << " objects, " << census.textures << " textures, " << census.tweens << " tweens, "
         << census.sounds << " sound sources";
}

std::string JourneyTest::WriteBook() {
    const std::string path = folder.Path("journey");
    Journey::JourneyBook().Write(path);
    return path;
}

void JourneyTest::OpenTestScene(const std::string& bookFolder) {
    Service<CommandLine>().book = bookFolder;
    RegisterScenes(Service<Scenes>());
    // A failed ASSERT leaves only this function, with the player still null, so a caller that must
    // stop needs ASSERT_NO_FATAL_FAILURE around the call.
    ASSERT_TRUE(Service<Scenes>().Load("player-test"));
    Step();
    SceneObject* object = FindObject("Player");
    ASSERT_TRUE(object);
    player = object->GetComponent<Player>();
}

void JourneyTest::WaitForBook() {
    ASSERT_TRUE(RunUntil([this] { return player->Loaded() && !player->busy; }, PATIENCE));
}

Scene& JourneyTest::SceneById(int id) const {
    // The id must exist; an element that is no Scene throws std::bad_cast.
    return dynamic_cast<Scene&>(*player->project->FindElement(id));
}

int JourneyTest::Current() const {
    return player->GetCurrentScene() ? player->GetCurrentScene()->id : -1;
}

Color32 JourneyTest::Middle() const {
    return PixelAtFraction(0.5f, 0.5f);
}

void JourneyTest::TapNode(int id) {
    Node& node = *player->project->FindNode(id);
    const Camera& camera = *node.scene->sceneCamera->renderCamera;
    Tap(Vec2(camera.WorldToScreenPoint(node.Object().Position())));
}

void JourneyTest::StartAction(int id) {
    // An id the page lacks starts nothing and reports no failure.
    for (const auto& action : player->GetCurrentScene()->allSceneActions) {
        if (action->id == id) action->Start();
    }
}

void JourneyTest::Settle() {
    EXPECT_TRUE(RunUntil([this] { return !player->loading; }, PATIENCE)) << "a scene change did not end";
    Run(1s);
}

JourneyTest::Turn JourneyTest::TurnBy(int button, Color32 from, Color32 to) {
    Turn turn;
    TapNode(button);
    EXPECT_TRUE(player->loading) << "the tap started no change";
    for (int frame = 0; frame < 600 && player->loading; ++frame) {
        Step();
        // Both colours must pass 100 pixels in the same frame; once seen, the flag stays set.
        turn.bothShown = turn.bothShown || (CountPixels(from) > 100 && CountPixels(to) > 100);
        // Keeps the minimum of the channel sums: noon's sky gives 90 + 190 + 230 = 510, black
        // gives 0.
        turn.darkest = std::min(turn.darkest, Brightness(Middle()));
    }
    Run(1s);
    return turn;
}
