#pragma once

#include "engine/platform/desktop/analytics_file.h"
#include "engine/platform/platform.h"
#include "engine/platform/plugin_messages.h"
#include "engine/platform/secret_store.h"

struct DesktopOptions {
    PlatformFolders folders;
    std::string appIdentifier;
    std::string appVersion;
    /// The content is on this machine, and so within reach without a network.
    bool contentIsLocal = false;
};

/// A Linux desktop. Making it creates its data and cache folders.
class DesktopPlatform : public Platform {
public:
    DesktopPlatform(DesktopOptions options, std::shared_ptr<SecretStore> secrets);

    /// "data" and "cache" in `home`; when that is empty, the user's XDG folders for the application `name`.
    static PlatformFolders FoldersFor(const std::string& name, const std::string& home);

    const PlatformFolders& Folders() const override { return options.folders; }

    PlatformKind Kind() const override { return PlatformKind::Desktop; }
    std::string AppVersion() const override { return options.appVersion; }
    std::string AppIdentifier() const override { return options.appIdentifier; }
    std::string SystemLanguage() const override;
    int SystemMemoryMegabytes() const override;
    bool InternetReachable() const override;
    void SetKeepAwake(bool awake) override;

    void ShowDialog(const std::string& title, const std::string& text) override;
    void OpenUrl(const std::string& url) override;

    SecretStore& Secrets() override { return *secrets; }
    AnalyticsSink& AnalyticsService() override { return analyticsService; }
    AnalyticsSink& EngineAnalytics() override { return engineAnalytics; }

    JavaBridge* Bridge() override { return nullptr; }
    PluginMessages& Messages() override { return messages; }

private:
    DesktopOptions options;
    std::shared_ptr<SecretStore> secrets;
    AnalyticsFile analyticsService, engineAnalytics;
    PluginMessages messages;
};
