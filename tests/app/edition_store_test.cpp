/*
 * Plays the store edition by touch, from the splash to the shelf, and on to downloading, deleting
 * and opening sets of books. The common fixture opens the store scene and hands out the shelf's
 * collections by index. The link fixture builds on it but first writes a changed catalogue,
 * because the store must find it there when it opens. The start-up test uses neither and loads the
 * scene itself, so that it can watch the splash from its first frame.
 */
#include "engine/io/files.h"
#include "engine/io/localization.h"
#include "engine/ui/canvas/canvas_group.h"
#include "foundation/codecs/bor.h"
#include "player/player.h"
#include "store/analytics.h"
#include "store/content/assets_manager.h"
#include "store/edition/zu_book_store.h"
#include "store/edition/zu_books.h"
#include "store/edition/zu_buy_book_popup.h"
#include "store/preferences.h"
#include "store/screens/overlays/animation_screen.h"
#include "store/screens/shelves/delete_book_popup.h"
#include "store_test.h"
#include "tween/widgets/custom_scroll_rect.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class EditionStoreTest : public StoreTest {
protected:
    void SetUp() override {
        Open("BookStore_XJ_ZU");
        Hub()->preferences->prefs.Set("signup_to_save_books_offered", true);
    }

    // The reference is good only until the shelf is rebuilt, since each installation of the data
    // replaces the collections; take it anew after a reload. A missing index throws instead of
    // reading past the end.
    static BookStore::UI::ZuCollection& Collection(int index) { return *Hub()->zuBooks->zuCollections.at(index); }
    static bool Downloaded(const BookStore::Structure::BookPtr& book) {
        return Hub()->assetsManager->IsBookDownloaded(*book);
    }
};

TEST_F(EditionStoreTest, TheFirstScreenIsTheShelfOfVisibleCollections) {
    EXPECT_TRUE(Hub()->zuBooksMode);
    EXPECT_EQ(Hub()->scroll2->GetRectTransform().AnchoredPosition().x, 0);
    ASSERT_EQ(Hub()->zuBooks->zuCollections.size(), 3u) << "the fourth is hidden";
    EXPECT_EQ(Hub()->zuBooks->shelvesContainer->ChildCount(), 3);
    EXPECT_EQ(Collection(0).book->bookData->id, StoreSite::FIRST_ID);
    EXPECT_TRUE(Collection(0).game->ActiveSelf());
    EXPECT_FALSE(Collection(0).soonCover->Object().ActiveSelf());
    // The third set has no book to open: its cover for what comes soon stands in place of its game
    // object, and its banner takes no touches.
    BookStore::UI::ZuCollection& soon = Collection(2);
    EXPECT_FALSE(soon.book);
    EXPECT_FALSE(soon.game->ActiveSelf());
    EXPECT_TRUE(soon.soonCover->Object().ActiveSelf());
    EXPECT_FALSE(soon.banner->RaycastTarget());
    EXPECT_TRUE(Collection(1).bannerTex) << "the banners have arrived one after another";
}

TEST_F(EditionStoreTest, ACollectionDownloadsBookByBookAndThenLeavesThePage) {
    TapObject(Collection(0).book->coverImage->Object());
    Run(0.6s);
    ASSERT_TRUE(Shows("DetailPopup"));
    auto& popup = *Hub()->buyBookPopup;
    EXPECT_EQ(popup.booksData.size(), 2u);
    std::vector<float> shares;
    TapText(Translate("download"));
    // The condition doubles as a probe, recording the bar each time it is asked. It records before
    // it looks for the popup, so there is at least one share for `max_element` to find.
    ASSERT_TRUE(RunUntil(
        [&] {
            shares.push_back(popup.progressSlider->Value());
            return !Shows("DetailPopup");
        },
        60s));
    EXPECT_TRUE(Downloaded(popup.booksData[0]) && Downloaded(popup.booksData[1]));
    // Once the set is whole the bar goes back to rest.
    const auto top = std::ranges::max_element(shares);
    EXPECT_GT(*top, 0.9f);
    // Only the climb to the peak must be in order; the bar's fall back to rest comes after it and
    // would fail a check of the whole list.
    EXPECT_TRUE(std::is_sorted(shares.begin(), top));
    // With two books, one finished and one not begun make 1 / 2 = 0.5.
    EXPECT_THAT(shares, Contains(testing::FloatNear(0.5f, 0.01f))) << "half way after the first book";
    EXPECT_EQ(Logged("can't download"), 0);
}

TEST_F(EditionStoreTest, InDeleteModeTapsOpenNothingAndTheBadgeAsksFirst) {
    BookStore::UI::ZuCollection& collection = Collection(1);
    // Each book is fetched on its own and waited for, so the whole set is on the device before
    // delete mode begins.
    for (const auto& book : collection.collectionData->books) {
        Hub()->buyBookPopup->SilentDownloadWithBooksData({book});
        ASSERT_TRUE(RunUntil([&] { return Downloaded(book); }, 60s));
    }
    Hub()->ShowDeleteMenu();
    Run(0.6s);
    EXPECT_TRUE(Shows("DeleteMenu"));
    EXPECT_TRUE(collection.book->deleteGo->ActiveSelf());
    // Outside delete mode this same tap on a cover brings up the detail popup.
    TapObject(collection.book->coverImage->Object());
    Run(0.6s);
    EXPECT_FALSE(Shows("DetailPopup"));
    TapObject(*collection.book->deleteGo);
    Run(0.6s);
    // The question need only contain the first book's title, but agreeing to it removes every book
    // of the set, as the two checks below show.
    EXPECT_THAT(Hub()->deleteBookPopup->text->GetText(), HasSubstr(collection.collectionData->books[0]->title));
    TapText(Translate("delete"));
    Run(0.6s);
    EXPECT_FALSE(Downloaded(collection.collectionData->books[0]));
    EXPECT_FALSE(Downloaded(collection.collectionData->books[1]));
    TapText(Translate("done"));
    Run(0.6s);
    EXPECT_FALSE(Hub()->isDeletingBook());
    EXPECT_TRUE(Shows("CollectionsMenu"));
}

using EditionStartTest = StoreTest;

// The scene is loaded here and not by a fixture's `SetUp`, which leaves the splash still up when
// the checks begin.
TEST_F(EditionStartTest, TheSplashGoesAfterTheCatalogueAndEveryInstallationRebuildsTheShelf) {
    Service<Scenes>().Load("BookStore_XJ_ZU");
    Step();
    auto& edition = dynamic_cast<ZuBookStore&>(*Hub());
    EXPECT_TRUE(edition.zuBooksMode) << "the collections are the first screen";
    const BookStore::Misc::AnimationScreen& splash = *edition.animationScreen;
    EXPECT_TRUE(splash.progress->Object().ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return edition.data != nullptr; }));
    // Counted from the arrival of the data, the splash is still opaque at 1.45 s, is fading at
    // 1.65 s and has gone by 1.85 s. Changing the length of the delay or of the fade means moving
    // these three moments together.
    Run(1.45s);
    EXPECT_EQ(splash.canvasGroup->Alpha(), 1);
    Run(0.2s);
    EXPECT_LT(splash.canvasGroup->Alpha(), 1);
    EXPECT_TRUE(splash.progress->Object().ActiveSelf()) << "the percentage stays while the splash fades";
    Run(0.2s);
    EXPECT_FALSE(splash.progress->Object().ActiveSelf());
    EXPECT_FALSE(edition.isLoadingScreenVisible());

    int installations = 0, atOnce = 0;
    // The two ways to wait differ: this one counts each later installation, while
    // `DoWhenDataIsLoaded` runs its action at once here because the data is already in.
    edition.onDataLoad.Add(Unowned([&] { ++installations; }));
    edition.DoWhenDataIsLoaded(Unowned([&] { ++atOnce; }));
    EXPECT_EQ(atOnce, 1);
    // A `Ref` does not keep its object alive and reads as empty once that is gone, which is how
    // the check below tells a new shelf from a reused one.
    const Ref<BookStore::UI::ZuCollection> first = edition.zuBooks->zuCollections.at(0);
    edition.LoadData();
    ASSERT_TRUE(RunUntil([&] { return installations > 0; }));
    Step();
    EXPECT_FALSE(first) << "the shelf is built anew";
    EXPECT_EQ(edition.zuBooks->zuCollections.size(), 3u);
    // Had the action been kept, the second installation would have made this 2.
    EXPECT_EQ(atOnce, 1) << "an action that ran at once is not kept";
}

/// The test store, with its first English set leading to a page of its own and the books of its first two sets
/// shipped with the application.
class EditionLinkTest : public EditionStoreTest {
protected:
    static constexpr const char* PAGE = "https://example.org/more-books";

    // The tables taken out of the catalogue share its contents, so changing `english` and its
    // books changes what is encoded from `catalogue` at the end.
    static void WriteCatalogue(const std::string& store) {
        const Table catalogue = StoreSite::Catalogue();
        const auto english = catalogue.Get<Table>("languages").Get<Table>("en");
        english.Get<List>("collections")[0].As<Table>().Set("openUrl", PAGE);
        for (const Value& book : english.Get<List>("books")) {
            // Takes in the ids from `FIRST_ID` to `FIRST_ID + 3`; the book at `FIRST_ID + 4` is
            // the first that still has to be downloaded.
            if (book.As<Table>().GetInt("id") < StoreSite::FIRST_ID + 4) book.As<Table>().Set("local", true);
        }
        Files::Write(store + "/data.bor", BOR::Encode(catalogue));
    }

    void SetUp() override {
        // Must come before the base `SetUp`, which opens the store on whatever catalogue is there.
        WriteCatalogue(site.Path() + "/stores/test");
        EditionStoreTest::SetUp();
        BookStore::Analytics::SetReportEnabled(true);
    }
};

TEST_F(EditionLinkTest, ACollectionWithAPageShowsItsLinkEvenWhenItsBooksAreThere) {
    TapObject(Collection(0).book->coverImage->Object());
    Run(0.6s);
    ASSERT_TRUE(Shows("DetailPopup")) << "the page is the way in, not the book";
    EXPECT_TRUE(Shows("DetailPopup/Panel/Footer/ButtonsGroup/Open"));
    EXPECT_FALSE(Shows("DetailPopup/Panel/Footer/ButtonsGroup/Download"));
    EXPECT_TRUE(Hub()->player->path.empty());
    TapText(Translate("goto"));
    Run(0.6s);
    ASSERT_TRUE(Shows("ParentsGate"));
    // The gate is dismissed unanswered the first time, and the page must stay unopened; only the
    // second visit answers it.
    Hub()->parentsGatePopup->Hide(Callback<>());
    Run(0.6s);
    EXPECT_TRUE(device.openedUrls.empty());
    TapText(Translate("goto"));
    Run(0.6s);
    AnswerTheGate();
    EXPECT_THAT(device.openedUrls, Contains(PAGE));
    const auto events = device.Analytics();
    // One dismissed and one answered visit must between them leave events with all three statuses.
    for (const char* status : {"tap", "failed", "success"}) {
        EXPECT_THAT(events, Contains(AllOf(HasSubstr("tap_go_to_PN"), HasSubstr(status)))) << status;
    }
}

TEST_F(EditionLinkTest, ACollectionShippedWithTheApplicationOpensAtOnceFromItsFolder) {
    TapObject(Collection(1).book->coverImage->Object());
    ASSERT_TRUE(RunUntil([] { return !Hub()->player->path.empty(); }));
    EXPECT_FALSE(Shows("DetailPopup"));
    EXPECT_EQ(Hub()->player->path, Service<Platform>().Folders().streamingAssets + "/out/" +
                                       std::to_string(Collection(1).collectionData->books[0]->id));
    // An empty list shows that the path came from the shipped folder and not from a download begun
    // behind the scenes.
    EXPECT_TRUE(Hub()->buyBookPopup->downloadingBooks.empty());
    ASSERT_TRUE(RunUntil([] { return !Hub()->loading; }, 30s));
}

}  // namespace
