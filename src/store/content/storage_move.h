#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace BookStore {

/// Moves books from the other storage roots into the data path, one root after another. Copies are made in a folder
/// of their own and put in place only when all of a root's are whole, so taking them back touches nothing else.
class StorageMove {
public:
    enum class Outcome { Failed, Cancelled, Moved };

    StorageMove(std::string dataPath, std::vector<std::string> roots, std::vector<std::string> bookIds);

    /// The size of all that the other roots hold.
    int64_t NeededSpace() const;
    /// Runs on a worker. It gives up as cancelled when `quitting` is set too.
    Outcome Run(const std::atomic<bool>& quitting);

    std::atomic<float> progress = 0.01f;
    std::atomic<bool> cancel = false;

private:
    /// The names in `root` that hold some book's id, folders first.
    std::vector<std::string> BookItems(const std::string& root) const;
    void Copy(const std::string& root, const std::vector<std::string>& names, const std::atomic<bool>& quitting);
    void DeleteSources(const std::string& root, const std::vector<std::string>& names);
    void TakeBack();

    std::string dataPath, staging;
    std::vector<std::string> sources, bookIds;
};

}  // namespace BookStore
