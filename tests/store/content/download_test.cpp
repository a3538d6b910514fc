/*
 * Follows single book downloads through chunks, resuming, cancelling, unpacking and failed writes.
 * A partial archive and the setting "downloading-version-12" together decide whether a download
 * resumes, so several tests plant both before they start one. Server faults or odd files then
 * cause the failure, and a further download shows that the manager has recovered.
 */
#include "store/content/download_test.h"

#include <filesystem>

namespace {

using namespace BookStore;
using testing::ElementsAre;

TEST_F(DownloadTest, ABookArrivesInRangedChunksOneDownloadAtATime) {
    EXPECT_TRUE(Begin());
    // While the first download runs, a second request is refused with an empty callback.
    EXPECT_FALSE(manager->DownloadBook(Book(), {}));
    EXPECT_EQ(Outcome(), "success");
    ExpectTheWholeBook();
    std::vector<std::string> asked;
    // Cutting off the path leaves the query, and the range follows it. The first request has no
    // query; the later ones carry the start of their chunk as the index, 1048576 for the second.
    for (const SeenRequest& seen : server.TakeRequests())
        asked.push_back(seen.target.substr(seen.path.size()) + seen.range);
    EXPECT_THAT(asked, ElementsAre("bytes=0-2048", "?index=0bytes=0-1048575", "?index=1048576bytes=1048576-2097151",
                                   "?index=2097152bytes=2097152-3145727"));
    // Progress may pause but not go back, and it ends at exactly 1.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);

    Launch();
    EXPECT_TRUE(manager->IsBookDownloaded(*Book()));
    EXPECT_TRUE(Book(4)->IsUpdated());
    manager->DeleteBook(Book());
    EXPECT_FALSE(manager->CanDeleteBook(*Book()));
}

TEST_F(DownloadTest, ABadReplyWritesNothingAndTheNextDownloadResumes) {
    const Fault faults[] = {{.status = 503},           {.ignoreRange = true}, {.rangeShift = 7},
                            {.emptyBody = true},       {.cutAfter = 12345},   {.cutAfter = 99, .stall = true},
                            {.redirectTo = "/nowhere"}};
    for (const Fault& fault : faults) {
        // The first chunk still arrives, so the partial file stays at 1 MiB after each fault. Even
        // a reply cut off after 12345 bytes adds nothing to it.
        SpoilLaterChunks(fault);
        EXPECT_EQ(Download(), "error 0");
        EXPECT_EQ(Files::Size(Partial()), MIB);
        EXPECT_TRUE(manager->IsPartiallyDownloaded(*Book()));
    }
    Launch();
    server.SetFaults(nullptr);
    server.TakeRequests();
    EXPECT_EQ(Download(), "success");
    // A download from nothing takes four requests; the chunk kept on the disk saves one, even
    // after a restart.
    EXPECT_EQ(server.TakeRequests().size(), 3u);
    ExpectTheWholeBook();
}

TEST_F(DownloadTest, ThreeFailuresAreSurvivedButNotFour) {
    for (const int failures : {4, 3}) {
        // The count lives in the callback and falls with each request: given 3, the first three
        // replies are errors and the fourth is normal.
        server.SetFaults(
            [left = failures](const SeenRequest&) mutable { return Fault{.status = left-- > 0 ? 500 : 0}; });
        EXPECT_EQ(Download(), failures == 4 ? "error 0" : "success");
    }
}

TEST_F(DownloadTest, APartialFileOfAnyLengthLeadsToTheSameBook) {
    const Bytes whole = Files::Read(archive);
    // One byte, a random part, the complete archive, and one that is 5 bytes too long.
    for (const size_t length : {size_t(1), size_t(Random::Int(2, 2 * MIB)), whole.size(), whole.size() + 5}) {
        Bytes partial = whole;
        partial.resize(length);
        Files::Write(Partial(), partial);
        // The same version as in the catalogue, so the planted file counts as the start of this
        // archive.
        Prefs::Set("downloading-version-12", 3);
        EXPECT_EQ(Download(), "success") << length;
        ExpectTheWholeBook();
    }
    Files::WriteText(Partial(), "the start of another version");
    // Another version, so the planted text must be dropped; kept, it would spoil the archive.
    Prefs::Set("downloading-version-12", 2);
    EXPECT_EQ(Download(), "success");
}

TEST_F(DownloadTest, CancellingAtAnyFrameEndsOnceAndLeavesNoHalfBook) {
    // Cancels one frame later each time, until a download finishes before the cancel reaches it.
    for (int frames = 0; outcome != "success"; ++frames) {
        manager->DeleteBook(Book());
        const Callback<> cancel = Begin();
        Step(frames);
        cancel();
        if (Outcome() == "success") break;
        ASSERT_EQ(outcome, "cancelled");
        EXPECT_THAT(Files::List(manager->DataPath()), testing::IsSubsetOf({"12.zip"}));
        ASSERT_EQ(Download(), "success");
        ExpectTheWholeBook();
        // The download just above left "success" here, which would end the loop after its first
        // round.
        outcome.clear();
    }
}

TEST_F(DownloadTest, AManagerPutAsideEndsItsDownloadAsCancelledAndStartsNoneUntilItIsBack) {
    Begin();
    Step(3);
    manager->Object().SetActive(false);
    // Checked without another frame: the outcome is reported within `SetActive`.
    EXPECT_EQ(outcome, "cancelled");
    EXPECT_EQ(manager->DownloadsInProgress(), 0);
    EXPECT_FALSE(Begin()) << "nothing can run meanwhile, and the caller asks again later";
    EXPECT_EQ(manager->DownloadsInProgress(), 0);
    manager->Object().SetActive(true);
    EXPECT_EQ(Download(), "success");
    ExpectTheWholeBook();
}

TEST_F(DownloadTest, ADamagedArchiveIsNotKept) {
    // Zeros under the right version are taken for a good start, so the damage is not noticed
    // before unpacking.
    Files::Write(Partial(), Bytes(5000));
    Prefs::Set("downloading-version-12", 3);
    EXPECT_EQ(Download(), "error 2");
    EXPECT_EQ(Logged("Unpacking failed"), 1);
    EXPECT_FALSE(manager->CanDeleteBook(*Book()));
    // Succeeds because the spoilt archive was removed; resuming from it would fail again.
    EXPECT_EQ(Download(), "success");
}

TEST_F(DownloadTest, AFailedWriteSaysWhyAndFreesTheSlot) {
    Prefs::Set("downloading-version-12", 3);
    // This device can be opened, but a write to it fails as on a full disk.
    std::filesystem::create_symlink("/dev/full", Partial());
    EXPECT_EQ(Download(), "error 2");
    Files::Remove(Partial());
    // A folder in the file's place makes the opening fail instead, which is reported as a
    // different error.
    Files::CreateFolder(Partial());
    EXPECT_EQ(Download(), "error 3");
    EXPECT_EQ(Logged("12.zip"), 2);
}

TEST_F(DownloadTest, TheArchivesSizeIsAskedWithAHeadRequest) {
    const std::string url = manager->GetBookDownloadUrl(*Book());
    const auto ask = [&](int retryCount) {
        std::optional<int64_t> size;
        manager->GetBookSize(*Book(), Unowned([&](int64_t told) { size = told; }), retryCount);
        EXPECT_TRUE(RunUntil([&] { return size.has_value(); }));
        // -2 stands for no answer at all, as -1 is what the manager reports for a failure.
        return size.value_or(-2);
    };
    const int64_t size = Files::Size(archive);
    EXPECT_EQ(ask(2), size);
    EXPECT_EQ(AssetsManager::GetDownloadingBookSize(url), size);
    EXPECT_TRUE(manager->HasSpaceForBook(size));
    server.TakeRequests();

    FailAll({.status = 500});
    EXPECT_EQ(ask(2), -1);
    // Two retries make three requests. The failure also replaces the size remembered for this
    // address with -1.
    EXPECT_EQ(server.TakeRequests().size(), 3u);
    EXPECT_EQ(AssetsManager::GetDownloadingBookSize(url), -1);
    EXPECT_EQ(Logged("Head request to url"), 4);
    EXPECT_FALSE(manager->HasSpaceForBook(-1));
}

TEST_F(DownloadTest, TheArchiveIsNamedForTheDevice) {
    const Structure::Book book(Table{{"id", 12}, {"builds", Table{{"all", List{"a-webp", "a-medium"}}}}}, "en");
    const auto nameAt = [&](int width) {
        // The width is set before a new manager is made, so the name is worked out for that
        // screen.
        Restart({width, 24});
        return Files::NameOf(SceneObject::Create().AddComponent<AssetsManager>().GetBookDownloadUrl(book));
    };
    EXPECT_EQ(nameAt(1299), "12-ios-en-lowres.zip");
    EXPECT_EQ(nameAt(2100), "12-en-webp.zip");
    device.memoryMegabytes = 2048;
    device.kind = PlatformKind::Android;
    // The width that gave the webp archive above now gives another one, because of the changed
    // memory and platform.
    EXPECT_EQ(nameAt(2100), "12-android-en-mediumres.zip");
}

}  // namespace
