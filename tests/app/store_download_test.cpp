/*
 * Takes downloads through the buy popup while the sample server stalls or refuses chosen archives.
 * The fixture opens the store, AskFor goes through a book's page as a user would, and Stall keeps
 * a download unfinished for as long as a test needs it. The tests then watch three places that
 * must agree: the popup's list of downloads, the page's footer and the tile on the shelf.
 */
#include "engine/io/localization.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"
#include "store/screens/detail/buy_book_popup.h"
#include "store/screens/shelves/books.h"
#include "store_test.h"

namespace {

using SampleServer::Fault;
using SampleServer::SeenRequest;
using testing::Contains;
using testing::Not;

class StoreDownloadTest : public StoreTest {
protected:
    StoreDownloadTest() {
        Open("store");
        // The one-time question about signing up would stand over everything here.
        Hub()->preferences->prefs.Set("signup_to_save_books_offered", true);
    }

    static BookStore::Structure::BookPtr Book(int index) {
        return Hub()->data->GetBookWithID(std::to_string(StoreSite::FIRST_ID + index));
    }

    static bool Downloaded(int index) { return Hub()->assetsManager->IsBookDownloaded(*Book(index)); }

    /// Opens a book's page and asks for it.
    void AskFor(int index) {
        Hub()->buyBookPopup->Show(Book(index));
        Run(0.6s);
        TapText(Translate("download"));
        // Two steps let the tap take effect without waiting for the download, whose state the
        // tests look at next.
        Step(2);
    }

    /// Makes the server fall silent in the middle of a book, so that it stays on its way.
    void Stall(int index) {
        // The dash ends the number, so that a book whose id merely begins with the same digits is
        // not stalled too.
        const std::string archive = fmt::format("/files/{}-", StoreSite::FIRST_ID + index);
        server.SetFaults([archive](const SeenRequest& seen) {
            // The request for bytes 0-2048 is let through, so the download starts properly and
            // falls silent after 10 bytes of a later request.
            const bool chunk = seen.path.find(archive) != std::string::npos && seen.range != "bytes=0-2048";
            return chunk ? Fault{.cutAfter = 10, .stall = true} : Fault{};
        });
    }
};

TEST_F(StoreDownloadTest, ABookAskedForMeanwhileWaitsAndStartsWhenTheFirstEnds) {
    Stall(0);
    AskFor(0);
    EXPECT_TRUE(Hub()->buyBookPopup->IsDownloading(Book(0), true));
    EXPECT_TRUE(Shows("DetailPopup/Panel/Footer/ProgressGroup"));
    TapAndSettle("DetailPopup/Panel/Close");
    AskFor(2);
    Run(0.6s);
    EXPECT_THAT(VisibleTexts(), Contains(Translate("book_added_to_download_queue")));
    // With false a waiting book counts as well; with true just the one under way does. Book 2 is
    // queued here, so it answers yes to the first and no to the second.
    EXPECT_TRUE(Hub()->buyBookPopup->IsDownloading(Book(2), false));
    EXPECT_FALSE(Hub()->buyBookPopup->IsDownloading(Book(2), true));
    TapAndSettle("AlertPopup/Panel/Buttons/Button");
    TapAndSettle("DetailPopup/Panel/Close");

    Hub()->buyBookPopup->Show(Book(0));
    Run(0.6s);
    EXPECT_TRUE(Shows("DetailPopup/Panel/Footer/ProgressGroup"));
    // Book 0 would stall forever, so cancelling it is what frees the queue. The fault stays in
    // place but matches book 0's archive alone, and book 2 gets through.
    TapAndSettle("DetailPopup/Panel/Footer/ProgressGroup/Cancel");
    ASSERT_TRUE(RunUntil([] { return Downloaded(2); }, 60s));
    EXPECT_FALSE(Downloaded(0));
    EXPECT_TRUE(Hub()->buyBookPopup->downloadingBooks.empty());
}

TEST_F(StoreDownloadTest, AFailedDownloadSaysWhyAndLeavesTheWayFree) {
    const std::string broken = fmt::format("/files/{}-", StoreSite::FIRST_ID + 3);
    server.SetFaults([broken](const SeenRequest& seen) {
        // Every request for book 3's archive gets the error, the small first one included. The
        // fault is not lifted later, so book 4 has to succeed while book 3 still cannot.
        return seen.path.find(broken) != std::string::npos ? Fault{.status = 500} : Fault{};
    });
    AskFor(3);
    ASSERT_TRUE(RunUntil([] { return FindObject("AlertPopup") != nullptr; }, 60s));
    Run(0.6s);
    EXPECT_THAT(VisibleTexts(), Contains(Translate("check_internet_connection")));
    EXPECT_TRUE(Hub()->buyBookPopup->downloadingBooks.empty());
    EXPECT_TRUE(Shows("DetailPopup/Panel/Footer/ButtonsGroup")) << "ready to try again";
    TapAndSettle("AlertPopup/Panel/Buttons/Button");
    TapAndSettle("DetailPopup/Panel/Close");
    Hub()->buyBookPopup->SilentDownloadWithBooksData({Book(4)});
    ASSERT_TRUE(RunUntil([] { return Downloaded(4); }, 60s));
    EXPECT_FALSE(Downloaded(3));
}

TEST_F(StoreDownloadTest, CancellingDropsTheShownBookAndItsBarOnTheShelf) {
    Stall(1);
    AskFor(1);
    // The iterator is used again after the cancel, so the list of tiles must not be rebuilt in
    // between. Inactive tiles are passed over, as their bars say nothing about the shelf.
    const auto tile = std::ranges::find_if(Hub()->books->books, [](const auto& each) {
        return each->bookData->id == StoreSite::FIRST_ID + 1 && each->Object().ActiveSelf();
    });
    ASSERT_NE(tile, Hub()->books->books.end());
    EXPECT_TRUE((*tile)->DownloadBarShown());
    TapAndSettle("DetailPopup/Panel/Footer/ProgressGroup/Cancel");
    EXPECT_TRUE(Hub()->buyBookPopup->downloadingBooks.empty());
    EXPECT_TRUE(Shows("DetailPopup/Panel/Footer/ButtonsGroup"));
    Run(1s);
    EXPECT_FALSE((*tile)->DownloadBarShown());
    EXPECT_FALSE(Downloaded(1));
}

}  // namespace
