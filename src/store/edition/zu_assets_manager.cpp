/*
 * Settles where books lie: downloaded ones under the persistent data folder, shipped ones under
 * the streaming assets, with `GetBookPath` choosing between the two by its flag.
 */
#include "store/edition/zu_assets_manager.h"

#include "engine/platform/platform.h"
#include "store/edition/zu_data.h"

void ZuAssetsManager::ResetDataPath() {
    const PlatformFolders& folders = Service<Platform>().Folders();
    UseDataPath(folders.persistentData + "/files");
    streamingPath = folders.streamingAssets + "/out";
}

std::string ZuAssetsManager::GetBookPath(const Book& book, bool isLocal) const {
    return isLocal ? GetBookStreamingPath(book.id) : GetBookPath(book);
}

std::string ZuAssetsManager::GetBookStreamingPath(int bookDataID) const {
    // Book 12 is found at `streamingPath` plus "/12".
    return fmt::format("{}/{}", streamingPath, bookDataID);
}

BookStore::Structure::DataPtr ZuAssetsManager::ParseCatalogue(ByteView bytes) const {
    return ZuData::ZuParse(bytes);
}
