#pragma once

#include "store/screens/detail/buy_book_popup.h"

class ZuBookStore;

/// The edition's detail popup: books that ship with the application count as downloaded, a collection may lead to a
/// page of its own (behind the parental gate) in place of a download, and a chosen book of a set can be opened.
class ZuBuyBookPopup final : public BookStore::BuyBookPopup {
public:
    using BuyBookPopup::IsDownloaded;
    using BuyBookPopup::Show;
    using BuyBookPopup::UpdateButtons;

    Ref<Ui::Text> openText;
    /// The open button, and the download button that it stands in for, both in the buttons group.
    Ref<SceneObject> openButton, downloadAction;
    /// The page of the shown collection; empty for one that downloads.
    std::string openUrl;
    /// The shown books ship with the application.
    bool isLocal = false;
    /// Opened in place of the main book; none by default.
    BookPtr openBook;

    void Show(const std::vector<BookPtr>& books, std::string url, bool local, BookPtr chosen);

    void OpenBook() override;
    void UpdateButtons(bool isDownloading, bool isPartiallyDownloaded, const BookPtr& bData) override;
    bool IsDownloaded() const override;
    bool IsDownloaded(const BookPtr& bData) const override;
    /// The open button.
    void OpenCollectionLink() override;
    void SilentDownloadWithBooksData(const std::vector<BookPtr>& bData) override;

    ZuBookStore* zuBookStore() const;

private:
    /// A collection with a page of its own shows the way to it, even when its books are on the device.
    bool OpensAtOnce() const override { return openUrl.empty() && IsDownloaded(); }
    /// Only the group banner: the edition offers no account.
    void AfterStart() override;
    void Report(std::string_view status) const;
};
