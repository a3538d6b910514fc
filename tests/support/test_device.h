#pragma once

#include "engine/platform/platform.h"
#include "support/temp_folder.h"

class MemorySecrets;
class ScriptedBridge;

/// The device that a test's application runs on: the real desktop platform over a temporary home, with facts that
/// the test may change at any time. It lasts through restarts.
class TestDevice {
public:
    TestDevice();
    ~TestDevice();

    /// Makes this device the running application's `Platform`.
    void ProvidePlatform();
    /// Turns it into an Android phone, whose Java side the test scripts.
    ScriptedBridge& BecomeAndroid();
    /// The lines of JSON that a sink, "service" or "engine", has written.
    std::vector<std::string> Analytics(const std::string& sink = "service") const;

    TempFolder home;
    PlatformFolders folders;
    PlatformKind kind = PlatformKind::Desktop;
    std::string appVersion = "1.0.0";
    std::string language = "en";
    int memoryMegabytes = 4096;
    bool internetReachable = true;

    bool keptAwake = false;
    std::vector<std::string> openedUrls;
    std::shared_ptr<MemorySecrets> secrets;

private:
    class TestPlatform;

    std::unique_ptr<ScriptedBridge> bridge;
};
