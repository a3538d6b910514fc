#pragma once

#include "store/content/assets_manager.h"

/// Keeps books in one fixed folder, and finds those that ship with the application in its "out" folder.
class ZuAssetsManager final : public BookStore::AssetsManager {
public:
    using Book = BookStore::Structure::Book;
    using AssetsManager::GetBookPath;
    using AssetsManager::IsAnyVersionBookDownloaded;
    using AssetsManager::IsBookDownloaded;

    void ResetDataPath() override;
    /// Moves nothing, and calls nothing back.
    Callback<> MoveDataToDataPath(MoveCallbacks) override { return nullptr; }

    bool IsBookDownloaded(const Book& book, bool isLocal) const { return isLocal || IsBookDownloaded(book); }
    bool IsAnyVersionBookDownloaded(const Book& book, bool isLocal) const {
        return isLocal || IsAnyVersionBookDownloaded(book);
    }
    std::string GetBookPath(const Book& book, bool isLocal) const;
    std::string GetBookStreamingPath(int bookDataID) const;

private:
    BookStore::Structure::DataPtr ParseCatalogue(ByteView bytes) const override;
};
