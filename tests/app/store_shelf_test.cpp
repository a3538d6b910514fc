/*
 * Checks the store's shelf: the order of its books, the search, the language, the gate before the
 * delete mode, the back key and a start without a catalogue. The order test compares bare tiles
 * with no scene, the start test loads the scene by hand, and the tests of `StoreShelfTest` begin
 * with the store already open. `Tiles` and `ShelfTitles` read the hub's list of tiles and leave
 * out the inactive ones, so a book filtered out by the search does not appear in them.
 */
#include "engine/application.h"
#include "engine/io/localization.h"
#include "engine/ui/controls/input_field.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"
#include "store/screens/detail/buy_book_popup.h"
#include "store/screens/popups/base_popup.h"
#include "store/screens/popups/parents_gate_popup.h"
#include "store/screens/shelves/books.h"
#include "store_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;

/// The tiles that show, in shelf order.
std::vector<BookStore::UI::Book*> Tiles() {
    // The pointers are borrowed from the hub's list, so fetch them again after anything that
    // changes the shelf.
    std::vector<BookStore::UI::Book*> tiles;
    for (const Ref<BookStore::UI::Book>& tile : StoreTest::Hub()->books->books) {
        if (tile->Object().ActiveSelf()) tiles.push_back(tile);
    }
    return tiles;
}

std::vector<std::string> ShelfTitles() {
    std::vector<std::string> titles;
    for (const Ref<BookStore::UI::Book>& tile : StoreTest::Hub()->books->books) {
        if (tile->Object().ActiveSelf()) titles.push_back(tile->bookData->title);
    }
    return titles;
}

using BookOrderTest = EngineTest;

TEST_F(BookOrderTest, OrderedBooksComeFirstAndTiesKeepTheCataloguesOrder) {
    struct Case {
        int order, listing;
    };
    std::vector<std::unique_ptr<BookStore::UI::Book>> books;
    for (const Case c : {Case{0, 0}, {2, 1}, {1, 2}, {2, 3}, {0, 4}, {1, 5}}) {
        // Each tile is allocated on its own, so this reference and the pointers taken later stay
        // valid as the vector grows.
        auto& book = *books.emplace_back(std::make_unique<BookStore::UI::Book>());
        book.bookData = std::make_shared<BookStore::Structure::Book>(Table{{"id", c.listing},
                                                                           {"keywords", "top"},
                                                                           {"order", c.order},
                                                                           {"version", 1},
                                                                           {"images_version", 1},
                                                                           {"screens_count", 0},
                                                                           {"title", "t"}},
                                                                     "en");
        book.listingOrder = c.listing;
    }
    std::vector<BookStore::UI::Book*> sorted;
    for (const auto& book : books) sorted.push_back(book.get());
    // `std::ranges::sort` does not keep the order of equal elements, so the comparison itself has
    // to settle ties by `listingOrder`.
    std::ranges::sort(sorted, [](auto* l, auto* r) { return BookStore::UI::Book::CompareBooksOrder(*l, *r); });
    std::vector<int> listing;
    for (const auto* book : sorted) listing.push_back(book->listingOrder);
    // Order 1 comes first with listings 2 and 5, then order 2 with 1 and 3. Order 0 means no order
    // at all and goes last, with 0 and 4.
    EXPECT_THAT(listing, ElementsAre(2, 5, 1, 3, 0, 4));
    // Sorting needs a strict comparison: a book that came before itself would make the sort's
    // behaviour undefined.
    for (const auto* book : sorted) EXPECT_FALSE(BookStore::UI::Book::CompareBooksOrder(*book, *book));
}

using StoreStartTest = StoreTest;

TEST_F(StoreStartTest, WithNoCatalogueAnywhereTheStoreSaysSoAndItsButtonTriesAgain) {
    Service<Configuration>().contentUrl = "http://127.0.0.1:1";
    // `Open` would not do here, since it waits for catalogue data that cannot arrive.
    Service<Scenes>().Load("store");
    ASSERT_TRUE(RunUntil([] { return Shows("AlertPopup"); }, 120s));
    Run(0.6s);
    EXPECT_THAT(VisibleTexts(), Contains(Translate("first_launch_internet")));
    EXPECT_EQ(Hub()->data, nullptr);

    // The assets manager already exists and holds an address of its own, so that one is changed
    // and not the configuration's.
    Hub()->assetsManager->contentUrl = server.Url();
    // Discards the requests seen so far, so that the list read below holds only those of the
    // second attempt.
    server.TakeRequests();
    TapAndSettle("AlertPopup/Panel/Buttons/Button");
    ASSERT_TRUE(RunUntil([] { return Hub()->data != nullptr; }));
    std::vector<std::string> preloaded;
    for (const SampleServer::SeenRequest& seen : server.TakeRequests("/resources/alert-newbooks")) {
        preloaded.push_back(seen.path.substr(seen.path.rfind('/') + 1));
    }
    EXPECT_THAT(preloaded, UnorderedElementsAre("alert-newbooks.png", "alert-newbooks@3x.png"))
        << "a low-resolution store leaves out the pictures marked @2x";
    EXPECT_FALSE(Shows("AlertPopup"));
}

class StoreShelfTest : public StoreTest {
protected:
    // A failed wait in `Open` is a fatal failure, and after one in the constructor googletest does
    // not run the test's body.
    StoreShelfTest() { Open("store"); }
};

TEST_F(StoreShelfTest, TheShelfShowsTheCataloguesBooksOnEnoughShelves) {
    // The sample site gives its first two books the orders 2 and 1, so the second listed, "Ten
    // Little Boats", leads. The other six have no order and stay as listed.
    EXPECT_THAT(ShelfTitles(), ElementsAre("Ten Little Boats", "The Sleepy Owl", "Where Is Teddy?", "The Big Red Bus",
                                           "Milo Loves Rain", "Moon Garden", "Hop, Bunny, Hop", "Snow for Sasha"));
    // Eight books and two collections make ten tiles, five to a shelf: 10 / 5 + 3 = 5 shelves.
    EXPECT_EQ(Hub()->books->shelvesContainer->ChildCount(), (8 + 2) / 5 + 3) << "the collections' hidden tiles count";
    EXPECT_EQ(Hub()->books->otherBooks.size(), 2u) << "the visible, available collections";
    // A tile shows its title as text until the cover is there, so the hidden text marks the
    // cover's arrival.
    ASSERT_TRUE(RunUntil([] { return !Tiles()[0]->titleText->Object().ActiveSelf(); })) << "the cover has arrived";
    EXPECT_THAT(VisibleTexts(), Contains("NEW"));
}

TEST_F(StoreShelfTest, TheSearchFieldKeepsOnlyTheBooksThatMatch) {
    TapObject("Menu/Search");
    Type("bu");
    Run(0.5s);
    EXPECT_EQ(Hub()->books->searchField->GetText(), "BU");
    // The match ignores capitals and looks inside the title: "bu" is found in "Bus" and in
    // "Bunny".
    EXPECT_THAT(ShelfTitles(), ElementsAre("The Big Red Bus", "Hop, Bunny, Hop"));
    Hub()->books->searchField->SetText("");
    EXPECT_EQ(ShelfTitles().size(), 8u);
}

TEST_F(StoreShelfTest, TheLanguageRebuildsTheShelf) {
    Hub()->preferences->SetLanguage("ru");
    // One step is enough for the new tiles, while the words on the screen get half a second more.
    Step();
    EXPECT_EQ(ShelfTitles().front(), "Десять лодочек");
    Run(0.5s);
    EXPECT_THAT(VisibleTexts(), Contains("Поиск"));
}

TEST_F(StoreShelfTest, ALongPressAsksAGrownUpBeforeTheDeleteMode) {
    const Vec2 cover = Ui::ScreenCenterOf(Tiles()[2]->coverImage->Object());
    Press(cover);
    // Held for over a second before the release, so that it counts as a long press.
    Run(1.1s);
    Release();
    Run(0.6s);
    ASSERT_TRUE(Shows("ParentsGate"));
    EXPECT_FALSE(Shows("DetailPopup")) << "a long press is no tap";
    // The back key closes the gate unanswered, which must leave the delete mode off.
    PressBack();
    Run(0.6s);
    EXPECT_FALSE(Shows("ParentsGate"));
    EXPECT_FALSE(Hub()->isDeletingBook());
}

TEST_F(StoreShelfTest, TheBackKeyClosesTheLastPopupAndThenQuits) {
    TapAndSettle("Menu/DeleteMode");
    TapObject(Tiles()[0]->coverImage->Object());
    Run(0.6s);
    ASSERT_TRUE(Shows("ParentsGate"));
    EXPECT_FALSE(Shows("DetailPopup")) << "the gate keeps the shelf out of reach";
    // Shown by code because the gate blocks taps on the shelf. The gate is shown again after the
    // detail popup, which makes it the last one and so the first that the back key closes.
    Hub()->buyBookPopup->Show(Tiles()[0]->bookData);
    Hub()->parentsGatePopup->Show(nullptr);
    Run(0.6s);
    PressBack();
    Run(0.6s);
    EXPECT_FALSE(Shows("ParentsGate"));
    EXPECT_TRUE(Shows("DetailPopup"));
    PressBack();
    Run(0.6s);
    EXPECT_FALSE(Shows("DetailPopup"));
    EXPECT_FALSE(Application::QuitRequested());
    PressBack();
    EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
