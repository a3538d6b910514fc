#include "foundation/device/sys_utils.h"

#include <random>

#include "engine/io/files.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"

namespace SysUtils {
namespace {

std::string AndroidId(JavaBridge& java) {
    const auto resolver = java.CurrentActivity()->Call("getContentResolver").As<JavaObject>();
    return java.Class("android.provider.Settings$Secure")
        ->Call("getString", {resolver, "android_id"})
        .As<std::string>();
}

/// Random, so that it tells a server nothing of the machine; and not from `Random`, whose seed replays.
std::string InstallationId() {
    const std::string path = Service<Platform>().Folders().persistentData + "/device-id";
    if (Files::Size(path) <= 0) {
        std::random_device chance;
        Files::WriteText(path, fmt::format("{:08x}{:08x}", chance(), chance()));
    }
    return Files::ReadText(path);
}

bool HasPackage(JavaPeer& packageManager, const std::string& app) {
    try {
        packageManager.Call("getPackageInfo", {app, 0});
        return true;
    } catch (const JavaError&) {
        return false;
    }
}

}  // namespace

std::string GetDeviceId() {
    try {
        JavaBridge* java = Service<Platform>().Bridge();
        return java ? AndroidId(*java) : InstallationId();
    } catch (const std::exception& error) {
        Log::Error("SysUtils: Can't get divice id. Error:\n{}", error.what());
        return {};
    }
}

bool IsAppInstalled(const std::string& app) {
    try {
        JavaBridge* java = Service<Platform>().Bridge();
        return java && HasPackage(*java->CurrentActivity()->Call("getPackageManager").As<JavaObject>(), app);
    } catch (const JavaError& error) {
        Log::Error("SysUtils: Can't figure out whether app {} is installed. Error:\n{}", app, error.what());
        return false;
    }
}

Rect GetSafeArea() {
    return Rect::Between({0, 0}, Screen::Size());
}

}  // namespace SysUtils
