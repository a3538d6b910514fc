#include "store/content/storage_move.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "foundation/device/disk_utils.h"

namespace BookStore {
namespace {

/// Of the whole progress; deleting the sources is the rest.
constexpr float COPY_SHARE = 0.9f;
/// In each root, where sources go to be deleted. Its name holds no digit, so it is never taken for a book.
constexpr char TRASH[] = "/.deleting";

void Delete(const std::string& path) {
    if (!Files::TryRemove(path)) Log::Warning("AssetsManager: Failed to delete {}.", path);
}

/// A folder leaves in one rename, so that a book is never half there, whenever the process dies. What a death
/// leaves in the trash, the next move clears.
void DeleteFromRoot(const std::string& root, const std::string& name) {
    const std::string path = root + "/" + name, trash = root + TRASH;
    if (!Files::IsFolder(path)) return Delete(path);
    try {
        Files::Remove(trash);
        Files::Move(path, trash + "/" + name);
    } catch (const FileError&) {
        return Log::Warning("AssetsManager: Failed to delete {}.", path);
    }
    Delete(trash);
}

void CopyFile(const std::string& from, const std::string& to) {
    try {
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    } catch (const std::exception&) {
        Log::Error("AssetsManager: Copying of {} failed.", Files::NameOf(from));
        throw;
    }
}

/// Files replace those of the same name; whatever else a folder at `to` holds stays.
void Merge(const std::string& from, const std::string& to) {
    if (!Files::IsFolder(from) || !Files::IsFolder(to)) return Files::Move(from, to);
    for (const std::string& name : Files::List(from)) Merge(from + "/" + name, to + "/" + name);
    Files::Remove(from);
}

}  // namespace

StorageMove::StorageMove(std::string path, std::vector<std::string> roots, std::vector<std::string> bookIds)
    : dataPath(std::move(path)),
      staging(dataPath + "/.moving"),
      sources(std::move(roots)),
      bookIds(std::move(bookIds)) {
    // By identity and not by name: a root that is the data path under another name must never be emptied.
    std::erase_if(sources, [this](const std::string& root) {
        std::error_code ignored;
        return !Files::IsFolder(root) || std::filesystem::equivalent(root, dataPath, ignored);
    });
}

int64_t StorageMove::NeededSpace() const {
    int64_t size = 0;
    for (const std::string& root : sources) Guarded([&] { size += DiskUtils::GetDirectorySize(root); });
    return size;
}

StorageMove::Outcome StorageMove::Run(const std::atomic<bool>& quitting) {
    try {
        Files::Remove(staging);
        // The data path was a source once, perhaps.
        Files::TryRemove(dataPath + TRASH);
        for (const std::string& root : sources) Files::TryRemove(root + TRASH);
        for (const std::string& root : sources) {
            const std::vector<std::string> names = BookItems(root);
            Copy(root, names, quitting);
            if (cancel) return TakeBack(), Outcome::Cancelled;
            if (!names.empty()) Merge(staging, dataPath);
            DeleteSources(root, names);
        }
        return Outcome::Moved;
    } catch (const std::exception& error) {
        Log::Error("AssetsManager: An error occured while moving files to data directory {}.\n{}", dataPath,
                   error.what());
        return TakeBack(), Outcome::Failed;
    }
}

std::vector<std::string> StorageMove::BookItems(const std::string& root) const {
    std::vector<std::string> names = Files::List(root);
    std::erase_if(names, [this](const std::string& name) {
        return std::ranges::none_of(bookIds, [&](const std::string& id) { return name.find(id) != name.npos; });
    });
    std::ranges::stable_partition(names, [&](const std::string& name) { return Files::IsFolder(root + "/" + name); });
    return names;
}

void StorageMove::Copy(const std::string& root, const std::vector<std::string>& names,
                       const std::atomic<bool>& quitting) {
    for (size_t i = 0; i < names.size() && !cancel; ++i) {
        const std::string from = root + "/" + names[i], to = staging + "/" + names[i];
        Files::CreateFolder(staging);
        Files::IsFolder(from) ? DiskUtils::CopyFilesRecursively(from, to, cancel) : CopyFile(from, to);
        progress = COPY_SHARE * (i + 1) / names.size();
        if (quitting) cancel = true;
    }
}

void StorageMove::DeleteSources(const std::string& root, const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
        DeleteFromRoot(root, names[i]);
        progress = COPY_SHARE + (1 - COPY_SHARE) * (i + 1) / names.size();
    }
}

void StorageMove::TakeBack() {
    const std::vector<std::string> names = Files::List(staging);
    for (size_t i = 0; i < names.size(); ++i) {
        Delete(staging + "/" + names[i]);
        progress = 1 - static_cast<float>(i + 1) / names.size();
    }
    Files::TryRemove(staging);
}

}  // namespace BookStore
