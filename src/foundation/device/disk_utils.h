#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

/// Storage volumes and folder trees. The queries go to Java where the platform has a bridge.
namespace DiskUtils {

/// The level of the Android system; 0 where there is no bridge.
int GetAndroidVersion();

/// Bytes on the volume that holds `path` (by default the persistent data folder); -1, logged, when that fails.
int64_t GetFreeDiskSpace(const std::string& path = {});
int64_t GetTotalDiskSpace();

/// A "files" folder for each storage volume, the primary one first. Never empty.
std::vector<std::string> GetFilesPaths();

/// Copies the tree `source` into `target`, over files of the same names, until `cancel` is set. Any thread may call
/// this and `GetDirectorySize`; both throw on errors of the file system.
void CopyFilesRecursively(const std::string& source, const std::string& target, const std::atomic<bool>& cancel);
int64_t GetDirectorySize(const std::string& dirPath);

}  // namespace DiskUtils
