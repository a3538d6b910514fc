/*
 * Publishes changed catalogues on the sample server and restarts the store, so that a cached
 * catalogue and a newer one from the server meet in one start. The tests check which of the two
 * stays installed and that the edition's collections hold the books of that one. Both follow the
 * same order: open once to fill the cache, publish, StartAgain, then look.
 */
#include "engine/io/files.h"
#include "foundation/codecs/bor.h"
#include "store/content/assets_manager.h"
#include "store/edition/zu_books.h"
#include "store/preferences.h"
#include "store/screens/detail/buy_book_popup.h"
#include "store_test.h"

namespace {

using SampleServer::Fault;
using SampleServer::SeenRequest;

class StoreCatalogueTest : public StoreTest {
protected:
    std::string Store() const { return site.Path() + "/stores/test"; }
    std::string CachedPicture() const { return device.folders.temporaryCache + "/cache/slow.png"; }

    void Publish(const Table& catalogue) const { Files::Write(Store() + "/data.bor", BOR::Encode(catalogue)); }

    // The server address, the store id and the scenes are set anew after Restart and before Open,
    // so that the new run asks the same server for the same store.
    void StartAgain(const std::string& scene = "store") {
        Restart({1024, 768});
        Service<Configuration>().contentUrl = server.Url();
        Service<Configuration>().storeId = "test";
        RegisterScenes(Service<Scenes>());
        Open(scene);
    }

    static std::string FirstTitle() { return Hub()->data->GetBookWithID(std::to_string(StoreSite::FIRST_ID))->title; }
};

TEST_F(StoreCatalogueTest, AnOlderCatalogueWhosePicturesComeLastDoesNotReplaceTheNewerOne) {
    Table old = StoreSite::Catalogue();
    old.Get<List>("resources").Add("slow.png");
    Publish(old);
    Files::Write(Store() + "/slow.png", Bytes(4000, 7));
    Open("store");
    // The cached copy comes first on the next start, and its picture has to be fetched again, slowly.
    Files::Remove(CachedPicture());
    Table fresh = StoreSite::Catalogue();
    fresh.Get<Table>("languages").Get<Table>("en").Get<List>("books")[0].As<Table>().Set("title", "Fresh");
    Publish(fresh);
    // Just slow.png is held back: its 4000 bytes at 2000 per second take about two seconds, which
    // lets the server's catalogue go in before the cached one has its last picture.
    server.SetFaults([](const SeenRequest& seen) {
        return seen.path.ends_with("slow.png") ? Fault{.bytesPerSecond = 2000} : Fault{};
    });
    StartAgain();
    EXPECT_EQ(FirstTitle(), "Fresh");
    ASSERT_TRUE(RunUntil([&] { return Files::IsFile(CachedPicture()); }, 60s));
    // The picture's arrival is the moment at which the older catalogue could still be installed,
    // so the title is read again a little later.
    Run(0.5s);
    EXPECT_EQ(FirstTitle(), "Fresh") << "the server's copy stays installed";
}

TEST_F(StoreCatalogueTest, TheEditionsCollectionsHoldTheBooksOfTheCatalogueInstalledLast) {
    constexpr const char* EDITION = "BookStore_XJ_ZU";
    Open(EDITION);
    // The server's next copy has a new version of the first collection's first book.
    Table fresh = StoreSite::Catalogue();
    fresh.Get<Table>("languages").Get<Table>("en").Get<List>("books")[0].As<Table>().Set("version", 2);
    Publish(fresh);
    StartAgain(EDITION);
    const auto book = Hub()->data->GetBookWithID(std::to_string(StoreSite::FIRST_ID));
    ASSERT_EQ(book->version, 2);
    const auto& collection = *Hub()->zuBooks->zuCollections.at(0)->collectionData;
    ASSERT_EQ(collection.books.at(0)->id, StoreSite::FIRST_ID);
    EXPECT_EQ(collection.books[0]->version, 2);

    Hub()->preferences->prefs.Set("signup_to_save_books_offered", true);
    // The download is asked for with the collection's book and checked with the catalogue's, so
    // the two have to agree on version 2.
    Hub()->buyBookPopup->SilentDownloadWithBooksData({collection.books[0]});
    EXPECT_TRUE(RunUntil([&] { return Hub()->assetsManager->IsBookDownloaded(*book); }, 60s))
        << "the book is there in the version that the catalogue lists";
}

}  // namespace
