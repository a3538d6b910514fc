/*
 * Runs the application offscreen, frame by frame, for measurements. BenchApp owns the application
 * and its scratch folder; BenchPlayer adds a book player, and BenchStore the store's scenes with a
 * local server. Work is started first and then pushed on by RunUntil, which runs frames until a
 * condition holds or the frames run out. BenchPlayer's callbacks set local flags for that
 * condition, so its methods wait for the outcome before they return.
 */
#include "bench_app.h"

#include <GLES3/gl3.h>
#include <stdlib.h>

#include <filesystem>

#include "app/configuration.h"
#include "app/identity.h"
#include "app/scenes/player_scene.h"
#include "app/scenes/register_scenes.h"
#include "engine/audio/audio_device.h"
#include "engine/core/random.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/platform/secret_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "measure.h"
#include "player/player.h"
#include "row.h"
#include "samples/server/content_server.h"
#include "store/book_store.h"

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the folder's name over the six X's in place, so the pattern must be a string
    // of our own.
    std::string pattern = std::filesystem::temp_directory_path() / "picturebook-bench-XXXXXX";
    Check(mkdtemp(pattern.data()) != nullptr, "no temporary folder");
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::filesystem::remove_all(path);
}

BenchApp::BenchApp(IntVec2 size, const std::string& streamingAssets) {
    application.emplace(WindowOptions{.title = "Bench", .size = size, .offscreen = true});
    PlatformFolders folders = DesktopPlatform::FoldersFor(Identity::COMMAND, home);
    folders.streamingAssets = streamingAssets;
    Services::Provide<Platform>(std::make_unique<DesktopPlatform>(
        DesktopOptions{folders, Identity::IDENTIFIER, Identity::VERSION, true}, std::make_shared<MemorySecrets>()));
    Services::Provide(std::make_unique<AudioDevice>(AudioDevice::Output::Silent));
    // A fixed seed gives the application's random choices the same start in each run.
    Random::Seed(1);
}

BenchApp::~BenchApp() {
    // The application goes first, while the scratch folder that holds its data still exists.
    application.reset();
}

double BenchApp::Frame(float seconds) {
    const double start = Measure::Now();
    application->RunFrame(seconds);
    FinishDrawing();
    return Measure::Now() - start;
}

void BenchApp::SettledFrame() {
    Service<FrameEvents>().onSettle();
    Frame();
}

void BenchApp::RunUntil(const std::function<bool()>& done, const std::string& what, int frames) {
    // A condition that holds already costs no frame, and one met by the last frame still passes,
    // as Check asks again. So `done` may be called once more than `frames` and should change
    // nothing.
    for (int left = frames; left > 0 && !done(); --left) SettledFrame();
    Check(done(), what);
}

BenchPlayer::BenchPlayer(IntVec2 size) : BenchApp(size) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    player = &BuildPlayer(root);
    root.SetActive(true);
}

void BenchPlayer::Open(const std::string& folder) {
    bool done = false, failed = false;
    Tracked listener;
    // A failure sets `done` too, so that the loop ends at once instead of running out its 3600
    // frames.
    player->Load("book", folder, Bind(&listener, [&] { done = true; }),
                 Bind(&listener, [&](BookPlayer::Player::Error) { done = failed = true; }));
    RunUntil([&] { return done; }, "the book at " + folder + " did not open");
    Check(!failed, "the book at " + folder + " failed to open");
}

void BenchPlayer::TurnTo(int page) {
    bool done = false;
    Tracked listener;
    player->SwitchToPage(page, Bind(&listener, [&] { done = true; }));
    RunUntil([&] { return done; }, "the page did not change");
    Check(player->GetCurrentPageIndex() == page, "the page changed to another");
}

void BenchPlayer::Settle() {
    RunUntil([&] { return !player->loading; }, "a scene change did not end");
}

BenchStore::BenchStore(const std::string& siteFolder, const std::string& storeId, const std::string& streamingAssets)
    : BenchApp({1280, 720}, streamingAssets), server(std::make_unique<SampleServer::ContentServer>(siteFolder)) {
    Configuration& configuration = Service<Configuration>();
    configuration.contentUrl = server->Url();
    configuration.storeId = storeId;
    configuration.streamingAssets = streamingAssets;
    RegisterScenes(Service<Scenes>());
}

// The server goes after the application, whose requests it may still be answering.
BenchStore::~BenchStore() {
    // Members go before the base class's destructor runs, so leaving this to BenchApp would take
    // the server away first.
    application.reset();
}

void BenchStore::Load(const std::string& scene) {
    Check(Service<Scenes>().Load(scene), "no scene " + scene);
}

bool BenchStore::Usable() {
    const Ref<BookStore::BookStore> hub = BookStore::BookStore::Instance();
    return hub && hub->data && !hub->isLoadingScreenVisible();
}

void FinishDrawing() {
    glFinish();
}
