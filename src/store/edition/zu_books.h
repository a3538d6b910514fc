#pragma once

#include "engine/scene/template.h"
#include "engine/ui/graphics/raw_image.h"
#include "store/screens/shelves/book.h"

class CustomScrollRect;

namespace BookStore::UI {

/// A collection on the edition's shelf: its banner, its main book as a book tile, the button of its game, or a
/// coming-soon cover while it is not available.
class ZuCollection : public Component {
public:
    static constexpr float BANNER_STAGGER = 0.1f;

    Structure::CollectionPtr collectionData;
    Ref<BookStore> bookStore;
    /// Made by `Init`; none for a collection that is not available.
    Ref<Book> book;
    Template<Book> bookTemplate;
    Ref<Ui::RawImage> banner;
    Ref<SceneObject> game;
    /// Where the book tile goes.
    Ref<Ui::RectTransform> soonCover;
    TexturePtr bannerTex;
    bool destroyed = false;

    virtual void Init(const Structure::CollectionPtr& data);
    void LoadResources(float delay);
    void UpdateBooksLabel();

    // Taps; each is reported.
    void OpenBook();
    void OnTapBanner();
    virtual void PlayGame();
    void OnDeleteBook();

    bool CanDelete() const;
    virtual bool IsDownloaded() const;
    virtual bool IsAnyVersionDownloaded() const;
    virtual void OpenBook(const Structure::BookPtr& bookData);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Report(std::string_view what) const;
    Structure::BookPtr BookAt(size_t index) const;
    bool Available() const { return collectionData && collectionData->available; }

private:
    void RequestBanner();
    void BannerArrived(TexturePtr picture);
};

/// The edition's first screen: a shelf of collections, one decorative shelf under each.
class ZuBooks final : public Component {
public:
    Ref<BookStore> bookStore;
    Template<SceneObject> shelfTemplate;
    Template<ZuCollection> zuCollectionTemplate;
    Ref<SceneObject> shelvesContainer, zuBooksContainer;
    Ref<CustomScrollRect> scrollRect;
    std::vector<Ref<ZuCollection>> zuCollections;

    void UpdateBooks();
    void UpdateBooksLabel();
    /// The available collection of exactly two books whose first book this is.
    ZuCollection* GetCollectionWithBookID(int id) const;
    void OpenBookById(int id);
    void DeleteBookById(int id);

private:
    void OnEnable() override { UpdateBooks(); }
};

}  // namespace BookStore::UI
