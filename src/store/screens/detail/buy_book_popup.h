#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "store/catalogue/records.h"
#include "store/content/content_error.h"
#include "store/screens/popups/base_popup.h"

class CustomScrollRect;

namespace BookStore {
namespace UI {
class Book;
}

/// The page of one book or of a set: screenshots with page dots, the title, and the download button or the progress
/// of the download. It is also the store's download controller: it queues books, follows a set book by book, reports
/// progress to the popup and to the shelf's tiles, and opens a book whose download ends while the popup shows it.
class BuyBookPopup : public BasePopup {
public:
    using BookPtr = Structure::BookPtr;
    /// A set's books in order, each with whether it is on the device. Shared by the callbacks of its downloads.
    using SetMap = std::shared_ptr<std::vector<std::pair<BookPtr, bool>>>;
    using BasePopup::Hide;
    using BasePopup::Show;

    // Wired by the scene.
    Ref<SceneObject> buttonsGo, progressGo, downloadButton;
    Ref<Ui::Slider> progressSlider;
    Ref<Ui::Text> progressText, titleText, downloadText;
    Ref<CustomScrollRect> screensScrollRect;
    Ref<SceneObject> screensTransform, screenDotsTransform;
    float previewWidth = 1955, previewHeight = 1096;

    /// Books on their way, in the order they were asked for: each with the action that cancels it, or none while
    /// it waits for its turn.
    std::vector<std::pair<int, Callback<>>> downloadingBooks;
    BookPtr bookData;
    std::vector<BookPtr> booksData;
    /// The set that a waiting book was asked for with.
    std::vector<std::pair<BookPtr, SetMap>> savedDownloadedBooksData;
    std::vector<TexturePtr> screens;

    void Show(const BookPtr& book);
    void Show(const std::vector<BookPtr>& books);
    void Hide(Callback<> onComplete) override;

    virtual void OpenBook();
    void UpdateButtons();
    virtual void UpdateButtons(bool isDownloading, bool isPartiallyDownloaded, const BookPtr& bData);
    virtual bool IsDownloaded() const;
    virtual bool IsDownloaded(const BookPtr& bData) const;
    /// The open button of a collection that leads elsewhere; the plain store has none.
    virtual void OpenCollectionLink() {}
    virtual void SilentDownloadWithBooksData(const std::vector<BookPtr>& bData);

    /// The download button.
    void Download();
    /// Every test of what is downloaded goes through the `IsDownloaded` forms.
    virtual void Download(const BookPtr& bData, SetMap map);
    /// The cancel button: drops the shown books, waiting or running.
    void Cancel();
    /// Before books move between storage locations.
    void CancelAll();

    void UpdateBookProgress(int id, bool visible, float progress, const SetMap& map);

    BookPtr GetMainBook() const;
    bool DataContainsId(int id) const;
    bool DataContainsId(int id, const SetMap& map) const;
    bool IsDownloading(bool checkCallback) const;
    bool IsDownloading(const BookPtr& bData, bool checkCallback) const;
    bool IsDownloading(const SetMap& map, bool checkCallback) const;
    static bool IsDownloaded(const SetMap& map);
    static float GetDownloadedProgress(const SetMap& map);
    static int GetProgressDivider(const SetMap& map);
    static BookPtr GetNextBookData(const SetMap& map);
    static void SetDownloaded(const SetMap& map, const BookPtr& book);
    void RemoveDownload(const BookPtr& book);
    /// A percentage with one decimal, or "pending_download" for none.
    static std::string GetProgress(float f);

protected:
    /// Every book tile of both shelves.
    std::vector<Ref<UI::Book>> Tiles() const;
    /// The books that the popup shows: the set, else the one book.
    std::vector<BookPtr> ShownBooks() const;
    /// Reports the tap, and opens at once what is on the device already. Gives whether the popup should open.
    bool Fill();
    /// Whether the shown books open without the popup: they are all on the device.
    virtual bool OpensAtOnce() const { return IsDownloaded(); }
    void SetBar(float progress);
    /// The question that comes once: whether to sign up, so that books are kept.
    void OfferSignUp();
    void ShowDownloadError(ContentError error);
    /// What follows every start: the group banner, and the offer to sign up.
    virtual void AfterStart();
    void ShowGroupBanner();

private:
    void StartDownload(const BookPtr& bData, const SetMap& map, float share, int divider);
    SetMap TakeSaved(const BookPtr& book);
    void MakeScreens(const Structure::Book& book);
    void ScreenArrived(int index, const Ref<SceneObject>& cell, TexturePtr picture);
    void ClearScreens();
    void Succeeded(const BookPtr& done, const BookPtr& startedFor, const SetMap& map);
    void FinishDownload(const BookPtr& done, const BookPtr& startedFor, const SetMap& map);
    void StartNextWaiting();
    Callback<>* Entry(int id);
    const Callback<>* Entry(int id) const;
};

}  // namespace BookStore
