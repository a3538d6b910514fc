/*
 * Tests the disk, system and zip helpers, first on the ordinary test device and then on one that
 * poses as Android. There a scripted bridge answers Java calls by name and records them, so tests
 * can check both the result and the calls that led to it. A call with no scripted answer fails,
 * which is how the fallback paths are reached. The API level is scripted too, because it decides
 * which Java calls are made.
 */
#include "engine/io/files.h"
#include "foundation/device/disk_utils.h"
#include "foundation/device/sys_utils.h"
#include "foundation/device/zip_util.h"
#include "support/engine_test.h"
#include "support/scripted_bridge.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, MeasuresVolumesAndListsTheirFolders) {
    EXPECT_GT(DiskUtils::GetFreeDiskSpace(), 0);
    EXPECT_GT(DiskUtils::GetTotalDiskSpace(), DiskUtils::GetFreeDiskSpace());
    // A volume that cannot be measured gives -1 and a log entry instead of an exception.
    EXPECT_EQ(DiskUtils::GetFreeDiskSpace(device.home.Path("missing")), -1);
    EXPECT_EQ(Logged("trying to get available disk space\n"), 1);

    EXPECT_THAT(DiskUtils::GetFilesPaths(), ElementsAre(device.folders.persistentData + "/files"));
    // The empty root is skipped rather than turned into "/files".
    device.folders.storageRoots = {"/disk", "", "/card"};
    EXPECT_THAT(DiskUtils::GetFilesPaths(), ElementsAre("/disk/files", "/card/files"));
}

TEST_F(DeviceTest, CopiesATreeOverAnotherUntilCancelled) {
    const TempFolder source, target;
    Files::WriteText(source.Path("a"), "new");
    Files::WriteText(source.Path("deep/down/b"), "12345");
    Files::WriteText(target.Path("a"), "the old text");
    Files::WriteText(target.Path("kept"), "12");

    // Cancelled from the start, so the target keeps its 12 + 2 = 14 bytes. The second copy cuts
    // "a" to 3 bytes, adds 5 for "b" and leaves "kept" at 2, which makes 10 and shows that the
    // longer old text is replaced whole.
    DiskUtils::CopyFilesRecursively(source.Path(), target.Path(), true);
    EXPECT_EQ(DiskUtils::GetDirectorySize(target.Path()), 14);
    DiskUtils::CopyFilesRecursively(source.Path(), target.Path(), false);
    EXPECT_EQ(DiskUtils::GetDirectorySize(target.Path()), 10);
    EXPECT_EQ(Files::ReadText(target.Path("deep/down/b")), "12345");
    EXPECT_ANY_THROW(DiskUtils::GetDirectorySize(source.Path("missing")));
    EXPECT_ANY_THROW(DiskUtils::CopyFilesRecursively(source.Path("missing"), target.Path(), false));
}

TEST_F(DeviceTest, TheDeviceIdBelongsToTheInstallation) {
    const std::string id = SysUtils::GetDeviceId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{16}"));
    Restart({400, 300});
    EXPECT_EQ(SysUtils::GetDeviceId(), id);
    EXPECT_EQ(SysUtils::GetSafeArea(), (Rect{0, 0, 400, 300}));
    // The id survives a restart but not the loss of the data folder, after which a new one is
    // made.
    Files::Remove(device.folders.persistentData);
    EXPECT_NE(SysUtils::GetDeviceId(), id);
}

class AndroidTest : public EngineTest {
public:
    void SetLevel(int level) { java.Answer("android.os.Build$VERSION.SDK_INT", level); }

    // Runs while the fixture is built, so the device is already Android when a test body starts.
    ScriptedBridge& java = device.BecomeAndroid();
};

TEST_F(AndroidTest, MeasuresVolumesWithTheCallsOfItsLevel) {
    java.Answer("android.os.StatFs.getAvailableBlocks", 2'000'000);
    java.Answer("android.os.StatFs.getBlockSize", 4096);
    java.Answer("android.os.StatFs.getBlockCountLong", int64_t{5});
    java.Answer("android.os.StatFs.getBlockSizeLong", int64_t{512});
    // Level 17 uses the older calls, and 2,000,000 × 4096 = 8,192,000,000 shows that the product
    // is not cut to 32 bits. The older block count has no answer, so the total is -1 until level
    // 18 turns to the Long calls and gives 5 × 512 = 2560.
    SetLevel(17);
    EXPECT_EQ(DiskUtils::GetFreeDiskSpace("/card"), 8'192'000'000);
    EXPECT_THAT(java.Calls(), Contains(R"(android.os.StatFs.new("/card"))"));
    EXPECT_EQ(DiskUtils::GetTotalDiskSpace(), -1);
    EXPECT_EQ(Logged("trying to get total disk space\n"), 1);
    SetLevel(18);
    EXPECT_EQ(DiskUtils::GetTotalDiskSpace(), 2560);
}

TEST_F(AndroidTest, ListsAFolderForEachVolumeThatIsThere) {
    const auto onlyTheDataFolder = ElementsAre(device.folders.persistentData + "/files");
    SetLevel(19);
    // The folder query has no answer yet, so the list falls back to the data folder and the
    // failure is logged.
    EXPECT_THAT(DiskUtils::GetFilesPaths(), onlyTheDataFolder);
    EXPECT_EQ(Logged("app external files paths"), 1);

    // A null entry stands for a volume that is not there and must be skipped without ending the
    // list.
    java.Answer("activity.getExternalFilesDirs",
                std::vector<JavaObject>{java.Object("disk"), nullptr, java.Object("card")});
    java.Answer("disk.getAbsolutePath", "/disk");
    java.Answer("card.getAbsolutePath", "/card");
    EXPECT_THAT(DiskUtils::GetFilesPaths(), ElementsAre("/disk/files", "/card/files"));
    EXPECT_THAT(java.Calls(), Contains("activity.getExternalFilesDirs(null)"));
    // The answers are still in place, but below level 19 they are not used.
    SetLevel(18);
    EXPECT_THAT(DiskUtils::GetFilesPaths(), onlyTheDataFolder);
}

TEST_F(AndroidTest, AsksForTheDeviceIdAndForPackages) {
    // With nothing scripted, the failed calls must come back as an empty id and false, not as
    // exceptions.
    EXPECT_EQ(SysUtils::GetDeviceId(), "");
    EXPECT_FALSE(SysUtils::IsAppInstalled("a.b"));
    EXPECT_EQ(Logged("Can't get divice id"), 1);

    java.Answer("activity.getContentResolver", java.Object("resolver"));
    java.Answer("android.provider.Settings$Secure.getString", "f00d");
    java.Answer("activity.getPackageManager", java.Object("packages"));
    EXPECT_EQ(SysUtils::GetDeviceId(), "f00d");
    EXPECT_FALSE(SysUtils::IsAppInstalled("a.b"));
    // An answer without a value only lets the call succeed. That is enough, since an app counts as
    // installed when asking for its package does not fail.
    java.Answer("packages.getPackageInfo");
    EXPECT_TRUE(SysUtils::IsAppInstalled("a.b"));
    EXPECT_EQ(Logged("whether app a.b is installed"), 1);
    EXPECT_THAT(java.Calls(), Contains(R"(android.provider.Settings$Secure.getString(resolver, "android_id"))"));
    EXPECT_THAT(java.Calls(), Contains(R"(packages.getPackageInfo("a.b", 0))"));
}

TEST_F(AndroidTest, UnzippingKeepsThePluginClassWhileZippingLooksItUpAnew) {
    java.Answer("com.qgv.zipper.unzip");
    ZipUtil::Prepare();
    ZipUtil::Unzip("a.zip", "a");
    EXPECT_THROW(ZipUtil::Zip("b.zip", {"b", "c"}), JavaError);
    // The exact list proves that Unzip reuses the class found by Prepare, while Zip looks it up
    // again. The zip call has no answer, and its JavaError reaches the caller.
    EXPECT_THAT(java.Calls(), ElementsAre("class(com.qgv.zipper)", R"(com.qgv.zipper.unzip("a.zip", "a"))",
                                          "class(com.qgv.zipper)", R"(com.qgv.zipper.zip("b.zip", ["b", "c"]))"));
}

}  // namespace
