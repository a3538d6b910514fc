/*
 * Opens book folders from disk and from a local server, and checks which data file is used, when
 * opening fails and how names become resource entries. The fixture's Open writes the book and then
 * reads it, while Read takes the folder as it stands. Both run frames until the success or the
 * failure callback has fired. Tests about failure call Initialize themselves, so that they can
 * reject a success outright.
 */
#include <filesystem>

#include "engine/io/files.h"
#include "player/resources/book_fixture.h"
#include "support/test_server.h"

namespace {

using BookBuilder::DataFile;
using BookPlayer::AssetKind;

class BookFolderTest : public BookFixture {};

TEST_F(BookFolderTest, TheCompressedDataFileIsPreferredAndThePlainOneServesWithoutIt) {
    // The two data files carry different names, so the name that is read back tells which file was
    // used.
    book.Set("name", "Plain").Write(folder.Path(), DataFile::Plain);
    book.Set("name", "Compressed");
    ASSERT_TRUE(Open(DataFile::Lzf));
    EXPECT_EQ(manager->data.Get<std::string_view>("name"), "Compressed");
    EXPECT_FALSE(manager->Loading());

    std::filesystem::remove(folder.Path("out.datalzf"));
    manager->UnloadAll();
    // Read is used here because Open would write the book again under its current name.
    ASSERT_TRUE(Read());
    EXPECT_EQ(manager->data.Get<std::string_view>("name"), "Plain");
}

TEST_F(BookFolderTest, AFolderWithoutATableFailsAndSaysNothing) {
    // The last content starts with a zero byte, so its length is given explicitly; otherwise the
    // string would end before it began.
    for (const std::string& content : {std::string(), std::string("not a book at all"), std::string("\0\x63", 2)}) {
        Files::WriteText(folder.Path("out.data"), content);
        bool failed = false;
        manager->Initialize(folder.Path(), Unowned([](Table) { ADD_FAILURE(); }), Unowned([&] { failed = true; }));
        // The outcome arrives in a later frame, so the manager counts as loading even for a
        // worthless file.
        EXPECT_TRUE(manager->Loading());
        ASSERT_TRUE(RunUntil([&] { return failed; }));
        EXPECT_FALSE(manager->Loading());
        EXPECT_FALSE(manager->data);
    }
    Logged("does not decode");
}

TEST_F(BookFolderTest, AFolderOpenedFromTheCallbackOfTheLastKeepsItsOwnCallbacks) {
    book.Write(folder.Path());
    bool failed = false;
    manager->Initialize(folder.Path(), Unowned([&](Table) {
                            // Unloading and opening again happen while the first success callback
                            // is still running. If the manager cleared its callbacks after that
                            // call returned, it would lose the new failure callback and this test
                            // would never see it.
                            manager->UnloadAll();
                            manager->Initialize(folder.Path("missing"), Unowned([](Table) { ADD_FAILURE(); }),
                                                Unowned([&] { failed = true; }));
                        }));
    EXPECT_TRUE(RunUntil([&] { return failed; }));
}

TEST_F(BookFolderTest, ADamagedCompressedFileFailsTheLoad) {
    // No plain data file lies beside the damaged one, so nothing else can serve the book.
    Files::WriteText(folder.Path("out.datalzf"), "\xff\xff\xff\xff garbage");
    bool failed = false;
    manager->Initialize(folder.Path(), Unowned([](Table) { ADD_FAILURE(); }), Unowned([&] { failed = true; }));
    ASSERT_TRUE(RunUntil([&] { return failed; }));
    EXPECT_EQ(Logged("is damaged"), 1);
}

TEST_F(BookFolderTest, ABookIsReadFromAWebAddress) {
    book.AddPicture("owl", Square({200, 100, 50, 255}));
    book.Write(folder.Path());
    TestServer server;
    // The replies are built from bytes read at this point, so the second write inside Open does
    // not alter what is served.
    for (const char* name : {"out.data", "owl.png"}) {
        const Bytes bytes = Files::Read(folder.Path(name));
        server.Serve(std::string("/book/") + name, std::string(bytes.begin(), bytes.end()));
    }
    ASSERT_TRUE(Open(DataFile::Plain, server.Url("/book")));
    // Asset paths start from the location given to Initialize, here the server's address and not
    // the folder on disk.
    EXPECT_EQ(manager->GetAssetPath("owl.png"), server.Url("/book/owl.png"));

    auto seen = Watch(Page(0), "owl");
    Switch(nullptr, &Page(0));
    ASSERT_EQ(seen->textures.size(), 1u);
    ASSERT_TRUE(seen->textures[0]);
    EXPECT_EQ(seen->textures[0]->Width(), 4);
}

TEST_F(BookFolderTest, KeysResolveByTheOrderOfExtensionsAndIntoBundles) {
    book.AddPicture("owl", Square({1, 2, 3, 255}), BookBuilder::ImageFormat::Webp)
        .AddPicture("owl", Square({1, 2, 3, 255}))
        .AddSound("hoot", BookBuilder::ToneSamples(440, 0.1), BookBuilder::SoundFormat::Opus)
        .AddPicture("tree", Square({0, 90, 0, 255}))
        .AddPicture("leaf", Square({0, 200, 0, 255}))
        .Bundle("g1", {"tree.png", "leaf.png"});
    ASSERT_TRUE(Open());
    // The WebP picture was added first, yet the PNG wins: the order of extensions decides, not the
    // order of adding.
    EXPECT_EQ(Entry("owl").filename, "owl.png");
    EXPECT_EQ(Entry("owl").type, AssetKind::Image);
    EXPECT_EQ(Entry("hoot").type, AssetKind::ExternalAudio);
    ASSERT_EQ(manager->bundles.size(), 1u);
    EXPECT_EQ(manager->bundles[0]->resource->filename, "g1.bundle");
    EXPECT_EQ(Entry("leaf").bundle, manager->bundles[0]);
    // An unknown key gives no entry and no handle, and neither does a known key without a
    // requester.
    EXPECT_FALSE(manager->GetResource("nothing"));
    EXPECT_FALSE(manager->Register<Bytes>(&Page(0), "nothing", Unowned([](Bytes) {})));
    EXPECT_FALSE(manager->Register<Bytes>(nullptr, "owl", Unowned([](Bytes) {})));
    // The path is joined from folder and name; the book need not list such a file.
    EXPECT_EQ(manager->GetAssetPath("film.mp4"), folder.Path() + "/film.mp4");
}

TEST_F(BookFolderTest, NamesThatLeadOutOfTheFolderAreNeverRead) {
    Files::Write(folder.Path("secret.png"), Square({9, 9, 9, 255}).Encode(BookBuilder::ImageFormat::Png));
    // These names climb to the parent, start at the root, climb from behind a subfolder, or carry
    // a drive prefix. None may enter the index.
    book.Set("files", List{"../secret.png", "/etc/passwd.bor", "a/../../secret.png", "C:secret.png"});
    // Here the group's own name leads out, although its member is harmless, so no bundle may be
    // made.
    book.Set("groups", Table{{"../up", List{"secret.png"}}});
    ASSERT_TRUE(Open());
    EXPECT_TRUE(manager->index.Files().empty());
    EXPECT_TRUE(manager->bundles.empty());
    // Keys carry no extension. As the names were refused when the book was opened, asking for them
    // yields no handle.
    for (const char* key : {"../secret", "/etc/passwd", "a/../../secret"}) {
        EXPECT_FALSE(manager->Register<Bytes>(&Page(0), key, Unowned([](Bytes) {}))) << key;
    }
}

}  // namespace
