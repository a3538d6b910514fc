/*
 * Taps the banners of the two store scenes and checks what they lead to: the collections, another
 * application's address, or a popup. In the plain store the shelf and the collections are two
 * scroll views that trade places, while the edition's scene starts at the collections. Some
 * banners depend on the language, so the fixture sets it in its constructor, before a test opens a
 * scene, and tests change it later through the preferences.
 */
#include "engine/io/localization.h"
#include "store/analytics.h"
#include "store/edition/zu_books.h"
#include "store/preferences.h"
#include "store/screens/popups/gift_popup.h"
#include "store_test.h"
#include "tween/widgets/custom_scroll_rect.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The banners that lead to the collections and to the edition's own pages.
class StoreBannerTest : public StoreTest {
protected:
    explicit StoreBannerTest(std::string_view language = "ru") { device.language = language; }

    // Hides StoreTest::Open, so that each test here also gets reports turned on once the scene is
    // up, for the checks on device.Analytics().
    void Open(const std::string& scene) {
        StoreTest::Open(scene);
        BookStore::Analytics::SetReportEnabled(true);
    }

    // The shelf counts as gone once its object is switched off, not merely when it has moved off
    // the screen.
    static bool ShelfShows() { return Hub()->scroll1->Object().ActiveSelf(); }

    static constexpr const char* BANNER = "AllBooks/CollectionsBanner";
};

TEST_F(StoreBannerTest, ThePlainStoresBannerSlidesTheCollectionsInAndTheMenuBringsTheShelfBack) {
    Open("store");
    ASSERT_TRUE(Shows(BANNER));
    EXPECT_FALSE(Shows("Collections"));
    TapObject(BANNER);
    Run(1s);
    EXPECT_TRUE(Hub()->zuBooksMode);
    EXPECT_TRUE(Shows("Collections"));
    EXPECT_FALSE(ShelfShows()) << "the shelf has slid away";
    EXPECT_TRUE(Shows("CollectionsMenu/AllBooks"));
    EXPECT_FALSE(Shows("Menu/Search"));
    EXPECT_THAT(device.Analytics(), Contains(HasSubstr("tap_zuzu_ban_mainmenu")));
    ASSERT_FALSE(Hub()->zuBooks->zuCollections.empty()) << "the collections of the catalogue are on it";

    TapAndSettle("CollectionsMenu/AllBooks");
    Run(0.5s);
    EXPECT_FALSE(Hub()->zuBooksMode);
    EXPECT_TRUE(ShelfShows());
    EXPECT_FALSE(Shows("Collections"));
    EXPECT_TRUE(Shows("Menu/Search"));
}

TEST_F(StoreBannerTest, TheCollectionsSlideInFromBeyondTheShelfFromTheFirstTimeOn) {
    Open("store");
    const auto x = [](const Ref<CustomScrollRect>& scroll) {
        return Ui::RectOf(scroll->Object()).AnchoredPosition().x;
    };
    // The shelf's width bounds the slide. At 0.15 s the collections stand between 0 and that width
    // and the shelf is left of 0; a second later the collections rest at 0.
    const float width = Hub()->scroll1->GetRect().width;
    ASSERT_GT(width, 0);
    // The second round starts from where the way back left the two views, so a wrong resting place
    // would show there.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        TapObject(BANNER);
        Run(0.15s);
        EXPECT_GT(x(Hub()->scroll2), 0) << "half way in";
        EXPECT_LT(x(Hub()->scroll2), width);
        EXPECT_LT(x(Hub()->scroll1), 0) << "half way out";
        Run(1s);
        EXPECT_FLOAT_EQ(x(Hub()->scroll2), 0);
        TapAndSettle("CollectionsMenu/AllBooks");
        Run(0.5s);
    }
}

TEST_F(StoreBannerTest, TheBannerShowsOnlyForTheLanguageThatHasCollections) {
    Open("store");
    EXPECT_TRUE(Shows(BANNER));
    Hub()->preferences->SetLanguage("en");
    Run(0.2s);
    EXPECT_FALSE(Shows(BANNER));
    Hub()->preferences->SetLanguage("ru");
    Run(0.2s);
    EXPECT_TRUE(Shows(BANNER));
}

class EnglishStoreBannerTest : public StoreBannerTest {
protected:
    EnglishStoreBannerTest() : StoreBannerTest("en") {}
};

TEST_F(EnglishStoreBannerTest, TheFirstCatalogueBringsTheOtherApplicationsBannerUnderTheShelf) {
    Open("store");
    // Picture and Default are alternatives: this catalogue names another application and shows the
    // first, while the edition's catalogue in the next test names none and shows the second.
    EXPECT_TRUE(Shows("AllBooks/Content/CrossPromo/Banner/Picture"));
    EXPECT_FALSE(Shows("AllBooks/Content/CrossPromo/Banner/Default"));
    // It stands under the shelves.
    Hub()->scroll1->SetVerticalNormalizedPosition(0);
    Run(0.2s);
    TapObject("AllBooks/Content/CrossPromo/Banner/Picture");
    EXPECT_THAT(device.openedUrls, Contains("https://example.com/owls"));
}

TEST_F(StoreBannerTest, TheEditionsCrossPromotionLeadsToItsBannerPopup) {
    Open("BookStore_XJ_ZU");
    ASSERT_TRUE(Shows("Collections/Content/CrossPromo/Banner/Default")) << "the catalogue has no other applications";
    // It stands after the collections, beyond the screen's edge.
    Hub()->zuBooks->scrollRect->SetHorizontalNormalizedPosition(1);
    Run(0.2s);
    TapObject("Collections/Content/CrossPromo/MoreBooks");
    ASSERT_TRUE(RunUntil([] { return Shows("EditionGiftPopup"); }));
    Run(0.6s);
    EXPECT_THAT(VisibleTexts(), Contains(Translate("goto")));
    EXPECT_THAT(device.Analytics(), Contains(HasSubstr("tap_more_books_bot")));
    // A tap on MoreBooks is reported under its own event and must not count as a tap on the banner
    // too.
    EXPECT_THAT(device.Analytics(), Not(Contains(HasSubstr("promo_banner_tap"))));
}

TEST_F(StoreBannerTest, TheNewBooksBannerOpensFromTheCollectionsMenuInRussianOnly) {
    Open("BookStore_XJ_ZU");
    TapObject("CollectionsMenu/NewBooks");
    ASSERT_TRUE(RunUntil([] { return Shows("GiftPopup"); }));
    Run(0.6s);
    // The reference is kept so that the texture can be read again after the popup has closed.
    const BookStore::GiftPopup& popup = *Hub()->freeBookPopup;
    EXPECT_NE(popup.bg->GetTexture(), nullptr) << "the picture of the new books";
    EXPECT_THAT(VisibleTexts(), Contains(Translate("new_books")));
    TapAndSettle("GiftPopup/Panel/Button");
    EXPECT_FALSE(Shows("GiftPopup"));
    EXPECT_EQ(popup.bg->GetTexture(), nullptr) << "the picture goes with the banner";

    // The round trip through English checks that the button both goes and comes back without the
    // scene being opened again.
    Hub()->preferences->SetLanguage("en");
    Run(0.2s);
    EXPECT_FALSE(Shows("CollectionsMenu/NewBooks"));
    Hub()->preferences->SetLanguage("ru");
    Run(0.2s);
    EXPECT_TRUE(Shows("CollectionsMenu/NewBooks"));
}

}  // namespace
