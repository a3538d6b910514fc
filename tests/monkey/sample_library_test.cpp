/*
 * Starts the application on the sample library and tells when its store has come to rest. Every
 * start, the first as well as a restart, goes through the same configuration before a scene is
 * loaded, and the scene last opened is remembered so that a restart returns to it.
 */
#include "sample_library_test.h"

#include "app/configuration.h"
#include "app/scenes/register_scenes.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events/event_system.h"
#include "player/player.h"
#include "store/screens/popups/base_popup.h"

std::string SampleLibraryTest::Library() {
    return SAMPLE_LIBRARY;
}

SampleLibraryTest::SampleLibraryTest() : EngineTest(WINDOW) {
    device.folders.streamingAssets = Library() + "/streaming";
    Configure();
}

void SampleLibraryTest::Configure() {
    Service<Configuration>().contentUrl = server.Url();
    Service<Configuration>().storeId = "sample";
    RegisterScenes(Service<Scenes>());
}

void SampleLibraryTest::Open(const std::string& storeScene) {
    scene = storeScene;
    Service<Scenes>().Load(scene);
    Step();
    ASSERT_TRUE(RunUntil([] { return Hub() && Hub()->data && !Hub()->isLoadingScreenVisible(); }))
        << "the store " << scene << " did not start";
}

void SampleLibraryTest::StartAgain() {
    // Takes the window's present size rather than WINDOW, so a window resized during the run keeps
    // its size.
    Restart(Service<Window>().Size());
    Configure();
    Open(scene);
}

bool SampleLibraryTest::Settled() {
    const Ref<BookStore::BookStore> hub = Hub();
    const BookPlayer::Player* player = BookPlayer::Player::Instance();
    // A player holds the store back only while it exists and is loading.
    return hub && hub->data && !hub->loading && !hub->isLoadingScreenVisible() && !(player && player->loading) &&
           Service<Ui::EventSystem>().Enabled();
}

bool SampleLibraryTest::OnShelf() {
    return Settled() && !Hub()->currentBook && BookStore::BasePopup::ShowingPopups().empty();
}
