/*
 * Drives the store's buy popup with books of the sample site and watches the hub move between
 * shelf, loading screen and player. One test downloads a book that then fails to open, the other
 * shows a shipped book that needs no download. Books are looked up in the catalogue of the running
 * store, so a scene has to be open before Book is called.
 */
#include "engine/io/localization.h"
#include "player/player.h"
#include "store/content/assets_manager.h"
#include "store/edition/zu_buy_book_popup.h"
#include "store/preferences.h"
#include "store/screens/detail/buy_book_popup.h"
#include "store_test.h"

namespace {

using testing::Contains;

class StoreBookTest : public StoreTest {
protected:
    static BookStore::Structure::BookPtr Book(int index) {
        return Hub()->data->GetBookWithID(std::to_string(StoreSite::FIRST_ID + index));
    }
};

// The sample store's archives hold no book that the player can read.
TEST_F(StoreBookTest, ABookThatWillNotOpenBringsTheChildBackToTheShelfWithAWord) {
    Open("store");
    Hub()->preferences->prefs.Set("signup_to_save_books_offered", true);
    Hub()->buyBookPopup->Show(Book(0));
    Run(0.6s);
    TapText(Translate("download"));
    ASSERT_TRUE(RunUntil([] { return Hub()->currentBook != nullptr; }, 60s)) << "the book opens once it is there";
    // currentBook is set while the load is still running, so the end of the load is awaited
    // separately; after the failure currentBook is null again and the alert is up.
    ASSERT_TRUE(RunUntil([] { return !Hub()->loading; }, 30s));
    Run(0.6s);
    EXPECT_EQ(Hub()->currentBook, nullptr);
    EXPECT_TRUE(Hub()->storeCanvas->ActiveSelf());
    EXPECT_FALSE(Shows("LoadingScreen"));
    EXPECT_THAT(VisibleTexts(), Contains(Translate("book_failed_to_open")));
    TapAndSettle("AlertPopup/Panel/Buttons/Button");
    TapObject(*FindObject("Menu/DeleteMode"));
    Run(0.6s);
    EXPECT_TRUE(Shows("ParentsGate")) << "the store answers again";
}

TEST_F(StoreBookTest, TheEditionOpensAShippedBookFromTheApplicationsOwnFolder) {
    Open("BookStore_XJ_ZU");
    const auto shipped = Book(7);
    ASSERT_TRUE(shipped);
    auto* popup = dynamic_cast<ZuBuyBookPopup*>(Hub()->buyBookPopup.Get());
    ASSERT_TRUE(popup);
    // For book 7 the path has to end in "/out/" followed by FIRST_ID + 7.
    popup->Show({Book(6), shipped}, "", true, shipped);
    EXPECT_FALSE(Shows("DetailPopup")) << "nothing to download";
    ASSERT_TRUE(RunUntil([] { return !Hub()->player->path.empty(); }));
    EXPECT_EQ(Hub()->player->path,
              Service<Platform>().Folders().streamingAssets + "/out/" + std::to_string(shipped->id));
    EXPECT_TRUE(Hub()->buyBookPopup->downloadingBooks.empty());
    ASSERT_TRUE(RunUntil([] { return !Hub()->loading; }, 30s));
}

}  // namespace
