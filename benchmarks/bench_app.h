#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"

namespace BookPlayer {
class Player;
}
namespace SampleServer {
class ContentServer;
}

/// A folder of its own in the temporary folder, removed with everything in it when this goes.
struct ScratchFolder {
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string path;
};

/// The application as its program makes it, but offscreen, on a clock of our choosing, with its data in a folder of
/// its own that goes with it. The store's services and scenes are left to whoever needs them.
class BenchApp {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    /// `streamingAssets` is the folder of the books that ship with the application.
    explicit BenchApp(IntVec2 size = {1280, 720}, const std::string& streamingAssets = {});
    BenchApp(const BenchApp&) = delete;
    BenchApp& operator=(const BenchApp&) = delete;
    virtual ~BenchApp();

    /// Runs one frame, `seconds` after the last, and finishes its picture; returns the wall time that took.
    double Frame(float seconds = FRAME);
    /// Waits a bounded moment for background work, as a clock that runs ahead of real time must, then runs a frame.
    void SettledFrame();
    /// Runs settled frames until `done` holds; throws `WrongResult` naming `what` when it still does not after
    /// `frames`.
    void RunUntil(const std::function<bool()>& done, const std::string& what, int frames = 3600);

    ScratchFolder scratch;
    /// The application's data and cache.
    const std::string home = scratch.path;
    std::optional<Application> application;
};

/// The application's player, built as the program builds it, for books written into the home folder.
class BenchPlayer : public BenchApp {
public:
    explicit BenchPlayer(IntVec2 size = {1280, 720});

    /// Loads the book folder and runs frames until its start page shows; throws `WrongResult` when it fails.
    void Open(const std::string& folder);
    /// Starts a change to the page of that index and runs frames until it has ended.
    void TurnTo(int page);
    /// Runs frames until no scene change runs.
    void Settle();

    BookPlayer::Player* player = nullptr;
};

/// The application's store against a content server of ours on loopback that serves `siteFolder`, the whole program
/// as its main function makes it but for the window.
class BenchStore : public BenchApp {
public:
    BenchStore(const std::string& siteFolder, const std::string& storeId, const std::string& streamingAssets = {});
    ~BenchStore() override;

    /// Loads a scene of the program: "startup" goes through the gate to the store, "store" is the store at once.
    void Load(const std::string& scene);
    /// The shelf has its catalogue and no splash or loading screen stands over it.
    static bool Usable();

    std::unique_ptr<SampleServer::ContentServer> server;
};

/// Waits until the graphics device has drawn everything asked of it.
void FinishDrawing();
