/*
 * Downloads, settings saves and book moves run here against a tmpfs that the test fills to a
 * chosen level or remounts read-only. The fixture moves the data and storage folders onto that
 * disk and launches again, so the manager works there. A test passes its body to `OnSmallDisk`,
 * which runs it in place if the mount worked and otherwise starts the same test in a child process
 * with its own namespaces. After a fault the tests look for one reported outcome, a book that is
 * whole or absent, and two settings that still agree.
 */
#include <sys/mount.h>
#include <sys/statvfs.h>

#include "store/content/download_test.h"
#include "store/saving.h"
#include "support/child_process.h"

namespace {

using namespace BookStore;
using testing::AnyOf;
using testing::IsSubsetOf;

/// A disk of its own, small enough to fill: a memory file system, which needs the right to mount one.
class SmallDisk {
public:
    explicit SmallDisk(int64_t bytes) {
        // The result is kept instead of asserted, since an ordinary user may not mount;
        // `OnSmallDisk` decides what to do then.
        mounted = mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) == 0;
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        // Runs before `folder` is destroyed, so the mount is gone by then. The fixture's base
        // class, with its manager, is still alive at this point and may hold files open; a
        // detaching unmount does not fail on those.
        if (mounted) umount2(folder.Path().c_str(), MNT_DETACH);
    }

    bool Mounted() const { return mounted; }
    std::string Path(std::string_view name) const { return folder.Path(name); }

    /// Fills it up but for that many bytes.
    void LeaveFree(int64_t bytes) {
        // The old filler goes first, so that the space it held counts as free in the measurement
        // below.
        Files::TryRemove(Filler());
        struct statvfs facts{};
        statvfs(folder.Path().c_str(), &facts);
        // Both factors are widened before multiplying. With 8388608 bytes free and 393216 asked
        // for, the filler takes 7995392. If less than that is free already, no filler is written,
        // so the call lowers the free space but cannot raise it.
        const int64_t free = static_cast<int64_t>(facts.f_bavail) * static_cast<int64_t>(facts.f_frsize);
        // Someone else may be writing meanwhile, and fill it first.
        if (free > bytes) Guarded([&] { Files::Append(Filler(), Bytes(free - bytes)); });
    }
    void Empty() { Files::TryRemove(Filler()); }

    void SetReadOnly(bool readOnly) {
        // A remount keeps the files and replaces the flags, so passing 0 makes the disk writable
        // again.
        mount("tmpfs", folder.Path().c_str(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr);
    }

private:
    std::string Filler() const { return folder.Path("filler"); }

    // Must stay a member built before the constructor's body, which mounts over this folder.
    TempFolder folder;
    bool mounted = false;
};

/// The books and the settings live on a small disk.
class BadDiskTest : public DownloadTest {
protected:
    // The base class has already launched on the ordinary folders, hence the second launch once
    // the paths point to the disk. Without a mount nothing is changed, as the body will then run
    // in the child.
    BadDiskTest() {
        if (!disk.Mounted()) return;
        device.folders.persistentData = disk.Path("data");
        device.folders.storageRoots = {disk.Path("phone")};
        Launch();
    }

    /// Runs `test` here when this process may mount the disk, and otherwise runs this test again as the root of a
    /// user and mount namespace of its own, where it may.
    void OnSmallDisk(const std::function<void()>& test) {
        if (disk.Mounted()) return test();
        // Set for the child alone. A child that cannot mount either fails here instead of starting
        // another child, and so on without end.
        ASSERT_EQ(std::getenv("SMALL_DISK_NAMESPACE"), nullptr) << "a memory file system cannot be mounted here";
        const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string log = device.home.Path("namespace.log");
        // Mapped to root in a new user namespace, the child may mount; its own mount namespace
        // keeps the disk out of sight of other processes. The filter limits it to the test now
        // running.
        ChildProcess again({"unshare", "--map-root-user", "--mount", ChildProcess::Self(),
                            fmt::format("--gtest_filter={}.{}", info.test_suite_name(), info.name())},
                           {"SMALL_DISK_NAMESPACE=1"}, log);
        // The child's failures are printed to its log, so the log is added to the message here.
        EXPECT_EQ(again.Wait(), 0) << "without the right to mount a memory file system, nor to make a namespace\n"
                                   << AsText(Files::TryRead(log).value_or(Bytes()));
    }

    /// Exactly one outcome, and the book whole or not there.
    std::string DownloadOnce() {
        const std::string ended = Download();
        EXPECT_THAT(ended, AnyOf("success", "error 2", "error 3"));
        if (ended == "success") {
            ExpectTheWholeBook();
        } else {
            EXPECT_FALSE(manager->IsBookDownloaded(*Book()));
            // An archive may stay behind for a later try, but an unpacked folder "12" may not.
            EXPECT_THAT(Files::List(manager->DataPath()), IsSubsetOf({"12.zip", "12-webp.zip"}));
        }
        Logged("AssetsManager");
        return ended;
    }

    /// Two settings that are always saved together.
    void SaveSettings(int value) {
        // Both get the same value, so a save that was torn in the middle shows up as two different
        // numbers.
        Prefs::Set("first", value);
        Prefs::Set("second", value);
        TrySave(Prefs::DefaultPrefs());
        Logged("cannot");
    }

    void ExpectWholeSettingsAfterARestart() {
        Launch();
        // Either the old or the new pair will do, say 3 and 3 or 4 and 4, but not 4 and 3. If
        // neither was saved, both read as -1.
        EXPECT_EQ(Prefs::Get("first", -1), Prefs::Get("second", -1));
    }

    SmallDisk disk{8 * MIB};
};

TEST_F(BadDiskTest, ADiskThatFillsAtAnyWriteLosesNoBookAndNoSettings) {
    OnSmallDisk([&] {
        // The default of 393216 bytes gives 16 rounds, from 0 to 5898240 bytes free.
        const int step = RoundsFromEnvironment("FULL_DISK_STEP", 384 * 1024);
        std::map<std::string, int> outcomes;
        int value = 0;
        for (int free = 0; free < 6 * MIB; free += step) {
            // Saved while there is room, so the save on the filled disk below has an earlier whole
            // pair to lose.
            SaveSettings(++value);
            manager->DeleteBook(Book());
            disk.LeaveFree(free);
            ++outcomes[DownloadOnce()];
            SaveSettings(++value);
            // Restarts while the disk is still full, so starting up has to cope with that too.
            ExpectWholeSettingsAfterARestart();
            disk.Empty();
            EXPECT_EQ(DownloadOnce(), "success") << free;
            if (HasFailure()) break;
        }
        std::string figures;
        for (const auto& [ended, count] : outcomes) figures += fmt::format(" {}: {}", ended, count);
        fmt::print("full disk, {} bytes a step;{}\n", step, figures);
    });
}

TEST_F(BadDiskTest, MovingBooksOntoADiskThatFillsLosesNone) {
    OnSmallDisk([&] {
        // The source lies outside the small disk, so it is the target alone that runs out of room.
        const std::string phone = device.home.Path("phone/files"), card = disk.Path("card/files");
        device.folders.storageRoots = {device.home.Path("phone"), disk.Path("card")};
        Launch();
        Structure::Data::Parse(Catalogue(List{Table{{"id", 12}, {"version", 3}}, Table{{"id", 5}}}));
        ASSERT_EQ(Download(), "success");
        // Each of these takes a whole page of the disk, but counts as one byte in the test of free space, so the disk
        // fills in the middle of the copy.
        constexpr int PAGES = 300;
        for (int i = 0; i < PAGES; ++i) Files::WriteText(fmt::format("{}/5/{:03}", phone, i), "x");
        // Book 12 is compared byte for byte, book 5 by its number of files.
        const auto whole = [&](const std::string& folder) {
            return folder.ends_with("12") ? Files::Read(folder + "/story.bin") == story
                                          : Files::List(folder).size() == size_t(PAGES);
        };
        std::map<std::string, int> outcomes;
        // Starts at the plain sum of the file sizes and adds 64 KiB a try. With pages of 4 KiB the
        // 300 small files need 1228800 bytes, so early tries run out in the middle.
        for (int64_t free = static_cast<int64_t>(story.size()) + PAGES; !outcomes.contains("success");
             free += 64 * 1024) {
            disk.LeaveFree(free);
            // The callbacks append, so a second report would give something like "successsuccess"
            // and fail the match below.
            std::string ended;
            preferences->SetUseExternalStorage(true);
            manager->ResetDataPath();
            manager->MoveDataToDataPath(
                {.onSuccess = Unowned([&] { ended += "success"; }),
                 .onFail = Unowned([&](ContentError error) { ended += fmt::format("error {}", int(error)); }),
                 .onCancel = Unowned([&] { ended += "cancelled"; })});
            ASSERT_TRUE(RunUntil([&] { return !ended.empty(); }));
            // A few more frames give a late second report the chance to arrive.
            Step(3);
            ASSERT_THAT(ended, AnyOf("success", "error 2", "error 3"));
            ++outcomes[ended];
            Logged("AssetsManager");
            for (const char* id : {"/12", "/5"}) {
                // A book may be in both places after a failed move, but never in neither, and a
                // copy that exists must be whole.
                EXPECT_TRUE(Files::Exists(phone + id) || Files::Exists(card + id)) << id;
                for (const std::string& folder : {phone + id, card + id}) {
                    if (Files::Exists(folder)) EXPECT_TRUE(whole(folder)) << folder;
                }
            }
        }
        EXPECT_THAT(Files::List(card), testing::ElementsAre("12", "5"));
        // Guards the test itself: if the first try had succeeded, no failure would have been
        // exercised.
        EXPECT_GT(outcomes["error 3"], 0);
    });
}

TEST_F(BadDiskTest, AReadOnlyOrVanishedFolderFailsTheDownloadOnceAndThenRecovers) {
    OnSmallDisk([&] {
        SaveSettings(1);
        disk.SetReadOnly(true);
        SaveSettings(2);
        EXPECT_EQ(DownloadOnce(), "error 3");
        disk.SetReadOnly(false);
        ExpectWholeSettingsAfterARestart();
        EXPECT_EQ(DownloadOnce(), "success");

        // The folders vanish under a running manager, which must make them again without a
        // restart.
        Files::Remove(manager->DataPath());
        Files::Remove(device.folders.persistentData);
        Files::Remove(device.folders.temporaryCache);
        SaveSettings(3);
        EXPECT_EQ(DownloadOnce(), "success");
        ExpectWholeSettingsAfterARestart();
        // Two lost settings would also be equal, so the value itself is checked here.
        EXPECT_EQ(Prefs::Get("first", 0), 3);
    });
}

}  // namespace
