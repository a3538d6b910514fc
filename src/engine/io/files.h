#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"

/// A file operation failed. The text names the operation, the path and the reason.
class FileError : public std::runtime_error {
public:
    /// `code` is an `errno` value.
    FileError(std::string_view operation, const std::string& path, int code);

    bool DiskFull() const;
    bool Missing() const;
    /// The reason alone, without the path.
    std::string Reason() const;

private:
    int code;
};

/// Files and folders, for any thread. Questions never throw; operations throw `FileError` when they fail.
namespace Files {

bool Exists(const std::string& path);
bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
/// The length of a file in bytes; -1 when there is no such file.
int64_t Size(const std::string& path);
/// The names (not the paths) of what a folder holds, sorted; none when there is no such folder.
std::vector<std::string> List(const std::string& folder);

Bytes Read(const std::string& path);
std::string ReadText(const std::string& path);
/// Nothing when the file is missing or cannot be read.
std::optional<Bytes> TryRead(const std::string& path);

/// Whole or nothing: whatever happens, even a power cut, the file holds its old content or the new one.
/// Like `Append` and `Move`, it makes the folders above the file.
void Write(const std::string& path, ByteView content);
void WriteText(const std::string& path, std::string_view text);
/// Adds to the end of a file, which is made when missing. A failure may leave a first part of `content` behind.
void Append(const std::string& path, ByteView content);

/// Makes a folder and those above it. One that exists already is fine.
void CreateFolder(const std::string& path);
/// Moves a file (replacing one at `to`) or a folder, also to another disk. `to` never appears half made.
void Move(const std::string& from, const std::string& to);
/// Removes a file, or a folder with all that it holds. A missing one is fine. Links are not followed.
void Remove(const std::string& path);
/// `Remove` for tidying up: tells whether it worked instead of throwing.
bool TryRemove(const std::string& path);

/// The path of `name` under `folder`, for a name that comes from outside (a book, an archive, a server). The name may
/// have subfolders. Nothing when it is absolute, holds a ".." step or a zero byte, or names the folder itself.
std::optional<std::string> JoinUnder(const std::string& folder, std::string_view name);
/// What comes before the last "/": "/a/b.png" gives "/a", "/a" gives "/", and "a" gives ".".
std::string FolderOf(std::string_view path);
/// What comes after the last "/".
std::string NameOf(std::string_view path);
std::string Absolute(const std::string& path);

}  // namespace Files
