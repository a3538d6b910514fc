/*
 * Fills the shelf with a tile for each visible collection of the current language and handles the
 * taps on those tiles. `UpdateBooks` rebuilds everything from the catalogue; each tile makes its
 * own book tile in `Init` and gives it callbacks, so that the book asks its collection whether it
 * is downloaded or can be deleted. Book, banner and game taps all end in `OpenBook(bookData)`,
 * which chooses between the player and the buying popup.
 */
#include "store/edition/zu_books.h"

#include <algorithm>

#include "store/analytics.h"
#include "store/book_store.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"
#include "store/screens/detail/buy_book_popup.h"
#include "store/screens/shelves/delete_book_popup.h"
#include "store/screens/shelves/placing.h"
#include "tween/tween.h"
#include "tween/widgets/custom_scroll_rect.h"

namespace BookStore::UI {
namespace {

constexpr size_t PAIR_OF_BOOKS = 2;

}  // namespace

void ZuBooks::UpdateBooks() {
    for (const Ref<SceneObject>& container : {shelvesContainer, zuBooksContainer}) {
        if (!container) continue;
        for (const Ref<SceneObject>& child : container->Children()) child->Destroy();
    }
    zuCollections.clear();
    if (scrollRect) scrollRect->ScrollTo(0, 0, 0);
    const Structure::Data* catalogue = bookStore ? bookStore->data.get() : nullptr;
    const Structure::Language* language = catalogue ? catalogue->CurrentLangData() : nullptr;
    // The old tiles are gone by now, so without a catalogue or collections the shelf stays empty.
    if (!language || language->collections.empty() || !zuBooksContainer) return;
    for (size_t index = 0; index < language->collections.size(); ++index) {
        const Structure::CollectionPtr& collection = language->collections[index];
        if (!collection->visible) continue;
        ZuCollection& tile = InstantiateAtOrigin(zuCollectionTemplate, *zuBooksContainer);
        // The order matters: `Init` hands `bookStore` on to the book tile, and `OnEnable` reads
        // the collection that `Init` stores. A tile enabled before `Init` would take itself for
        // unavailable and show the coming-soon cover.
        tile.bookStore = bookStore;
        tile.Init(collection);
        tile.Object().SetActive(true);
        // Counted by place in the catalogue, hidden collections included: if number 1 is hidden,
        // tiles 0 and 2 ask for their banners after 0 s and 0.2 s.
        tile.LoadResources(ZuCollection::BANNER_STAGGER * static_cast<float>(index));
        zuCollections.emplace_back(tile);
    }
    // One for each tile made, so a hidden collection leaves no bare shelf.
    for (size_t i = 0; shelfTemplate && shelvesContainer && i < zuCollections.size(); ++i) {
        InstantiateAtOrigin(shelfTemplate, *shelvesContainer);
    }
}

void ZuBooks::UpdateBooksLabel() {
    for (const Ref<ZuCollection>& tile : zuCollections) {
        if (tile && tile->Object().ActiveInHierarchy()) tile->UpdateBooksLabel();
    }
}

ZuCollection* ZuBooks::GetCollectionWithBookID(int id) const {
    for (const Ref<ZuCollection>& tile : zuCollections) {
        const Structure::Collection* data = tile ? tile->collectionData.get() : nullptr;
        // Only the first of the pair counts: for books 7 and 8, id 7 finds the tile and id 8 does
        // not.
        if (data && data->available && data->books.size() == PAIR_OF_BOOKS && data->books[0] &&
            data->books[0]->id == id) {
            return tile;
        }
    }
    return nullptr;
}

void ZuBooks::OpenBookById(int id) {
    // The search has already made sure that `books[0]` exists. This overload reports no tap,
    // unlike `OpenBook()`.
    if (ZuCollection* tile = GetCollectionWithBookID(id)) tile->OpenBook(tile->collectionData->books[0]);
}

void ZuBooks::DeleteBookById(int id) {
    if (ZuCollection* tile = GetCollectionWithBookID(id)) tile->OnDeleteBook();
}

void ZuCollection::Init(const Structure::CollectionPtr& data) {
    collectionData = data;
    if (!bookTemplate || !Available() || !BookAt(0)) return;
    Book& tile = InstantiateAtOrigin(bookTemplate, Object());
    // The tile copies the cover's whole layout, so it takes the place the cover would have had.
    if (soonCover) {
        Ui::RectTransform& rect = Ui::RectOf(tile.Object());
        rect.SetAnchors(soonCover->AnchorMin(), soonCover->AnchorMax());
        rect.SetPivot(soonCover->Pivot());
        rect.SetSizeDelta(soonCover->SizeDelta());
        rect.SetAnchoredPosition(soonCover->AnchoredPosition());
        tile.Object().SetLocalScale(soonCover->Object().LocalScale());
    }
    tile.bookData = BookAt(0);
    tile.bookStore = bookStore;
    // `OpenBook` is overloaded, so its bare address would be ambiguous; the lambda picks the one
    // that reports the tap.
    tile.onOpenBook = Bind(this, [this] { OpenBook(); });
    tile.onDeleteBook = Bind(this, &ZuCollection::OnDeleteBook);
    tile.canDelete = Bind(this, &ZuCollection::CanDelete);
    tile.isDownloaded = Bind(this, [this] { return IsDownloaded(); });
    tile.isAnyVersionDownloaded = Bind(this, [this] { return IsAnyVersionDownloaded(); });
    book = tile;
}

void ZuCollection::OnEnable() {
    destroyed = false;
    const bool available = Available();
    if (game) game->SetActive(available);
    if (soonCover) soonCover->Object().SetActive(!available);
    if (!banner) return;
    banner->SetRaycastTarget(available);
    if (auto* button = banner->Object().GetComponent<Ui::Selectable>()) button->SetInteractable(available);
}

void ZuCollection::OnDisable() {
    // Makes `BannerArrived` drop a picture still on its way. `OnEnable` clears the flag but asks
    // for no new banner; that comes with the new tiles `UpdateBooks` makes when the shelf is
    // enabled.
    destroyed = true;
    bannerTex = nullptr;
    if (banner) banner->SetTexture(nullptr);
}

void ZuCollection::LoadResources(float delay) {
    Tween::Delay(delay, Bind(this, &ZuCollection::RequestBanner)).Start(this);
}

void ZuCollection::RequestBanner() {
    if (!collectionData || !bookStore || !bookStore->assetsManager) return;
    const std::string file = bookStore->PicturePath("zuzu-resources", collectionData->Image(), ".png");
    bookStore->assetsManager->LoadTexture(file, collectionData->imageVersion, Bind(this, &ZuCollection::BannerArrived));
}

void ZuCollection::BannerArrived(TexturePtr picture) {
    if (destroyed || !picture) return;
    bannerTex = std::move(picture);
    if (banner) banner->SetTexture(bannerTex);
}

void ZuCollection::UpdateBooksLabel() {
    if (book) book->UpdateLabel();
}

void ZuCollection::Report(std::string_view what) const {
    Analytics::ReportEvent(
        fmt::format("tap_{}_{}_{}", collectionData ? collectionData->id : "", what, Preferences::Language()));
}

Structure::BookPtr ZuCollection::BookAt(size_t index) const {
    // Past the end gives null, which `OpenBook(bookData)` ignores: in a collection of one book,
    // `PlayGame` reports the tap and opens nothing.
    return collectionData && index < collectionData->books.size() ? collectionData->books[index] : nullptr;
}

void ZuCollection::OpenBook() {
    Report("book");
    OpenBook(BookAt(0));
}

void ZuCollection::OnTapBanner() {
    Report("ban");
    OpenBook(BookAt(0));
}

void ZuCollection::PlayGame() {
    Report("games");
    OpenBook(BookAt(1));
}

void ZuCollection::OnDeleteBook() {
    Report("delete");
    if (collectionData && bookStore->deleteBookPopup) bookStore->deleteBookPopup->Show(collectionData->books);
}

bool ZuCollection::CanDelete() const {
    if (!collectionData) return false;
    return std::ranges::any_of(collectionData->books, [this](const Structure::BookPtr& each) {
        return each && bookStore->assetsManager->CanDeleteBook(*each);
    });
}

bool ZuCollection::IsDownloaded() const {
    if (!collectionData) return true;
    // Every book must be there, the game too. A null entry makes this false, while an empty list,
    // like no collection at all, counts as downloaded.
    return std::ranges::all_of(collectionData->books, [this](const Structure::BookPtr& each) {
        return each && bookStore->assetsManager->IsBookDownloaded(*each);
    });
}

bool ZuCollection::IsAnyVersionDownloaded() const {
    if (!collectionData) return true;
    return std::ranges::all_of(collectionData->books, [this](const Structure::BookPtr& each) {
        return each && bookStore->assetsManager->IsAnyVersionBookDownloaded(*each);
    });
}

void ZuCollection::OpenBook(const Structure::BookPtr& bookData) {
    if (!bookData || !bookStore || bookStore->isDeletingBook()) return;
    // This asks about the whole collection, not only the tapped book: with the book downloaded and
    // its game not, a tap on either brings up the popup for both.
    if (IsDownloaded()) return bookStore->SwitchToPlayer(bookData);
    if (bookStore->buyBookPopup && collectionData) bookStore->buyBookPopup->Show(collectionData->books);
}

}  // namespace BookStore::UI
