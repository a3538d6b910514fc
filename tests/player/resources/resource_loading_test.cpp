/*
 * Follows resources from registration through load batches to release, checking reference counts,
 * delivered values and retries. Callbacks are registered for a page and a key, then loading that
 * page delivers the value and unloading it lowers the count. When a count reaches zero, the
 * callbacks receive null so that they let go of the resource. Tests about timing and failure read
 * the book from a local server, whose handlers run on other threads and therefore count with
 * atomics.
 */
#include <atomic>

#include "engine/audio/audio_clip.h"
#include "engine/io/files.h"
#include "foundation/codecs/bor.h"
#include "foundation/codecs/lzf.h"
#include "player/resources/book_fixture.h"
#include "support/test_server.h"

namespace {

using BookBuilder::ImageFormat;
using BookBuilder::SoundFormat;

class ResourceLoadingTest : public BookFixture {};

TEST_F(ResourceLoadingTest, AKeyThatTwoPagesShareStaysLoadedAcrossTheSwitch) {
    book.AddPicture("owl", Square({200, 100, 50, 255})).AddPicture("sky", Square({0, 0, 255, 255}));
    ASSERT_TRUE(Open());
    auto first = Watch(Page(0), "owl"), again = Watch(Page(0), "owl"), second = Watch(Page(1), "owl");
    // The result can be dropped, because the registered callback holds its own share of the
    // Deliveries.
    Watch(Page(0), "sky");
    Switch(nullptr, &Page(0));
    // Two callbacks of one page add one count: it is the page that holds the key, not each
    // callback.
    EXPECT_EQ(Entry("owl").referenceCount, 1);
    ASSERT_EQ(first->textures.size(), 1u);
    EXPECT_EQ(again->textures, first->textures);
    // Kept to show after the switch that the very same texture is delivered, not an equal one
    // loaded anew.
    const std::shared_ptr<Texture> texture = first->textures[0];

    Switch(&Page(0), &Page(1));
    // The count must not touch zero on the way from one page to the other, or a null would appear
    // among the deliveries checked below. The sky belongs to the first page alone and drops to 0.
    EXPECT_EQ(Entry("owl").referenceCount, 1);
    EXPECT_EQ(Entry("sky").referenceCount, 0);
    // Every callback of the key hears of it at each load, and the texture is not loaded again.
    ASSERT_EQ(second->textures.size(), 2u);
    EXPECT_EQ(second->textures[1], texture);

    manager->Unload(&Page(1), nullptr);
    EXPECT_EQ(Entry("owl").referenceCount, 0);
    // The last count is gone, so the callback hears null as its final delivery.
    EXPECT_EQ(second->textures.back(), nullptr);
}

TEST_F(ResourceLoadingTest, DataTablesSoundsAndBundleMembersAreDelivered) {
    const std::vector<float> tone = BookBuilder::ToneSamples(440, 0.5);
    // This file is encoded and then compressed, and the request for a Table undoes both. The raw
    // file is requested as Bytes and arrives untouched, so its content need not decode.
    book.AddFile("table.borlzf", Lzf::Compress(BOR::Encode(Table{{"answer", 42}})))
        .AddFile("raw.bor", Bytes{1, 2, 3})
        .AddSound("hoot", tone, SoundFormat::Opus)
        .AddSound("wind", tone, SoundFormat::Wav)
        .AddPicture("leaf", Square({0, 200, 0, 255}))
        .AddPicture("moss", Square({0, 120, 0, 255}))
        .Bundle("g1", {"leaf.png", "moss.png"});
    ASSERT_TRUE(Open());
    // The callbacks write to these variables at the release as well as at the load, so they must
    // outlive the unloading at the end.
    Table table;
    Bytes raw;
    std::shared_ptr<AudioClip> hoot, wind;
    manager->Register<Table>(&Page(0), "table", Unowned([&](Table t) { table = t; }));
    manager->Register<Bytes>(&Page(0), "raw", Unowned([&](Bytes b) { raw = b; }));
    manager->Register<std::shared_ptr<AudioClip>>(&Page(0), "hoot", Unowned([&](auto c) { hoot = c; }));
    manager->Register<std::shared_ptr<AudioClip>>(&Page(0), "wind", Unowned([&](auto c) { wind = c; }));
    auto leaf = Watch(Page(0), "leaf"), moss = Watch(Page(0), "moss");
    Switch(nullptr, &Page(0));
    EXPECT_EQ(table.GetInt("answer"), 42);
    EXPECT_EQ(raw, (Bytes{1, 2, 3}));
    ASSERT_TRUE(hoot && wind);
    EXPECT_EQ(hoot->Channels(), 1);
    // Opus stores sound in whole frames, so the length may differ a little from half a second.
    EXPECT_NEAR(hoot->Length(), 0.5f, 0.05f);
    ASSERT_TRUE(leaf->textures.back() && moss->textures.back());
    // The bundle is counted once for each loaded member, here leaf and moss.
    EXPECT_EQ(manager->bundles[0]->resource->referenceCount, 2);

    manager->Unload(&Page(0), nullptr);
    EXPECT_EQ(manager->bundles[0]->resource->referenceCount, 0);
    // With both members released the count falls from 2 to 0, and the opened bundle itself is let
    // go.
    EXPECT_FALSE(manager->bundles[0]->resource->assetBundle);
    EXPECT_FALSE(table);
}

TEST_F(ResourceLoadingTest, ABatchKeepsFiveRequestsInFlightAndGivesUpOnAFileThatKeepsFailing) {
    for (int i = 0; i < 8; ++i) book.AddPicture("p" + std::to_string(i), Square({10, 20, 30, 255}));
    book.AddPicture("lost", Square({1, 1, 1, 255}));
    book.Write(folder.Path());
    TestServer server;
    std::atomic<int> inFlight = 0, most = 0, lostAsked = 0;
    const Bytes picture = Files::Read(folder.Path("p0.png"));
    server.Routes().Get("/book/p.*", [&](const httplib::Request&, httplib::Response& reply) {
        most = std::max(most.load(), ++inFlight);
        // The pause keeps requests open long enough to overlap; with instant replies the limit
        // would hardly be put to the test.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        reply.set_content(std::string(picture.begin(), picture.end()), "image/png");
        --inFlight;
    });
    server.Routes().Get("/book/lost.png", [&](const httplib::Request&, httplib::Response& reply) {
        ++lostAsked;
        reply.status = 500;
    });
    const Bytes data = Files::Read(folder.Path("out.data"));
    server.Serve("/book/out.data", std::string(data.begin(), data.end()));
    ASSERT_TRUE(Read(server.Url("/book")));
    std::vector<std::shared_ptr<Deliveries>> seen;
    for (int i = 0; i < 8; ++i) seen.push_back(Watch(Page(0), "p" + std::to_string(i)));
    auto lost = Watch(Page(0), "lost");
    Switch(nullptr, &Page(0));
    // Nine files are wanted, so the limit of five is really reached for. The check is an upper
    // bound because the overlap depends on thread timing.
    EXPECT_LE(most, 5);
    for (const auto& each : seen) EXPECT_EQ(each->textures.size(), 1u);
    // A file that is given up delivers nothing at all, not even null, and the batch still ends.
    EXPECT_TRUE(lost->textures.empty());
    // One first attempt and four retries make five requests, and only the retries are logged.
    EXPECT_EQ(lostAsked, 5);
    EXPECT_EQ(Logged("Retry downloading: "), 4);
    EXPECT_FALSE(manager->Loading());
}

TEST_F(ResourceLoadingTest, AFileThatStallsIsRetriedAndThenNotAskedForAgain) {
    book.AddPicture("slow", Square({1, 1, 1, 255}));
    book.Write(folder.Path());
    TestServer server;
    std::atomic<int> asked = 0;
    server.Routes().Get("/book/slow.png", [&](const httplib::Request&, httplib::Response&) {
        ++asked;
        server.Stall();
    });
    const Bytes data = Files::Read(folder.Path("out.data"));
    server.Serve("/book/out.data", std::string(data.begin(), data.end()));
    ASSERT_TRUE(Read(server.Url("/book")));
    auto slow = Watch(Page(0), "slow");
    bool done = false;
    // Load is called directly, without the fixture's Switch, so that the test can advance time in
    // quarter seconds.
    manager->Load(&Page(0), Unowned([&] { done = true; }));
    // Each wait without progress is over ten seconds long.
    for (int frame = 0; frame < 400 && !done; ++frame) StepBy(0.25s);
    // The loop covers up to 400 × 0.25 = 100 seconds. Five attempts of a little over ten seconds
    // each need somewhat more than 50, so there is room to spare.
    ASSERT_TRUE(done);
    EXPECT_EQ(Logged("Retry downloading: "), 4);
    EXPECT_TRUE(slow->textures.empty());
    // Here loaded means that the entry is dealt with, not that it holds a texture. This mark keeps
    // the next batch from asking again, while the count of 0 shows that nobody holds it.
    EXPECT_TRUE(Entry("slow").loaded);
    EXPECT_EQ(Entry("slow").referenceCount, 0);

    // A few frames pass before the count is noted, so that a late request would not be mistaken
    // for one of the second batch.
    Step(5);
    const int before = asked;
    done = false;
    manager->Load(&Page(0), Unowned([&] { done = true; }));
    Step(5);
    EXPECT_TRUE(done);
    // The second batch ended within five frames and sent no request for the file.
    EXPECT_EQ(asked, before);
    // Frees the handlers that are still held in Stall.
    server.Resume();
}

TEST_F(ResourceLoadingTest, AWebpPictureLoadsAndOneThatIsNoPictureIsGivenUp) {
    // The second file has a picture's extension but no picture inside, so it is found and read,
    // and fails on decoding.
    book.AddPicture("dusk", Square({250, 150, 90, 255}, 8), ImageFormat::Webp).AddFile("broken.webp", Bytes{1, 2, 3});
    ASSERT_TRUE(Open());
    auto dusk = Watch(Page(0), "dusk"), broken = Watch(Page(0), "broken");
    Switch(nullptr, &Page(0));
    ASSERT_EQ(dusk->textures.size(), 1u);
    EXPECT_EQ(dusk->textures[0]->Width(), 8);
    // As with a failed download, there is no delivery and no count, and the good picture beside it
    // is unaffected.
    EXPECT_TRUE(broken->textures.empty());
    EXPECT_EQ(Entry("broken").referenceCount, 0);
}

TEST_F(ResourceLoadingTest, ReleasesThatWouldFreeWaitWhileABatchRuns) {
    book.AddPicture("owl", Square({200, 100, 50, 255})).AddPicture("sky", Square({0, 0, 255, 255}));
    ASSERT_TRUE(Open());
    auto owl = Watch(Page(0), "owl");
    Watch(Page(1), "sky");
    Switch(nullptr, &Page(0));
    bool done = false;
    manager->Load(&Page(1), Unowned([&] { done = true; }));
    // Page two's batch is still running, so the release that would take the owl to zero is put off
    // and the count stays at 1.
    manager->Unload(&Page(0), nullptr);
    EXPECT_EQ(Entry("owl").referenceCount, 1);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // The postponed release is carried out once the batch has ended; this frame gives it the
    // chance to run.
    Step();
    EXPECT_EQ(Entry("owl").referenceCount, 0);
    EXPECT_EQ(owl->textures.back(), nullptr);
}

TEST_F(ResourceLoadingTest, WhatTwoBatchesAskForAtOnceIsCountedForBoth) {
    book.AddPicture("owl", Square({200, 100, 50, 255}))
        .AddPicture("leaf", Square({0, 200, 0, 255}))
        .AddPicture("moss", Square({0, 120, 0, 255}))
        .Bundle("g1", {"leaf.png", "moss.png"});
    ASSERT_TRUE(Open());
    // The pages share the owl directly, and share the bundle through different members: leaf on
    // the first page, moss on the second.
    Watch(Page(0), "owl");
    Watch(Page(0), "leaf");
    auto owl = Watch(Page(1), "owl"), moss = Watch(Page(1), "moss");
    // The second batch starts while the first still loads the picture and the bundle that both pages need.
    bool first = false, second = false;
    manager->Load(&Page(0), Unowned([&] { first = true; }));
    manager->Load(&Page(1), Unowned([&] { second = true; }));
    ASSERT_TRUE(RunUntil([&] { return first && second; }));
    // Each page adds its own count although the picture was already being loaded. With a count of
    // 1, the first page's unloading would take the owl away from the second.
    EXPECT_EQ(Entry("owl").referenceCount, 2);
    ASSERT_FALSE(moss->textures.empty());
    EXPECT_TRUE(moss->textures.back());

    manager->Unload(&Page(0), nullptr);
    Step();
    // The owl drops from 2 to 1, and the bundle stays because moss still needs it.
    EXPECT_TRUE(owl->textures.back());
    EXPECT_TRUE(moss->textures.back());
    manager->Unload(&Page(1), nullptr);
    EXPECT_EQ(Entry("owl").referenceCount, 0);
    EXPECT_EQ(owl->textures.back(), nullptr);
    EXPECT_EQ(manager->bundles[0]->resource->referenceCount, 0);
}

TEST_F(ResourceLoadingTest, NothingIsFreedWhileAnotherBatchStillLoads) {
    book.AddPicture("owl", Square({200, 100, 50, 255})).AddPicture("slow", Square({1, 1, 1, 255}));
    book.Write(folder.Path());
    TestServer server;
    // The stalled file keeps the second batch open for as long as the test needs.
    server.Routes().Get("/book/slow.png", [&](const httplib::Request&, httplib::Response&) { server.Stall(); });
    for (const char* file : {"out.data", "owl.png"}) {
        const Bytes bytes = Files::Read(folder.Path(file));
        server.Serve(std::string("/book/") + file, std::string(bytes.begin(), bytes.end()));
    }
    ASSERT_TRUE(Read(server.Url("/book")));
    Watch(Page(0), "owl");
    auto owl = Watch(Page(1), "owl");
    Watch(Page(1), "slow");
    bool first = false, second = false;
    manager->Load(&Page(0), Unowned([&] { first = true; }));
    manager->Load(&Page(1), Unowned([&] { second = true; }));
    ASSERT_TRUE(RunUntil([&] { return first; }));
    // The first batch is finished, but the manager counts as loading until the last one ends.
    EXPECT_TRUE(manager->Loading());
    // The owl is wanted by the batch that is still running, so this unloading must not deliver
    // null to the second page.
    manager->Unload(&Page(0), nullptr);
    Step(2);
    ASSERT_FALSE(owl->textures.empty());
    EXPECT_TRUE(owl->textures.back());

    server.Resume();
    ASSERT_TRUE(RunUntil([&] { return second; }));
    EXPECT_FALSE(manager->Loading());
    Step();
    // The first page's count is gone by now and the second page's remains.
    EXPECT_EQ(Entry("owl").referenceCount, 1);
    EXPECT_TRUE(owl->textures.back());
}

TEST_F(ResourceLoadingTest, UnregisteringReleasesOnceAndUnloadAllTellsEveryoneNull) {
    book.AddPicture("owl", Square({200, 100, 50, 255}));
    ASSERT_TRUE(Open());
    auto owl = Watch(Page(0), "owl");
    Switch(nullptr, &Page(0));
    // Unregistering the last callback of a loaded page gives back its count at once and leaves the
    // caller's handle empty.
    manager->UnRegister(owl->handle);
    EXPECT_EQ(Entry("owl").referenceCount, 0);
    EXPECT_FALSE(owl->handle);
    manager->UnRegister(owl->handle);  // A stale handle changes nothing.

    // A fresh registration and a new load are needed, because the owl was freed above.
    auto again = Watch(Page(0), "owl");
    Switch(nullptr, &Page(0));
    // Clears everything without regard to counts: the callbacks hear null, their handles become
    // empty and the entries are removed.
    manager->UnloadAll();
    EXPECT_EQ(again->textures.back(), nullptr);
    EXPECT_FALSE(again->handle);
    EXPECT_TRUE(manager->resources.empty());
}

}  // namespace
