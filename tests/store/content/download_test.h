/*
 * Prepares one zipped book on a local server and turns the callbacks of a download into a single
 * string that a test can compare. Begin() clears the last outcome and starts a download, Outcome()
 * runs the engine until a callback has written a new one, and Download() does both in turn. The
 * archive and the bytes kept in memory come from the same buffer, so an unpacked book can be
 * checked byte for byte.
 */
#pragma once

#include "engine/core/random.h"
#include "foundation/device/zip_util.h"
#include "store/content/content_test.h"

constexpr int MIB = 1 << 20;

/// One book, 12, whose archive holds a single file of random bytes, on a server that the test may spoil.
class DownloadTest : public ContentTest {
protected:
    DownloadTest() {
        // Random bytes hardly shrink when zipped, so the archive stays close to the 2,621,440
        // bytes of the story.
        for (uint8_t& byte : story) byte = Random::Int(0, 256);
        Files::Write(site.Path("story.bin"), story);
        Files::CreateFolder(Served("files"));
        ZipUtil::Zip(archive, {site.Path("story.bin")});
    }

    static BookStore::Structure::BookPtr Book(int version = 3) {
        return std::make_shared<BookStore::Structure::Book>(Table{{"id", 12}, {"version", version}}, "en");
    }

    Callback<> Begin(int version = 3) {
        // Only the outcome starts afresh; progress keeps collecting shares over every download of
        // a test.
        outcome.clear();
        return manager->DownloadBook(Book(version),
                                     {.onProgress = Unowned([this](auto&, float share) { progress.push_back(share); }),
                                      .onSuccess = Unowned([this] { outcome += "success"; }),
                                      .onFail = Unowned([this](auto&, BookStore::ContentError error) {
                                          outcome += fmt::format("error {}", int(error));
                                      }),
                                      .onCancel = Unowned([this] { outcome += "cancelled"; })});
    }

    std::string Outcome() {
        EXPECT_TRUE(RunUntil([this] { return !outcome.empty(); }, 600s));
        // Callbacks append to the outcome, so a second one that arrives in these extra steps would
        // show, as in "successcancelled".
        Step(3);
        EXPECT_EQ(manager->DownloadsInProgress(), 0);
        return outcome;
    }

    // The comma runs Begin() first and drops the cancel callback that it returns.
    std::string Download(int version = 3) { return Begin(version), Outcome(); }

    void ExpectTheWholeBook() {
        EXPECT_TRUE(manager->IsBookDownloaded(*Book()));
        EXPECT_THAT(Files::List(manager->DataPath()), testing::ElementsAre("12"));
        EXPECT_TRUE(Files::Read(manager->DataPath() + "/12/story.bin") == story);
    }

    /// Spoils every chunk but the first.
    void SpoilLaterChunks(Fault fault) {
        // A range such as "bytes=1048576-" gets the fault, while one that starts at byte 0 is
        // served as usual.
        server.SetFaults(
            [fault](const SeenRequest& seen) { return seen.range.starts_with("bytes=0-") ? Fault() : fault; });
    }

    std::string Partial() const { return manager->DataPath() + "/12.zip"; }

    Bytes story = Bytes(MIB * 5 / 2);
    std::string archive = Served("files/12-ios-en-lowres.zip");
    std::string outcome;
    std::vector<float> progress;
};
