#pragma once

#include "store/edition/zu_books.h"

class ZuBookStore;

/// The edition's book tile: a book may ship with the application and need no download.
class ZuBook final : public BookStore::UI::Book {
public:
    bool isLocal = false;

    void UpdateDownloadProgress(bool visible, float progress) override;
    bool IsDownloaded() const override;
    bool IsAnyVersionDownloaded() const override;

private:
    void AddCover() override;
};

/// The edition's tap target on a cover.
class ZuCover final : public BookStore::UI::Cover {};

/// The edition's collection tile: it knows the books that ship with the application and the collections whose
/// books wait on another page.
class ZuZuCollection final : public BookStore::UI::ZuCollection {
public:
    void Init(const BookStore::Structure::CollectionPtr& data) override;
    void PlayGame() override;
    bool IsDownloaded() const override;
    bool IsAnyVersionDownloaded() const override;
    void OpenBook(const BookStore::Structure::BookPtr& bookData) override;
    using BookStore::UI::ZuCollection::OpenBook;

    ZuBookStore* zuBookStore() const;
    std::string OpenUrl() const;

private:
    /// Opens the book when nothing needs fetching, else the edition's detail popup for the collection.
    void OpenOrDetail(const BookStore::Structure::BookPtr& book, const BookStore::Structure::BookPtr& openBook);
    void ShowDetail(const BookStore::Structure::BookPtr& book, const BookStore::Structure::BookPtr& openBook);
    template <class Check>
    bool AllBooks(Check check) const;
};
