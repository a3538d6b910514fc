/*
 * Puts std::filesystem and OpenFile behind calls with two ways of failing: operations turn an
 * error into a FileError, questions turn it into a plain answer. Write and the cross-disk half of
 * Move share ReplaceWhole, which builds a draft beside the target and renames it into place.
 * ReplaceWhole is the only one to lock.
 */
#include "engine/io/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>

#include "engine/io/open_file.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t READ_STEP = 4096;

// On POSIX systems the value of a filesystem error is an errno value, as FileError expects.
void Check(std::error_code error, std::string_view operation, const std::string& path) {
    if (error) throw FileError(operation, path, error.value());
}

fs::file_status StatusOf(const std::string& path) {
    std::error_code ignored;
    return fs::status(path, ignored);
}

std::error_code Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

/// Threads that write one path take turns, because they would share its draft.
std::mutex& TurnFor(const std::string& path) {
    // A path picks its mutex by hash, so unrelated paths may share one. Code that holds a turn
    // must therefore not ask for another, even for a different path, or it could wait for itself.
    static std::mutex turns[61];
    return turns[std::hash<std::string>()(path) % std::size(turns)];
}

/// Has `make` build the content under a neighbouring name, which then takes the place of `path` in one step. The
/// name is always the same, so that what a crash leaves behind is cleared by the next try.
template <class Make>
void ReplaceWhole(const std::string& path, Make make) {
    const std::lock_guard turn(TurnFor(path));
    const std::string draft = path + ".draft";
    try {
        // An old draft may be a folder full of files, and a new copy must not mix with them.
        Files::Remove(draft);
        make(draft);
        // The draft for "/a/b.json" is "/a/b.json.draft". Being in the same folder keeps the
        // rename on one disk, where it happens in one step.
        Check(Rename(draft, path), "replace", path);
    } catch (...) {
        // This must not throw, or its error would replace the one that is passed on.
        Files::TryRemove(draft);
        throw;
    }
}

void MoveToAnotherDisk(const std::string& from, const std::string& to) {
    ReplaceWhole(to, [&](const std::string& draft) {
        std::error_code error;
        fs::copy(from, draft, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        Check(error, "copy to", to);
    });
    // The original goes only after the copy has its final name. A failure before that leaves the
    // original whole.
    Files::Remove(from);
}

}  // namespace

FileError::FileError(std::string_view operation, const std::string& path, int code)
    : std::runtime_error(fmt::format("cannot {} {}: {}", operation, path, std::generic_category().message(code))),
      code(code) {}

bool FileError::DiskFull() const {
    // A used-up quota and a file beyond the size limit count as a full disk too.
    return code == ENOSPC || code == EDQUOT || code == EFBIG;
}

bool FileError::Missing() const {
    return code == ENOENT;
}

std::string FileError::Reason() const {
    return std::generic_category().message(code);
}

bool Files::Exists(const std::string& path) {
    return fs::exists(StatusOf(path));
}

bool Files::IsFile(const std::string& path) {
    return fs::is_regular_file(StatusOf(path));
}

bool Files::IsFolder(const std::string& path) {
    return fs::is_directory(StatusOf(path));
}

int64_t Files::Size(const std::string& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    return error ? -1 : static_cast<int64_t>(size);
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An error while opening or stepping ends the loop, and the names found so far are still
    // returned.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

Bytes Files::Read(const std::string& path) {
    OpenFile file(path, OpenFile::Mode::Read);
    // The system's own files report no size, so only a short read marks the end.
    Bytes content(file.Size() + 1);
    // For a file of 100 bytes the buffer has 101. The read fills 100, which is short, so the loop
    // below is skipped.
    size_t filled = file.Read(content);
    // A file that reports size 0 but has content fills its one byte and goes on with 1 * 2 + 4096
    // = 4098. The IsFile test stops endless devices such as /dev/zero, which would never give a
    // short read.
    while (filled == content.size() && IsFile(path)) {
        content.resize(filled * 2 + READ_STEP);
        filled += file.Read(std::span(content).subspan(filled));
    }
    content.resize(filled);
    return content;
}

std::string Files::ReadText(const std::string& path) {
    return std::string(AsText(Read(path)));
}

std::optional<Bytes> Files::TryRead(const std::string& path) {
    try {
        return Read(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void Files::Write(const std::string& path, ByteView content) {
    CreateFolder(FolderOf(path));
    ReplaceWhole(path, [&](const std::string& draft) {
        OpenFile file(draft, OpenFile::Mode::Replace);
        file.Write(content);
        // The content has to be on the disk before the rename, or a power cut could leave the new
        // name on an incomplete file.
        file.Sync();
    });
}

void Files::WriteText(const std::string& path, std::string_view text) {
    Write(path, AsBytes(text));
}

void Files::Append(const std::string& path, ByteView content) {
    CreateFolder(FolderOf(path));
    OpenFile(path, OpenFile::Mode::Append).Write(content);
}

void Files::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, "create", path);
}

void Files::Move(const std::string& from, const std::string& to) {
    CreateFolder(FolderOf(to));
    const std::error_code error = Rename(from, to);
    // A rename cannot cross file systems, so this one error leads to a copy instead of a failure.
    if (error == std::errc::cross_device_link) return MoveToAnotherDisk(from, to);
    Check(error, "move", from);
}

void Files::Remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    Check(error, "remove", path);
}

bool Files::TryRemove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::optional<std::string> Files::JoinUnder(const std::string& folder, std::string_view name) {
    const fs::path relative(name);
    // A zero byte would end the path early in system calls, which would then use another file than
    // the one checked.
    if (relative.is_absolute() || name.find('\0') != name.npos) return std::nullopt;
    // Compares whole steps: "a..b" passes, while "a/../b" is refused even though it would stay
    // inside the folder.
    if (std::ranges::any_of(relative, [](const fs::path& step) { return step == ".."; })) return std::nullopt;
    // "." and "./" both normalize to ".". An empty path stays empty when normalized, so it has its
    // own test.
    if (name.empty() || relative.lexically_normal() == ".") return std::nullopt;
    return fmt::format("{}/{}", folder, name);
}

std::string Files::FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    // At least one character is kept, so that the root's slash survives.
    return slash == path.npos ? "." : std::string(path.substr(0, std::max<size_t>(slash, 1)));
}

std::string Files::NameOf(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0: the whole path is the name.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string Files::Absolute(const std::string& path) {
    std::error_code error;
    // Works on the text of the path: "." and ".." steps are folded away, but links are not
    // resolved.
    const fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}
