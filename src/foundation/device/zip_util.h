#pragma once

#include <atomic>
#include <string>
#include <vector>

/// Archives, through the zip plug-in: the Java one where the platform has a bridge, else our own. Failures throw.
namespace ZipUtil {

/// While it unpacks, the plug-in sends "<target folder>|<percentage>" to this address of `PluginMessages`.
inline constexpr char PROGRESS_RECEIVER[] = "AssetsManager";
inline constexpr char PROGRESS_METHOD[] = "UnzipProgressCallback";

/// Call this on the main thread before a worker calls `Unzip`.
void Prepare();
/// Returns once the archive lies unpacked in `location`. Setting `cancel` makes our own plug-in give up and throw.
void Unzip(const std::string& zipFilePath, const std::string& location, const std::atomic<bool>* cancel = nullptr);
void Zip(const std::string& zipFileName, const std::vector<std::string>& files);

}  // namespace ZipUtil
