/*
 * Chooses the folder that books are kept in and moves books there from the other storage roots.
 * MoveDataToDataPath checks the space, then RunMove waits its turn, runs the StorageMove on a
 * worker and passes on its progress and outcome. The caller's cancel action and the worker share
 * that one object.
 */
#include "engine/io/files.h"
#include "engine/io/workers.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/platform.h"
#include "foundation/device/disk_utils.h"
#include "store/content/assets_manager.h"
#include "store/content/storage_move.h"
#include "store/preferences.h"

namespace BookStore {
namespace {

// Gives the same text as the folder names of GetBookPath, and nothing while there is no catalogue.
std::vector<std::string> CatalogueBookIds() {
    std::vector<std::string> ids;
    if (const Structure::DataPtr catalogue = Structure::Data::Instance()) {
        for (const Structure::Language& language : catalogue->languages) {
            for (const Structure::BookPtr& book : language.allBooks) ids.push_back(std::to_string(book->id));
        }
    }
    return ids;
}

}  // namespace

// Expects at least one root; the second is used only if it exists and the preference asks for it.
void AssetsManager::ResetDataPath() {
    const std::vector<std::string> roots = DiskUtils::GetFilesPaths();
    UseDataPath(roots[roots.size() > 1 && Preferences::UseExternalStorage() ? 1 : 0]);
}

void AssetsManager::UseDataPath(std::string path) {
    dataPath = std::move(path);
    Guarded([this] { Files::CreateFolder(dataPath); });
}

Callback<> AssetsManager::MoveDataToDataPath(MoveCallbacks callbacks) {
    const auto move = std::make_shared<StorageMove>(dataPath, DiskUtils::GetFilesPaths(), CatalogueBookIds());
    if (DiskUtils::GetFreeDiskSpace(dataPath) < move->NeededSpace()) {
        Log::Error("AssetsManager: Not enough disk space on path {}.", dataPath);
        // Reported before the caller holds the cancel action, which then has nothing to stop.
        callbacks.onFail(Error::NOT_ENOUGH_DISK_SPACE);
    } else {
        StartTask(RunMove(move, std::move(callbacks)));
    }
    return Unowned([move] { move->cancel = true; });
}

Task AssetsManager::RunMove(std::shared_ptr<StorageMove> move, MoveCallbacks callbacks) {
    // A fresh catalogue can ask for a move while one runs, and two workers must not take the same files.
    co_await Until([this] { return !moving; });
    moving = true;
    const auto job = Workers::Run([move, bridge = Service<Platform>().Bridge()](const CancelFlag& quitting) {
        // Java calls need an attached thread, so this must outlive the run.
        const JavaThread attached(bridge);
        return move->Run(quitting);
    });
    while (!job.IsDone()) {
        co_await NextFrame();
        callbacks.onProgress(move->progress);
    }
    // Cleared before the callbacks, so that a waiting move does not depend on them.
    moving = false;
    switch (job.Value()) {
        case StorageMove::Outcome::Failed: co_return callbacks.onFail(Error::DISK_WRITE_ERROR);
        case StorageMove::Outcome::Cancelled: co_return callbacks.onCancel();
        case StorageMove::Outcome::Moved: co_return callbacks.onSuccess();
    }
}

}  // namespace BookStore
