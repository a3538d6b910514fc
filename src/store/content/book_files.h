#pragma once

#include <string>

namespace BookStore {

/// The files that one book can have on the device. The folder appears and goes in a single rename, so that a book is
/// never half there, whenever the process dies. Operations throw `FileError`.
struct BookFiles {
    std::string folder;

    /// Where it is unpacked, and where it is taken apart.
    std::string Scratch() const { return folder + "-tmp"; }
    /// The whole or partial archive.
    std::string Archive(bool webp) const { return folder + (webp ? "-webp.zip" : ".zip"); }

    bool AnyExists() const;
    void RemoveFolders() const;
    void RemoveArchives() const;
};

}  // namespace BookStore
