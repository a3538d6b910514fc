/*
 * Lets the running application see a device whose facts a test controls. The platform handed to
 * the application keeps no facts of its own: it reads them from the `TestDevice` at each call and
 * writes back what the application did. A change made by the test therefore shows at the next
 * call, and a new platform after a restart finds everything as it was.
 */
#include "support/test_device.h"

#include <fstream>

#include "engine/platform/desktop/desktop_platform.h"
#include "support/scripted_bridge.h"

class TestDevice::TestPlatform final : public DesktopPlatform {
public:
    // Keeps a reference, so the device has to outlive each platform made from it.
    explicit TestPlatform(TestDevice& device)
        : DesktopPlatform({device.folders, "org.picturebook.Test"}, device.secrets), device(device) {}

    const PlatformFolders& Folders() const override { return device.folders; }
    PlatformKind Kind() const override { return device.kind; }
    std::string AppVersion() const override { return device.appVersion; }
    std::string SystemLanguage() const override { return device.language; }
    int SystemMemoryMegabytes() const override { return device.memoryMegabytes; }
    bool InternetReachable() const override { return device.internetReachable; }
    void SetKeepAwake(bool awake) override { device.keptAwake = awake; }
    void OpenUrl(const std::string& url) override { device.openedUrls.push_back(url); }
    JavaBridge* Bridge() override { return device.bridge.get(); }

private:
    TestDevice& device;
};

// `home` is declared before `folders`, so the temporary folder exists by the time the paths are
// derived from it.
TestDevice::TestDevice()
    : folders(DesktopPlatform::FoldersFor({}, home.Path())), secrets(std::make_shared<MemorySecrets>()) {
    folders.streamingAssets = home.Path("streaming");
}

// Defined here because the header only declares `ScriptedBridge`, and the `unique_ptr` needs the
// whole type to delete it.
TestDevice::~TestDevice() = default;

void TestDevice::ProvidePlatform() {
    Services::Provide<Platform>(std::make_unique<TestPlatform>(*this));
}

ScriptedBridge& TestDevice::BecomeAndroid() {
    kind = PlatformKind::Android;
    // A second call keeps the bridge, with its scripts and its notes.
    if (!bridge) bridge = std::make_unique<ScriptedBridge>();
    return *bridge;
}

std::vector<std::string> TestDevice::Analytics(const std::string& sink) const {
    // A file that was never written fails to open, which gives an empty list and no error.
    std::ifstream file(folders.persistentData + "/analytics/" + sink + ".jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}
