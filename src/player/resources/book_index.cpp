/*
 * Builds two lookups from the project table, one of loose files and one from member to bundle, and
 * resolves resource keys against them. Names are screened as they are read in, and `Resolve`
 * screens the assembled filename again because its key comes from the caller. Matches and the
 * member map point at groups that this index owns, so they hold only while it lives.
 */
#include "player/resources/book_index.h"

namespace BookPlayer {
namespace {

const std::string MEMBER_FOLDER = "assets/files/";

/// The text elements of a list; other kinds are skipped.
std::vector<std::string> Names(const Value& value) {
    std::vector<std::string> names;
    for (const Value& element : value.Or<List>({})) {
        if (element.Is<std::string_view>() && BookIndex::IsSafeName(element.Text())) {
            names.emplace_back(element.Text());
        }
    }
    return names;
}

}  // namespace

BookIndex::BookIndex(const Table& project) {
    for (std::string& name : Names(project["files"])) files.insert(std::move(name));
    for (const Table::Entry& entry : project["groups"].Or<Table>({})) {
        if (!entry.key.Is<std::string_view>() || !IsSafeName(entry.key.Text())) continue;
        auto group = std::make_unique<Group>(Group{std::string(entry.key.Text()), Names(entry.value)});
        // The raw pointer survives the move into `groups` and that vector's growth, since only the
        // `unique_ptr` moves, not the `Group`.
        for (const std::string& member : group->members) bundleResources[member] = group.get();
        groups.push_back(std::move(group));
    }
}

std::optional<BookIndex::Match> BookIndex::Resolve(std::string_view key, const std::vector<AssetType>& types) const {
    if (key.empty()) return std::nullopt;
    // The order of `types` outranks the place: with extensions ".a" then ".b", a bundled "x.a"
    // beats a loose "x.b".
    for (const AssetType& type : types) {
        std::string filename = std::string(key) + type.extension;
        if (!IsSafeName(filename)) return std::nullopt;
        if (files.contains(filename)) return Match{std::move(filename), type.type, nullptr};
        if (const Group* bundle = BundleOf(filename)) return Match{std::move(filename), type.type, bundle};
    }
    return std::nullopt;
}

const BookIndex::Group* BookIndex::BundleOf(const std::string& member) const {
    const auto found = bundleResources.find(member);
    return found == bundleResources.end() ? nullptr : found->second;
}

bool BookIndex::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.size() > 1 && name[1] == ':') return false;  // A drive letter.
    if (name.find('\0') != std::string_view::npos) return false;
    // No part of the name may climb out: "..", between separators of either kind.
    size_t start = 0;
    while (start <= name.size()) {
        // `min` turns the `npos` of the last part into the end of the name; otherwise `end + 1`
        // would wrap to 0 and the loop would never finish. "a/../b" fails at its second part,
        // while "a..b" is a single part and passes.
        const size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string BundleMemberName(std::string_view filename) {
    return MEMBER_FOLDER + std::string(filename);
}

}  // namespace BookPlayer
