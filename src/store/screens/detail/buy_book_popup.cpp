/*
 * Fills and clears the popup that offers one book or a set, and paints download progress on it and
 * on the shelf tiles. Both public Show forms go through Fill, which either opens the book at once
 * or lays out grey screenshot cells, the title and the buttons. Pictures arrive later through
 * callbacks and find their cell by index. UpdateBookProgress keeps the popup's bar and the tiles
 * in step.
 */
#include "store/screens/detail/buy_book_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/io/localization.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/layout/layout_element.h"
#include "store/analytics.h"
#include "store/book_store.h"
#include "store/content/assets_manager.h"
#include "store/edition/zu_books.h"
#include "store/preferences.h"
#include "store/screens/shelves/books.h"
#include "tween/widgets/custom_scroll_rect.h"

namespace BookStore {
namespace {

constexpr Color EMPTY_SCREEN{0.5f, 0.5f, 0.5f, 1};

}  // namespace

std::vector<Ref<UI::Book>> BuyBookPopup::Tiles() const {
    std::vector<Ref<UI::Book>> tiles;
    if (!bookStore) return tiles;
    if (bookStore->books) tiles = bookStore->books->books;
    if (!bookStore->zuBooks) return tiles;
    for (const Ref<UI::ZuCollection>& collection : bookStore->zuBooks->zuCollections) {
        if (collection && collection->book && collection->book->bookData) tiles.push_back(collection->book);
    }
    return tiles;
}

void BuyBookPopup::Show(const BookPtr& book) {
    if (!book) return;
    bookData = book;
    // One of booksData and bookData is filled at a time, so an earlier set must not outlast the
    // switch to a single book.
    booksData.clear();
    if (Fill()) Show();
}

void BuyBookPopup::Show(const std::vector<BookPtr>& books) {
    // A collection keeps a gap where its catalogue names no book.
    std::vector<BookPtr> known = books;
    std::erase(known, nullptr);
    if (known.empty()) return;
    booksData = std::move(known);
    bookData = nullptr;
    if (Fill()) Show();
}

// Dereferences the main book without a test, so both Show forms return early when they have none.
// False means that the book was opened instead and no screenshots were made.
bool BuyBookPopup::Fill() {
    const BookPtr main = GetMainBook();
    if (screensScrollRect) screensScrollRect->ScrollTo(0, 0, 0);
    const bool opens = OpensAtOnce();
    Analytics::ReportEvent("tap_main_menu " + main->title, "isOpen", opens ? "true" : "false");
    if (opens) {
        OpenBook();
        return false;
    }
    MakeScreens(*main);
    if (screenDotsTransform) screenDotsTransform->SetActive(true);
    if (titleText) titleText->SetText(main->title);
    UpdateButtons();
    return true;
}

void BuyBookPopup::MakeScreens(const Structure::Book& book) {
    ClearScreens();
    if (!screensTransform) return;
    // A negative count gives no cells. The slots must exist before the first request, because
    // ScreenArrived drops an index beyond them.
    screens.assign(std::max(book.screensCount, 0), nullptr);
    for (int n = 0; n < std::ssize(screens); ++n) {
        SceneObject& cell = screensTransform->AddChild("Screen-" + std::to_string(n));
        cell.SetLocalPosition({});
        cell.SetLocalScale(Vec3(1.0f));
        auto& picture = cell.AddComponent<Ui::RawImage>();
        picture.SetColor(EMPTY_SCREEN);
        picture.SetRaycastTarget(false);
        cell.AddComponent<Ui::LayoutElement>().SetMinSize({previewWidth, previewHeight});
        const std::string file =
            bookStore->PicturePath("screens/" + book.language, fmt::format("{}-{}", book.id, n), ".jpg");
        bookStore->assetsManager->LoadTexture(
            file, book.imagesVersion, Bind(this, [this, n, target = Ref<SceneObject>(cell)](const TexturePtr& texture) {
                ScreenArrived(n, target, texture);
            }));
    }
}

// Pictures may come in any order, and even after ClearScreens has emptied the list. One without a
// slot is dropped; a missing texture leaves its cell grey.
void BuyBookPopup::ScreenArrived(int index, const Ref<SceneObject>& cell, TexturePtr picture) {
    if (!picture || !cell || index >= std::ssize(screens)) return;
    // Stored before the move below, which leaves the parameter empty.
    screens[index] = picture;
    auto* image = cell->GetComponent<Ui::RawImage>();
    image->SetTexture(std::move(picture));
    image->SetColor(Colors::WHITE);
}

// Destroys every child of screensTransform, not just the cells made here, so nothing else should
// be kept under it.
void BuyBookPopup::ClearScreens() {
    if (screensTransform) {
        for (const Ref<SceneObject>& child : screensTransform->Children()) child->Destroy();
    }
    screens.clear();
}

void BuyBookPopup::Hide(Callback<> onComplete) {
    // Clearing waits for the base class to finish hiding, so the screenshots stay while the popup
    // goes. onComplete runs last and finds them cleared.
    BasePopup::Hide(Bind(this, [this, onComplete] {
        ClearScreens();
        bookData = nullptr;
        if (screenDotsTransform) screenDotsTransform->SetActive(false);
        onComplete();
    }));
}

void BuyBookPopup::OpenBook() {
    // Held in a local because the end of Hide resets bookData.
    const BookPtr main = GetMainBook();
    Hide();
    if (main) bookStore->SwitchToPlayer(main);
}

void BuyBookPopup::UpdateButtons() {
    const std::vector<BookPtr> shown = ShownBooks();
    // An entry exists even while its book waits for its turn, so one queued book of a set is
    // enough to show the progress group.
    const bool downloading = std::ranges::any_of(shown, [this](const BookPtr& book) { return Entry(book->id); });
    const bool partial = std::ranges::any_of(
        shown, [this](const BookPtr& book) { return bookStore->assetsManager->IsPartiallyDownloaded(*book); });
    UpdateButtons(downloading, partial, GetMainBook());
}

void BuyBookPopup::UpdateButtons(bool isDownloading, bool isPartiallyDownloaded, const BookPtr& bData) {
    if (!bData) return;
    if (downloadText) downloadText->SetText(Translate(isPartiallyDownloaded ? "continue_download" : "download"));
    for (const Ref<SceneObject>& group : {buttonsGo, progressGo, downloadButton}) {
        if (group) group->SetActive(false);
    }
    if (downloadButton) downloadButton->SetActive(true);
    if (isDownloading) {
        if (progressGo) progressGo->SetActive(true);
        const std::vector<BookPtr> shown = ShownBooks();
        const bool running =
            std::ranges::any_of(shown, [this](const BookPtr& book) { return IsDownloading(book, true); });
        // When books are only queued, the bar is set to 0 here, which reads as pending. During a
        // running download that would throw the bar back to 0.
        if (!running) UpdateBookProgress(bData->id, true, 0, nullptr);
        return;
    }
    if (buttonsGo) buttonsGo->SetActive(true);
    UpdateBookProgress(bData->id, false, 0, nullptr);
}

// With a map, the progress goes to the tiles of all books in the set; without one, only to tiles
// with this id.
void BuyBookPopup::UpdateBookProgress(int id, bool visible, float progress, const SetMap& map) {
    if (DataContainsId(id)) SetBar(progress);
    for (const Ref<UI::Book>& tile : Tiles()) {
        if (!tile || !tile->bookData) continue;
        const int tileId = tile->bookData->id;
        const bool matches = map ? DataContainsId(tileId, map) : tileId == id;
        const Callback<>* entry = Entry(tileId);
        if (matches) {
            tile->UpdateDownloadProgress(visible, progress);
        } else if (entry && !*entry && !tile->DownloadBarShown()) {
            // An entry without a cancel action is a book still waiting: its tile starts at 0,
            // unless it shows a bar already.
            tile->UpdateDownloadProgress(visible, 0);
        }
    }
}

void BuyBookPopup::SetBar(float progress) {
    if (progressSlider) progressSlider->SetValue(progress);
    if (progressText) progressText->SetText(GetProgress(progress));
}

// Takes a fraction: 0.456 gives "45.6%", and in Russian "45,6" with a no-break space before the
// sign.
std::string BuyBookPopup::GetProgress(float f) {
    if (f <= 0) return Translate("pending_download");
    // As each language writes a percentage.
    if (Preferences::Language() == "ru") {
        std::string number = fmt::format("{:.1f}", f * 100);
        std::ranges::replace(number, '.', ',');
        return number + "\u00a0%";
    }
    return fmt::format("{:.1f}%", f * 100);
}

}  // namespace BookStore
