#include "foundation/device/zip_util.h"

#include "engine/platform/java_bridge.h"
#include "engine/platform/platform.h"
#include "foundation/device/zip_plugin.h"

namespace ZipUtil {
namespace {
constexpr char ZIPPER[] = "com.qgv.zipper";
}

void Prepare() {
    if (JavaBridge* java = Service<Platform>().Bridge()) java->KeptClass(ZIPPER);
}

void Unzip(const std::string& zipFilePath, const std::string& location, const std::atomic<bool>* cancel) {
    if (JavaBridge* java = Service<Platform>().Bridge()) {
        java->KeptClass(ZIPPER)->Call("unzip", {zipFilePath, location});
    } else {
        ZipPlugin::Unzip(zipFilePath, location, cancel);
    }
}

void Zip(const std::string& zipFileName, const std::vector<std::string>& files) {
    if (JavaBridge* java = Service<Platform>().Bridge()) {
        java->Class(ZIPPER)->Call("zip", {zipFileName, files});
    } else {
        ZipPlugin::Zip(zipFileName, files);
    }
}

}  // namespace ZipUtil
