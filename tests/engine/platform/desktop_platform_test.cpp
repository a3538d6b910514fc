/*
 * Tries the desktop platform against the real environment, real files and a real child process.
 * Tests change variables through SetEnvironment(), and the fixture puts them back when it is
 * destroyed. What ends outside the main thread's control, such as the opener or the keyring, is
 * awaited with RunUntil().
 */
#include "engine/platform/desktop/desktop_platform.h"

#include <sys/stat.h>

#include <cstdlib>

#include "engine/io/files.h"
#include "engine/platform/desktop/keyring_secrets.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Being Tracked as well, the fixture can itself own a callback through Bind(this, ...).
class DesktopPlatformTest : public EngineTest, public Tracked {
public:
    // The environment belongs to the whole process, so a value left behind would reach later
    // tests. A variable that was not set before is removed, not set to an empty value.
    ~DesktopPlatformTest() override {
        for (const auto& [name, value] : usualEnvironment) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

    // try_emplace keeps only the first value seen, so setting a name repeatedly still restores the
    // original. The map stores the pointer, so the name must outlive the fixture, as a literal
    // does.
    void SetEnvironment(const char* name, const std::string& value) {
        const char* usual = std::getenv(name);
        usualEnvironment.try_emplace(name, usual ? std::optional<std::string>(usual) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }

    DesktopPlatform desktop{{device.folders}, device.secrets};

private:
    std::map<const char*, std::optional<std::string>> usualEnvironment;
};

TEST_F(DesktopPlatformTest, FoldersAndLanguageFollowTheEnvironment) {
    SetEnvironment("HOME", "/users/ann");
    SetEnvironment("XDG_DATA_HOME", "/big");
    // A relative path is not accepted here, so the cache falls back to the folder under HOME.
    SetEnvironment("XDG_CACHE_HOME", "relative");
    EXPECT_EQ(DesktopPlatform::FoldersFor("app", "").persistentData, "/big/app");
    EXPECT_EQ(DesktopPlatform::FoldersFor("app", "").temporaryCache, "/users/ann/.cache/app");
    // A folder given by the caller wins over the environment, and its trailing slash is not
    // doubled.
    EXPECT_EQ(DesktopPlatform::FoldersFor("app", "/own/").temporaryCache, "/own/cache");

    // The machine's own LANGUAGE could otherwise decide in place of LC_ALL.
    SetEnvironment("LANGUAGE", "");
    for (const auto& [locale, language] : {std::pair{"ru_RU.UTF-8", "ru"}, {"de", "de"}, {"C.UTF-8", "en"}}) {
        SetEnvironment("LC_ALL", locale);
        EXPECT_EQ(desktop.SystemLanguage(), language);
    }
}

TEST_F(DesktopPlatformTest, ALinkReachesTheOpenerUntouchedAndNothingElseDoes) {
    const std::string opener = device.home.Path("xdg-open"), link = "HTTPS://example.org/?a=$(b);c 'd'";
    // The script writes each argument on a line of its own, so a link that was split or expanded
    // on the way would not match.
    Files::WriteText(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n");
    chmod(opener.c_str(), S_IRWXU);
    // With only this folder in PATH, the script is found instead of an installed opener.
    SetEnvironment("PATH", device.home.Path());

    for (const char* refused : {"file:///etc/passwd", "/etc/passwd", "--help"}) desktop.OpenUrl(refused);
    desktop.OpenUrl(link);
    ASSERT_TRUE(RunUntil([&] { return Files::Size(opener + ".log") > 0; }, 1h));
    EXPECT_EQ(Files::ReadText(opener + ".log"), link + "\n");
    EXPECT_EQ(Logged("Not opening"), 3);
}

TEST_F(DesktopPlatformTest, AnalyticsAreLinesOfJsonInAFileOfBoundedSize) {
    // The line break in the name must come out escaped, or one event would take two lines.
    desktop.AnalyticsService().ReportEvent("tap\n", {{"page", int64_t{3}}, {"title", "Сова"}});
    desktop.AnalyticsService().ReportError("broken", "here");
    EXPECT_THAT(device.Analytics(),
                ElementsAre(StartsWith(R"({"event":"tap\n","parameters":{"page":3,"title":"Сова"})"),
                            StartsWith(R"({"error":"broken","stackTrace":"here")")));

    // The file is already at its limit, so the next report begins it anew and one line is read
    // back.
    Files::Write(device.folders.persistentData + "/analytics/engine.jsonl", Bytes(AnalyticsFile::MAX_SIZE, '\n'));
    desktop.EngineAnalytics().ReportEvent("next", {});
    EXPECT_EQ(device.Analytics("engine").size(), 1u);
}

TEST_F(DesktopPlatformTest, WithoutAKeyringASecretLastsForThisRunOnly) {
    // No bus listens at this path, so the keyring cannot be reached.
    SetEnvironment("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + device.home.Path("no-bus"));
    KeyringSecrets thisRun("org.picturebook.Test"), nextRun("org.picturebook.Test");
    thisRun.Store("key", "hidden-1");
    thisRun.Store("key", "hidden-2");
    ASSERT_TRUE(RunUntil([&] { return Logged("for this run only") == 2; }));

    std::vector<std::optional<std::string>> loaded;
    const SecretStore::OnLoaded note = Bind(this, [&](const auto& secret) { loaded.push_back(secret); });
    thisRun.Load("key", note);
    // The second store has the same name but shares no memory with the first, as in a later run,
    // so it finds nothing.
    nextRun.Load("key", note);
    ASSERT_TRUE(RunUntil([&] { return loaded.size() == 2; }));
    EXPECT_THAT(loaded, ElementsAre("hidden-2", std::nullopt));
    EXPECT_EQ(Logged("hidden"), 0);
}

}  // namespace
