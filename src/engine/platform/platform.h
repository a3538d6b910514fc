#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/services.h"

class AnalyticsSink;
class JavaBridge;
class PluginMessages;
class SecretStore;

enum class PlatformKind { Desktop, Android, Ios };

/// Absolute paths, without a slash at the end.
struct PlatformFolders {
    std::string persistentData;
    std::string temporaryCache;
    /// Read-only content that ships with the application.
    std::string streamingAssets;
    /// The application's folder on each storage volume, the primary one first. May be empty.
    std::vector<std::string> storageRoots;
};

/// What the application asks of the device that it runs on: `Service<Platform>()`. It is provided before any work
/// starts and outlives the workers, so they too may use its folders, kind, bridge and messages.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const PlatformFolders& Folders() const = 0;

    virtual PlatformKind Kind() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string AppIdentifier() const = 0;
    /// The user's language as a code in lower case: "en".
    virtual std::string SystemLanguage() const = 0;
    virtual int SystemMemoryMegabytes() const = 0;
    /// Whether there is any network to try; only a request can tell more.
    virtual bool InternetReachable() const = 0;
    /// Keeps the screen from sleeping, or leaves that to the system's setting again.
    virtual void SetKeepAwake(bool awake) = 0;

    /// Shows a message in a dialog of the system, and returns when it has been dismissed.
    virtual void ShowDialog(const std::string& title, const std::string& text) = 0;
    /// Hands a link to the user's browser or mail program. One that cannot be opened gets a log line.
    virtual void OpenUrl(const std::string& url) = 0;

    virtual SecretStore& Secrets() = 0;
    virtual AnalyticsSink& AnalyticsService() = 0;
    virtual AnalyticsSink& EngineAnalytics() = 0;

    /// Null where there is no Java runtime.
    virtual JavaBridge* Bridge() = 0;
    virtual PluginMessages& Messages() = 0;
};
