#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "store/catalogue/records.h"
#include "tween/base.h"

namespace BookStore {
class BookStore;
}

namespace BookStore::UI {

/// A book on the shelf: its cover from the content server (its title until that arrives), a "new" or "updated"
/// label, badges for downloading and deleting, and a download bar.
class Book : public Component {
public:
    static constexpr Color32 NEW_COLOR{38, 181, 23, 255}, UPDATED_COLOR{12, 178, 255, 255};

    Structure::BookPtr bookData;
    Ref<Ui::RawImage> coverImage;
    Ref<Ui::Text> titleText;
    Ref<SceneObject> downloadProgressBar;
    /// The bar's fill, whose right anchor is the progress.
    Ref<Ui::RectTransform> downloadProgress;
    Ref<Ui::Image> labelBar;
    Ref<Ui::Text> labelText;
    Ref<SceneObject> downloadGo, deleteGo, updatedGo;
    Ref<BookStore> bookStore;
    /// The tile's place in the catalogue's order.
    int listingOrder = 0;

    // Behaviour that a collection lends the tile that stands for it.
    Callback<> onOpenBook, onDeleteBook;
    Function<bool()> canDelete, isDownloaded, isAnyVersionDownloaded;

    /// A tap on the cover: the detail popup, unless the shelves are in delete mode.
    void OpenBook();
    /// The delete badge.
    void DeleteBook();

    virtual void UpdateDownloadProgress(bool visible, float progress);
    virtual void UpdateLabel();
    virtual bool CanDelete() const;
    virtual bool IsDownloaded() const;
    virtual bool IsAnyVersionDownloaded() const;

    bool DownloadBarShown() const { return downloadProgressBar && downloadProgressBar->ActiveSelf(); }
    /// Whether `left` stands before `right` on the shelf. Equal orders keep the catalogue's order.
    static bool CompareBooksOrder(const Book& left, const Book& right);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    /// Adds the tap target to the cover.
    virtual void AddCover();
    void ShowBar(bool visible, float progress);

private:
    void CoverArrived(TexturePtr picture);

    TexturePtr cover;
};

/// Turns a tap on a cover into opening its book, and a long press into asking for the delete mode.
class Cover : public Component,
              public Ui::PointerDownHandler,
              public Ui::PointerUpHandler,
              public Ui::PointerExitHandler,
              public Ui::PointerClickHandler {
public:
    static constexpr float LONG_TAP_DURATION = 1.0f;

    Ref<Book> book;

    void OnPointerDown(const Ui::PointerEvent& event) override;
    void OnPointerUp(const Ui::PointerEvent& event) override;
    void OnPointerExit(const Ui::PointerEvent& event) override;
    void OnPointerClick(const Ui::PointerEvent& event) override;
    virtual void LongTap();

protected:
    void OnDisable() override { tween.Stop(); }

private:
    Tween::Handle tween;
};

}  // namespace BookStore::UI
