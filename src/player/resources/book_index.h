#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/values/table.h"
#include "player/resources/asset_types.h"

namespace BookPlayer {

/// The files of a book folder, and which of them are packed into which bundle file, as the project's "files" and
/// "groups" tell. A name that could lead out of the folder (an absolute path, or one with a ".." part) is left out,
/// so that no key of the book data ever reaches a file beside the book.
class BookIndex {
public:
    /// One bundle file: "<key>.bundle", whose members are stored under "assets/files/" and their names.
    struct Group {
        std::string key;
        std::vector<std::string> members;
    };

    /// What a key resolves to: the file name with its extension and its kind, and the bundle that packs it, if any.
    struct Match {
        std::string filename;
        AssetKind type = AssetKind::Unknown;
        const Group* bundle = nullptr;
    };

    BookIndex() = default;
    /// Reads "files" and "groups" leniently: entries that are not texts are skipped.
    explicit BookIndex(const Table& project);

    /// Tries `key` with each extension of `types` in turn: first the folder's own files, then the bundles' members.
    std::optional<Match> Resolve(std::string_view key, const std::vector<AssetType>& types) const;

    const std::set<std::string>& Files() const { return files; }
    /// In the order of "groups".
    const std::vector<std::unique_ptr<Group>>& Groups() const { return groups; }
    /// The bundle that packs a member; a later bundle that lists the same member wins.
    const Group* BundleOf(const std::string& member) const;

    /// Whether a file name from book data stays inside the book's folder.
    static bool IsSafeName(std::string_view name);

private:
    std::set<std::string> files;
    std::vector<std::unique_ptr<Group>> groups;
    std::map<std::string, const Group*, std::less<>> bundleResources;
};

/// The name under which a bundle stores a member file.
std::string BundleMemberName(std::string_view filename);

}  // namespace BookPlayer
