#include "archive_cases.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/io/files.h"
#include "foundation/device/zip_util.h"
#include "foundation/values/data_error.h"

namespace fs = std::filesystem;

namespace {

/// Files of the expected folders that stand for a folder, which a repository could not hold empty.
bool IsMarker(const fs::path& path) {
    return path.filename().string().starts_with(".git_please_make_this_directory") ||
           path.filename().string().starts_with(".dont_expect_an_empty_dir_entry_for_this_dir");
}

std::map<std::string, std::string> FilesUnder(const std::string& folder) {
    std::map<std::string, std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !IsMarker(entry.path())) {
            files[fs::relative(entry.path(), folder).string()] = Files::ReadText(entry.path().string());
        }
    }
    return files;
}

bool IsPlain(const std::string& name) {
    return std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// Every expected file must come, alike. One that does not come under its own name may come under a name in other
/// letters, as a suite spells such names in plain ones. Files beyond those expected are allowed, as a suite's folder
/// may leave out members that its archive holds.
std::string Difference(const std::map<std::string, std::string>& expected,
                       std::map<std::string, std::string> unpacked) {
    for (const auto& [name, content] : expected) {
        auto match = unpacked.find(name);
        if (match == unpacked.end()) {
            match = std::ranges::find_if(
                unpacked, [&](const auto& file) { return !IsPlain(file.first) && file.second == content; });
        }
        if (match == unpacked.end()) return name + " did not come";
        if (match->second != content) return name + " differs";
        unpacked.erase(match);
    }
    return {};
}

/// Anything beside the archive and the target's own folders that unpacking left, inside `work` or beside it.
std::string Escape(const std::string& home, const std::vector<std::string>& homeBefore, const std::string& work,
                   const std::string& archive, const std::string& target) {
    for (const auto& entry : fs::recursive_directory_iterator(work)) {
        const std::string path = entry.path().string();
        if (entry.is_symlink()) return "it made a link: " + path;
        if (path != archive && !target.starts_with(path) && !path.starts_with(target + "/")) {
            return "it wrote outside the target: " + path;
        }
    }
    return Files::List(home) == homeBefore ? "" : "it wrote outside the target, further up";
}

}  // namespace

Outcome CheckArchive(EngineTest& engine, const std::string& archive) {
    const std::string& home = engine.device.home.Path();
    const std::string work = home + "/unzip", copy = work + "/in.zip", target = work + "/a/out";
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy_file(archive, copy);
    const std::vector<std::string> homeBefore = Files::List(home);
    std::string refusal;
    try {
        ZipUtil::Unzip(copy, target);
    } catch (const DataError& error) {
        refusal = error.what();
    } catch (const FileError& error) {
        refusal = error.what();
    }
    const std::string escape = Escape(home, homeBefore, work, copy, target);
    const std::string expected = archive.substr(0, archive.size() - 4);
    const std::string difference = Difference(FilesUnder(expected), FilesUnder(target));
    fs::remove_all(work);
    if (!escape.empty()) return {Outcome::Kind::Failed, escape};
    if (fs::is_directory(expected)) {
        if (!refusal.empty()) return {Outcome::Kind::Failed, "refused: " + refusal};
        if (!difference.empty()) return {Outcome::Kind::Failed, difference};
        return {Outcome::Kind::Passed, "unpacked as expected"};
    }
    if (fs::path(archive).parent_path().filename() == "failure") {
        if (refusal.empty()) return {Outcome::Kind::Failed, "taken as good"};
        return {Outcome::Kind::Passed, "refused: " + refusal};
    }
    return {Outcome::Kind::Passed, refusal.empty() ? "unpacked inside the target" : "refused: " + refusal};
}
