/*
 * Turns small JSON catalogues into BOR, parses them and checks how ids, languages, collections and
 * promotions resolve. A successful parse becomes the shared instance and fills the shared books
 * data manager, whereas a rejected one returns null and leaves both alone. What the device
 * remembers of a book lives in preferences under the book's id, apart from the parsed records. A
 * separate test covers the check of e-mail addresses.
 */
#include "foundation/codecs/bor.h"
#include "foundation/codecs/json.h"
#include "store/catalogue/books_data_manager.h"
#include "store/common.h"
#include "store/edition/zu_data.h"
#include "store/preferences.h"
#include "support/engine_test.h"

namespace {

using namespace BookStore::Structure;
using CatalogueTest = EngineTest;

Bytes FromJson(std::string_view text) {
    return BOR::Encode(Json::Decode(text));
}

// Ids come both as numbers and as strings, and both forms name the same book. Book 10 is listed
// under two languages, while 99 and "x" name nothing.
constexpr char CATALOGUE[] = R"({
    "languages": {
        "ru": {"books": [{"id": 10, "title": "Сова", "keywords": "top", "order": 2.9}, {"id": 11, "order": 5}],
               "collections": [{"id": "link", "openUrl": "https://example.org"}]},
        "en": {"books": [{"id": 10, "title": "Owl"}, {"id": 12, "local": true}], "mainbooks": ["12", 11],
               "collections": [{"id": "hidden", "books": [12]}, {"id": "soon", "available": false},
                               {"id": "forest", "visible": true, "imageVersion": 2.5, "books": [10, 99, "12"]}],
               "cross-promo": ["b", "a", "x"]}},
    "cross-promo": [{"id": "a"}, {"id": "b", "imageVersion": 2.5}],
    "booksDataManager": [[10, "11", 12, 13]]})";

TEST_F(CatalogueTest, IdsResolveToTheFirstRecordRead) {
    const DataPtr data = Data::Parse(FromJson(CATALOGUE));
    const Language& english = *data->CurrentLangData();
    // The "ru" record of book 10 is read first and wins, and its 2.9 is cut to 2. The whole number
    // 5 of book 11 leaves the order at 0.
    EXPECT_EQ(data->GetBookWithID("10")->order, 2);
    EXPECT_EQ(data->GetBookWithID("11")->order, 0);
    // Book 11 is listed only under "ru", so the English main books reach across languages to find
    // it.
    EXPECT_EQ(english.mainBooks[1]->language, "ru");
    // An id without a record keeps its place as null, so positions still match the catalogue and
    // readers of the list have to expect gaps.
    EXPECT_THAT(data->GetCollectionWithID("forest")->books,
                testing::ElementsAre(data->GetBookWithID("10"), nullptr, english.allBooks[1]));
    EXPECT_EQ(data->GetCollectionWithID("forest")->imageVersion, 1);
    EXPECT_EQ(data->GetCollectionWithID("soon")->Image(), "comingsoon/banner");
    // The order is that of the language's own list, "b" before "a", not that of the shared
    // promotions.
    EXPECT_THAT(english.crossPromo, testing::ElementsAre(data->crossPromo[1], data->crossPromo[0], nullptr));
    // Each call moves on: three requests for book 10 give 11, 12 and then -1, so their order
    // matters.
    for (const int expected : {11, 12, -1}) {
        EXPECT_EQ(BooksDataManager::GetInstance().GetNeededBookGroupBanner(10), expected);
    }
}

TEST_F(CatalogueTest, ARejectedCatalogueChangesNothing) {
    const DataPtr installed = Data::Parse(FromJson(CATALOGUE));
    // Some of these fail only near the end, at the main books or the banner groups, when much has
    // been read already. Nothing may be installed before the whole catalogue has passed.
    for (const char* bad : {"[]", "{}", R"({"languages": {"en": 5}})", R"({"languages": {"en": {"books": [7]}}})",
                            R"({"languages": {"en": {"books": [{"id": 1, "title": 2}]}}})",
                            R"({"languages": {"en": {"books": [{"id": 1, "title": "bad"}], "mainbooks": [2]}}})",
                            R"({"languages": {}, "booksDataManager": [[1], 2]})"}) {
        EXPECT_FALSE(Data::Parse(FromJson(bad))) << bad;
    }
    EXPECT_EQ(Data::Instance(), installed);
    EXPECT_EQ(BooksDataManager::GetInstance().GetArrayIndexWithBook("11"), 0);
    const auto next = FromJson(R"({"languages": {"en": {"books": [{"id": 1, "title": "good"}], "mainbooks": [1]}}})");
    // Book 1 also occurs in rejected catalogues, titled "bad". As the first record read wins,
    // "good" shows that none of their records stayed behind.
    EXPECT_EQ(Data::Parse(next)->languages[0].mainBooks[0]->title, "good");
}

TEST_F(CatalogueTest, WhatTheDeviceKnowsOfABookOutlivesItsRecord) {
    // The reads count is kept in this component's booksPrefs, so it is created before any book is
    // asked.
    const Ref<BookStore::Preferences> preferences = SceneObject::Create().AddComponent<BookStore::Preferences>();
    // Each call makes a new record, so whatever a later one remembers must come from the
    // preferences.
    const auto book = [](int version) { return Book(Table{{"id", 7}, {"version", version}}, "en"); };
    EXPECT_TRUE(book(2).IsNew());
    EXPECT_EQ(book(2).DownloadedVersion(), -1);
    // A book that was never downloaded, version -1, does not count as updated.
    EXPECT_FALSE(book(2).IsUpdated());
    EXPECT_EQ(book(2).ReadsCount(), 0);

    book(2).SetIsNew(false);
    book(2).SetDownloadedVersion(2);
    book(2).SetReadsCount(3);
    EXPECT_FALSE(book(3).IsNew());
    EXPECT_FALSE(book(2).IsUpdated());
    // The stored version is 2, so only a record with a higher version, such as 3, counts as an
    // update.
    EXPECT_TRUE(book(3).IsUpdated());
    EXPECT_EQ(book(3).ReadsCount(), 3);
    EXPECT_FALSE(Prefs::Get("is-new-7", true));
    EXPECT_EQ(Prefs::Get("book-version-7", 0), 2);
    EXPECT_EQ(preferences->booksPrefs.Get("reads-count-7", 0), 3);
}

TEST_F(CatalogueTest, TheEditionReadsLinksAndShippedBooks) {
    const auto data = ZuData::ZuParse(FromJson(CATALOGUE));
    EXPECT_EQ(data->GetFirstOpenUrl(), "https://example.org");
    const CollectionPtr forest = data->GetVisibleCollectionWithBookID(12);
    // The "hidden" collection also lists book 12 and comes earlier, but it is not marked visible
    // and is passed over.
    EXPECT_EQ(forest->id, "forest");
    EXPECT_TRUE(ZuBookData::IsLocal(*forest->books[2]));

    // A newer copy in the same run: its collections hold its own records.
    const auto next = ZuData::ZuParse(FromJson(R"({"languages": {"en": {"books": [{"id": 12, "version": 2}],
        "collections": [{"id": "forest", "visible": true, "books": [12]}]}}})"));
    EXPECT_EQ(next->GetBookWithID("12")->version, 2);
    EXPECT_EQ(next->GetCollectionWithID("forest")->books[0], next->GetBookWithID("12"));
    // With no link in any collection the result is an empty string.
    EXPECT_EQ(next->GetFirstOpenUrl(), "");
}

TEST(EmailTest, AcceptsAddressesAndGivesUpQuicklyOnTheRest) {
    for (const char* good : {"a@mail.com", "ann.lee-2@my-mail.co.uk", "аня@mail.ru", "ab@192.168.0.1"}) {
        EXPECT_TRUE(BookStore::Common::isValidEmail(good)) << good;
    }
    // The last entry has 100,000 letters and a bad final character. A matcher that backtracks over
    // such input could take extremely long, so this entry guards the running time as well as the
    // answer.
    for (const std::string& bad : std::initializer_list<std::string>{"", "1@mail.com", "ann@mail", "a b@mail.com",
                                                                     "ab@" + std::string(100'000, 'a') + "!"}) {
        EXPECT_FALSE(BookStore::Common::isValidEmail(bad)) << bad.substr(0, 20);
    }
}

}  // namespace
