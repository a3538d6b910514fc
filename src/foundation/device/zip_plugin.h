#pragma once

#include <atomic>
#include <string>
#include <vector>

/// Our own zip plug-in, behind `ZipUtil`. Any thread may call it. It throws `DataError` for a bad archive and
/// `FileError` when the disk fails.
namespace ZipPlugin {

/// Nothing is written when a member is a link or would land outside `target`, or when the volume cannot hold them all.
/// A member that turns out damaged, or longer than it declares, ends the work and leaves what came before.
void Unzip(const std::string& archivePath, const std::string& target, const std::atomic<bool>* cancel = nullptr);
/// Stores each file under its own name, without its folder.
void Zip(const std::string& archivePath, const std::vector<std::string>& files);

}  // namespace ZipPlugin
