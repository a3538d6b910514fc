/*
 * Checks file operations on real temporary folders, and the translation tables that are loaded
 * from such files. Failures arrive as FileError, which ErrorOf catches so that a test can ask
 * whether the disk was full or the file missing. Full disks are imitated with a process limit on
 * file size, and a second disk with the memory file system at /dev/shm.
 */
#include "engine/io/files.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/io/localization.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

using testing::ElementsAre;

namespace {

/// Makes every write past `bytes` fail, as on a full disk.
class SmallDisk {
public:
    // Past the limit the kernel sends SIGXFSZ, which would end the process; while it is ignored,
    // the write fails with an error instead.
    explicit SmallDisk(rlim_t bytes) : handler(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit is kept, because an ordinary process could not raise it again afterwards.
        const rlimit small{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallDisk() {
        // The limit is lifted before the signal gets its old handler back, so no write can meet
        // both.
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, handler);
    }

private:
    rlimit before;
    sighandler_t handler;
};

// Gives nothing when the operation succeeds. Exceptions other than FileError pass through and fail
// the test.
template <class Operation>
std::optional<FileError> ErrorOf(Operation operation) {
    try {
        operation();
        return std::nullopt;
    } catch (const FileError& error) {
        return error;
    }
}

TEST(Files, WritesAppendsMovesAndRemoves) {
    const TempFolder home;
    // Neither a nor a/b exists yet; writing creates them, as Move below creates c.
    Files::WriteText(home.Path("a/b/note"), "one");
    Files::Append(home.Path("a/b/note"), AsBytes(" two"));
    Files::WriteText(home.Path("a/empty"), "");
    Files::Move(home.Path("a"), home.Path("c/d"));

    EXPECT_EQ(Files::ReadText(home.Path("c/d/b/note")), "one two");
    EXPECT_THAT(Files::List(home.Path("c/d")), ElementsAre("b", "empty"));
    EXPECT_EQ(Files::Size(home.Path("c/d/empty")), 0);
    // A missing file has size -1, which sets it apart from an empty one with size 0.
    EXPECT_EQ(Files::Size(home.Path("a/empty")), -1);
    EXPECT_TRUE(ErrorOf([&] { Files::Read(home.Path("a/empty")); })->Missing());
    EXPECT_FALSE(Files::TryRead(home.Path("c")));
    // Files under /proc report a size of 0, so reading must go on to the end of the data and not
    // trust the size.
    EXPECT_THAT(Files::ReadText("/proc/self/status"), testing::HasSubstr("Threads:"));

    Files::Remove(home.Path("c"));
    EXPECT_THAT(Files::List(home.Path()), ElementsAre());
}

TEST(Files, AFullDiskIsToldApartAndLeavesTheOldContent) {
    const TempFolder home;
    const std::string path = home.Path("settings");
    Files::WriteText(path, "old");
    const auto error = ErrorOf([&] {
        // The limit ends with this lambda, also when Write throws, so the checks below run without
        // it.
        const SmallDisk disk(10);
        Files::Write(path, Bytes(100));
    });
    EXPECT_TRUE(error && error->DiskFull());
    EXPECT_EQ(Files::ReadText(path), "old");
    // The failed write must not leave a partial file beside the old one.
    EXPECT_THAT(Files::List(home.Path()), ElementsAre("settings"));
    // Here a file stands where a folder is needed, which is an error but not a full disk.
    EXPECT_FALSE(ErrorOf([&] { Files::WriteText(path + "/below", "x"); })->DiskFull());
}

TEST(Files, MovesAFolderToAnotherDisk) {
    const TempFolder home;
    // A rename cannot cross file systems, so Move has to copy the folder and remove the source.
    // The name is borrowed from the temporary folder to keep it unique.
    const std::string elsewhere = "/dev/shm/" + Files::NameOf(home.Path());
    Files::WriteText(elsewhere + "/pages/1", "owl");
    Files::Move(elsewhere, home.Path("book"));
    EXPECT_EQ(Files::ReadText(home.Path("book/pages/1")), "owl");
    EXPECT_FALSE(Files::Exists(elsewhere));
}

TEST(Files, AnOutsideNameCannotLeaveItsFolder) {
    using namespace std::string_view_literals;
    for (const auto name : {"..", "../x", "a/../../x", "a/..", "/etc/passwd", "", ".", "./"}) {
        EXPECT_FALSE(Files::JoinUnder("/book", name)) << name;
    }
    // The literal suffix keeps the zero byte and what follows; a plain C string would end after
    // the two dots.
    EXPECT_FALSE(Files::JoinUnder("/book", "..\0x"sv));
    EXPECT_EQ(Files::JoinUnder("/book", "art/..owl..png"), "/book/art/..owl..png");
}

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, MergesTablesAndFallsBackToEnglish) {
    const TempFolder home;
    Files::WriteText(home.Path("en/a.json"), R"({"ok": "OK", "owl": "Owl"})");
    Files::WriteText(home.Path("ru/a.json"), R"({"ok": "Да"})");
    Files::WriteText(home.Path("ru/b.json"), R"({"language_name": "Русский"})");
    // A number is not a valid text, so this table is reported once while the other tables still
    // load.
    Files::WriteText(home.Path("ru/broken.json"), R"({"owl": 3})");
    Localization texts(home.Path());
    EXPECT_EQ(Logged("broken.json"), 1);

    int changes = 0;
    texts.onChange.Add(Unowned([&] { ++changes; }));
    // Repeating the current language or asking for an unknown one changes nothing, so one change
    // is counted.
    for (const char* code : {"ru", "ru", "xx"}) texts.SetLanguage(code);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(texts.LanguageName(), "Русский");
    // A text is looked up in the current language, then in English, and finally the key itself is
    // returned.
    EXPECT_EQ(texts.Translate("ok"), "Да");
    EXPECT_EQ(texts.Translate("owl"), "Owl");
    EXPECT_EQ(texts.Translate("fox"), "fox");
}

TEST_F(LocalizationTest, ThePackagedTablesLoad) {
    EXPECT_THAT(Service<Localization>().LanguageCodes(), testing::IsSupersetOf({"en", "ru"}));
    EXPECT_EQ(Translate("language_name"), "English");
}

}  // namespace
