/*
 * Checks where the content manager takes its catalogue, files, resources and textures from: its
 * own cache, the files shipped with the app, or a real server. `Refresh` and `Read` turn callbacks
 * into strings, so one comparison covers the source, the order and the content of the answers. The
 * steps within a test build on each other, because a reply cached by one line decides what the
 * next one sees.
 */
#include "engine/render/image/image_codec.h"
#include "engine/render/texture.h"
#include "store/content/content_test.h"
#include "store/edition/zu_assets_manager.h"
#include "store/edition/zu_data.h"

namespace {

using namespace BookStore;

class CacheTest : public ContentTest {
protected:
    // One book whose title tells which copy of the catalogue was read.
    static Bytes Titled(const char* title) { return Catalogue(List{Table{{"id", 1}, {"title", title}}}); }

    // Adds one entry for each report, so "local:shipped server:new " means two calls in that
    // order, and "none" stands for a report without data.
    std::string Refresh(bool forceReload = false) {
        std::string reports;
        manager->LoadData(Unowned([&](const Structure::DataPtr& data, bool fresh, const std::string&) {
                              reports += fmt::format("{}:{} ", fresh ? "server" : "local",
                                                     data ? data->GetBookWithID("1")->title : "none");
                          }),
                          forceReload);
        // A fixed time rather than a condition, since a second report that must not come can only
        // be ruled out by waiting.
        Run(2s);
        return reports;
    }

    // The text stays unset until the callback runs, which tells an empty file from no answer; a
    // null reply reads as "failed".
    std::string Read(const std::string& file, int version) {
        std::optional<std::string> text;
        manager->Load(file, version, Unowned([&](const Request* reply) { text = reply ? reply->Text() : "failed"; }));
        EXPECT_TRUE(RunUntil([&] { return text.has_value(); }));
        return text.value_or("");
    }
};

TEST_F(CacheTest, TheCatalogueIsReportedLocallyAndAgainOnlyWhenTheServersDiffers) {
    EXPECT_EQ(Refresh(), "server:none ");
    EXPECT_EQ(server.TakeRequests().size(), 5u);
    Files::Write(device.folders.streamingAssets + "/data.bor", Titled("shipped"));
    // The server still has no catalogue, but with a local one at hand that failure is not
    // reported.
    EXPECT_EQ(Refresh(), "local:shipped ");
    // A forced reload passes over the local copy, so the server's failure is what gets reported.
    EXPECT_EQ(Refresh(true), "server:none ");
    Files::Write(Served("data.bor"), Titled("new"));
    EXPECT_EQ(Refresh(), "local:shipped server:new ");
    // The server's catalogue has become the local one, and an equal reply brings no second report.
    EXPECT_EQ(Refresh(), "local:new ");
    EXPECT_EQ(Refresh(true), "server:new ");
    // A reply that is no catalogue is neither reported nor put in place of the cached one, as the
    // next refresh shows.
    Files::WriteText(Served("data.bor"), "<html>");
    EXPECT_EQ(Refresh(), "local:new ");
    manager->contentUrl.clear();
    EXPECT_EQ(Refresh(), "local:new ");
    Files::Write(Served("data.bor"), Titled("developers'"));
    // `contentUrl` is still empty, so a reply from the server proves that developer mode used this
    // address.
    manager->developerContentUrl = server.Url();
    manager->developerMode = true;
    EXPECT_EQ(Refresh(), "local:new server:developers' ");
}

TEST_F(CacheTest, FilesAreCachedByVersionAndStayInsideTheCache) {
    Files::WriteText(Served("covers/a b.png"), "one");
    EXPECT_EQ(Read("/covers/a b.png", 1), "one");
    Files::WriteText(Served("covers/a b.png"), "two");
    // After a restart the old text must come from the disk, not from memory.
    Launch();
    EXPECT_EQ(Read("/covers/a b.png", 1), "one");
    EXPECT_EQ(Read("/covers/a b.png", 2), "two");
    Files::WriteText(device.folders.streamingAssets + "/covers/a b.png", "shipped");
    // Version 3 is not cached yet, and the shipped file is preferred to the "two" on the server.
    EXPECT_EQ(Read("/covers/a b.png", 3), "shipped");
    EXPECT_EQ(Read("/covers/missing.png", 1), "failed");

    server.TakeRequests();
    // The path leads back to a file that the server does have, so the failure comes from refusing
    // the "..", before any request is sent.
    EXPECT_EQ(Read("/../test/covers/a b.png", 1), "failed");
    EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(CacheTest, AClearedCacheIsFilledAgainFromTheServer) {
    Files::WriteText(Served("covers/owl.png"), "one");
    Files::Write(Served("data.bor"), Titled("new"));
    EXPECT_EQ(Read("/covers/owl.png", 1), "one");
    EXPECT_EQ(Refresh(), "server:new ");
    for (const bool restart : {false, true}) {
        Files::WriteText(Served("covers/owl.png"), restart ? "three" : "two");
        // Removed once under a running manager and once just before a launch. Version 1 is asked
        // for again, so the new text shows that nothing of the old cache was used.
        Files::Remove(device.folders.temporaryCache);
        if (restart) Launch();
        EXPECT_EQ(Read("/covers/owl.png", 1), restart ? "three" : "two");
        EXPECT_EQ(Refresh(), "server:new ");
        EXPECT_EQ(Refresh(), "local:new ");
    }
}

TEST_F(CacheTest, AResourceIsKeptUnderTheFirstLineOfItsName) {
    Files::WriteText(Served("resources/sun@2x.png"), "sun");
    int done = 0;
    // Spaces around the first line and the text after it are dropped; the plain name finds the
    // file below.
    manager->LoadResources(" /resources/sun@2x.png \nthe rest", Unowned([&] { ++done; }));
    EXPECT_TRUE(RunUntil([&] { return done == 1; }));
    EXPECT_EQ(Read("/resources/sun@2x.png", 1), "sun");
    server.TakeRequests();
    manager->LoadResources("/resources/sun@2x.png", Unowned([&] { ++done; }));
    // Checked without running a frame: a cached resource calls back before `LoadResources`
    // returns.
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(server.TakeRequests().empty());

    manager->LoadResources("/resources/moon.png", Unowned([&] { ++done; }));
    // A missing resource calls back as well, so a caller waiting for it is not left hanging; the
    // log tells of the failure.
    EXPECT_TRUE(RunUntil([&] { return done == 3; }));
    EXPECT_EQ(Logged("can't load resource: /resources/moon.png"), 1);
}

TEST_F(CacheTest, AHundredPicturesDoNotFloodTheServer) {
    Files::Write(Served("cover.png"), EncodePng(Bitmap({3, 2})));
    // Stalled replies keep their requests open, which makes the limit on simultaneous requests
    // visible.
    FailAll({.cutAfter = 0, .stall = true});
    int loaded = 0;
    for (int i = 0; i < 100; ++i) {
        manager->LoadTexture("/cover.png", 1,
                             Unowned([&](const auto& texture) { loaded += texture && texture->Width() == 3; }));
    }
    size_t requests = 0;
    // `TakeRequests` empties the list, so the counts are added up. The further second below shows
    // that 21 is where it stops.
    ASSERT_TRUE(RunUntil([&] { return (requests += server.TakeRequests().size()) >= 21; }));
    Run(1s);
    EXPECT_EQ(requests + server.TakeRequests().size(), 21u);
    server.SetFaults(nullptr);
    // The stalled requests must give up their places and be tried again, or some pictures would
    // never load.
    EXPECT_TRUE(RunUntil([&] { return loaded == 100; }, 120s));
}

TEST_F(CacheTest, TheEditionFindsShippedBooksAndItsOwnRecords) {
    Launch<ZuAssetsManager>();
    Files::Write(device.folders.streamingAssets + "/out/data.bor",
                 Catalogue(List{Table{{"id", 1}, {"title", "owl"}, {"local", true}}}));
    EXPECT_EQ(Refresh(), "local:owl ");
    const Structure::BookPtr book = ZuData::ZuInstance()->GetBookWithID("1");
    // The cast is valid because this test launched the manager as a `ZuAssetsManager`.
    EXPECT_EQ(static_cast<ZuAssetsManager&>(*manager).GetBookPath(*book, ZuBookData::IsLocal(*book)),
              device.folders.streamingAssets + "/out/1");
}

TEST(EscapeTest, KeepsWhatAQueryMayHoldAndEscapesTheRest) {
    EXPECT_EQ(BookStore::AssetsManager::EscapeURL("Owl 2 (new)!*'-_.,+\"\x7F"), "Owl+2+(new)!*'-_.,+\"\x7F");
    // Works byte by byte with upper-case hex digits, so the two UTF-8 bytes of an accented letter
    // become %C3%A9.
    EXPECT_EQ(BookStore::AssetsManager::EscapeURL("a&b=c/d?%~\n\xC3\xA9"), "a%26b%3Dc%2Fd%3F%25%7E%0A%C3%A9");
}

}  // namespace
