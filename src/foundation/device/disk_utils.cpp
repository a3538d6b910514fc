/*
 * Measures disk space, finds the folders for an app's files, and copies or sums up directory
 * trees. Where the platform has a Java bridge, space and folders come from Android's own classes,
 * with the SDK version deciding which methods may be called; elsewhere they come from `Volume` and
 * the platform's folder list. Failed measurements are logged and give -1, while the directory
 * functions let filesystem errors reach the caller.
 */
#include "foundation/device/disk_utils.h"

#include <filesystem>

#include "engine/platform/java_bridge.h"
#include "engine/platform/platform.h"
#include "foundation/device/volume.h"

namespace DiskUtils {
namespace {

namespace fs = std::filesystem;

constexpr int SDK_WITH_LONG_STATISTICS = 18, SDK_WITH_SEVERAL_VOLUMES = 19;

/// One of the two measurements of a volume.
struct Space {
    const char* name;
    const char* javaBlocks;
    // A pointer to member, so that one `Measure` can read either field of a `Volume`.
    int64_t Volume::* bytes;
};
constexpr Space AVAILABLE{"available", "getAvailableBlocks", &Volume::free};
constexpr Space TOTAL{"total", "getBlockCount", &Volume::total};

const std::string& PersistentData() {
    return Service<Platform>().Folders().persistentData;
}

int64_t MeasureInJava(JavaBridge& java, const std::string& path, const Space& space) {
    const bool wide = GetAndroidVersion() >= SDK_WITH_LONG_STATISTICS;
    const JavaObject statistics = java.New("android.os.StatFs", {path});
    const auto ask = [&](const std::string& method) -> int64_t {
        // From SDK 18 on, `getBlockSize` becomes `getBlockSizeLong`. The type asked for has to
        // match the Java return type, `long` or `int`.
        return wide ? statistics->Call(method + "Long").As<int64_t>() : statistics->Call(method).As<int32_t>();
    };
    const int64_t blocks = ask(space.javaBlocks);
    // Both factors are 64-bit by now, as 1,000,000 blocks of 4,096 bytes already exceed 32 bits.
    return blocks * ask("getBlockSize");
}

int64_t Measure(const std::string& path, const Space& space) {
    try {
        JavaBridge* java = Service<Platform>().Bridge();
        return java ? MeasureInJava(*java, path, space) : Volume::Holding(path).*space.bytes;
    } catch (const std::exception& error) {
        Log::Error("DiskUtil: Error occured while trying to get {} disk space\n{}", space.name, error.what());
        return -1;
    }
}

std::vector<std::string> RootsInJava(JavaBridge& java) try {
    std::vector<std::string> roots;
    // An empty result makes `GetFilesPaths` fall back to the persistent data folder.
    if (GetAndroidVersion() < SDK_WITH_SEVERAL_VOLUMES) return roots;
    // The null argument asks for the root of each folder rather than a subfolder for one type of
    // media.
    const JavaValue folders = java.CurrentActivity()->Call("getExternalFilesDirs", {JavaValue()});
    for (const JavaObject& folder : folders.As<std::vector<JavaObject>>()) {
        // A card that has been taken out is listed as null.
        if (folder) roots.push_back(folder->Call("getAbsolutePath").As<std::string>());
    }
    return roots;
} catch (const JavaError& error) {
    Log::Error(
        "DiskUtils: Error occured while trying to get app external files paths. "
        "Application.persistentDataPath will be used.\n{}",
        error.what());
    return {};
}

// Subfolders are copied as they are met, and the files of this folder after them. Cancelling
// leaves what has been copied so far and is not reported, so the caller has to look at its own
// flag.
void CopyTree(const fs::path& source, const fs::path& target, const std::atomic<bool>& cancel) {
    fs::create_directories(target);
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (cancel) return;
        if (entry.is_directory()) {
            CopyTree(entry, target / entry.path().filename(), cancel);
        } else {
            files.push_back(entry);
        }
    }
    for (const fs::path& file : files) {
        // The flag is read between files, so a copy under way is finished first. Files of the same
        // name are replaced, and others in the target stay.
        if (!cancel) fs::copy_file(file, target / file.filename(), fs::copy_options::overwrite_existing);
    }
}

}  // namespace

int GetAndroidVersion() {
    JavaBridge* java = Service<Platform>().Bridge();
    // 0 stands for a platform without Java.
    return java ? java->Class("android.os.Build$VERSION")->Field("SDK_INT").As<int32_t>() : 0;
}

int64_t GetFreeDiskSpace(const std::string& path) {
    return Measure(path.empty() ? PersistentData() : path, AVAILABLE);
}

int64_t GetTotalDiskSpace() {
    return Measure(PersistentData(), TOTAL);
}

std::vector<std::string> GetFilesPaths() {
    Platform& platform = Service<Platform>();
    std::vector<std::string> paths =
        platform.Bridge() ? RootsInJava(*platform.Bridge()) : platform.Folders().storageRoots;
    // Empty paths go first, so that a list of nothing else still gets the fallback. The suffix
    // comes last and so applies to the fallback too; the result has at least one path.
    std::erase(paths, "");
    if (paths.empty()) paths.push_back(PersistentData());
    for (std::string& path : paths) path += "/files";
    return paths;
}

void CopyFilesRecursively(const std::string& source, const std::string& target, const std::atomic<bool>& cancel) {
    CopyTree(source, target, cancel);
}

int64_t GetDirectorySize(const std::string& dirPath) {
    int64_t size = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dirPath)) {
        // Adds up the lengths of the files, not the blocks they occupy on the disk.
        if (entry.is_regular_file()) size += static_cast<int64_t>(entry.file_size());
    }
    return size;
}

}  // namespace DiskUtils
