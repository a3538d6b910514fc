#include "engine/io/localization.h"
#include "store/content/assets_manager.h"
#include "store/edition/zu_books.h"
#include "store/edition/zu_buy_book_popup.h"
#include "store/preferences.h"
#include "store/screens/shelves/delete_book_popup.h"
#include "store_test.h"
#include "tween/widgets/custom_scroll_rect.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class EditionStoreTest : public StoreTest {
protected:
    EditionStoreTest() {
        Open("BookStore_XJ_ZU");
        Hub()->preferences->prefs.Set("signup_to_save_books_offered", true);
    }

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
    EXPECT_TRUE(std::is_sorted(shares.begin(), top));
    EXPECT_THAT(shares, Contains(testing::FloatNear(0.5f, 0.01f))) << "half way after the first book";
    EXPECT_EQ(Logged("can't download"), 0);
}

TEST_F(EditionStoreTest, InDeleteModeTapsOpenNothingAndTheBadgeAsksFirst) {
    BookStore::UI::ZuCollection& collection = Collection(1);
    for (const auto& book : collection.collectionData->books) {
        Hub()->buyBookPopup->SilentDownloadWithBooksData({book});
        ASSERT_TRUE(RunUntil([&] { return Downloaded(book); }, 60s));
    }
    Hub()->ShowDeleteMenu();
    Run(0.6s);
    EXPECT_TRUE(Shows("DeleteMenu"));
    EXPECT_TRUE(collection.book->deleteGo->ActiveSelf());
    TapObject(collection.book->coverImage->Object());
    Run(0.6s);
    EXPECT_FALSE(Shows("DetailPopup"));
    TapObject(*collection.book->deleteGo);
    Run(0.6s);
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

}  // namespace
