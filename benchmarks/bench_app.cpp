#include "bench_app.h"

#include <GLES3/gl3.h>
#include <stdlib.h>

#include <filesystem>

#include "app/scenes/player_scene.h"
#include "engine/audio/audio_device.h"
#include "engine/core/random.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/platform/secret_store.h"
#include "engine/scene/scene_object.h"
#include "measure.h"
#include "player/player.h"
#include "row.h"

ScratchFolder::ScratchFolder() {
    char pattern[] = "/tmp/picturebook-bench-XXXXXX";
    Check(mkdtemp(pattern) != nullptr, "no temporary folder");
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::filesystem::remove_all(path);
}

BenchApp::BenchApp(IntVec2 size) {
    application.emplace(WindowOptions{.title = "Bench", .size = size, .offscreen = true});
    const PlatformFolders folders = DesktopPlatform::FoldersFor("picturebook", home);
    Services::Provide<Platform>(std::make_unique<DesktopPlatform>(
        DesktopOptions{folders, "com.example.picturebook", "1.0", true}, std::make_shared<MemorySecrets>()));
    Services::Provide(std::make_unique<AudioDevice>(AudioDevice::Output::Silent));
    Random::Seed(1);
}

BenchApp::~BenchApp() {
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

void FinishDrawing() {
    glFinish();
}
