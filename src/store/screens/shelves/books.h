#pragma once

#include "engine/scene/template.h"
#include "engine/ui/controls/input_field.h"
#include "store/screens/shelves/book.h"
#include "tween/widgets/animated_layout_groups.h"

namespace BookStore::UI {

/// The main shelf: a grid of book tiles in the store's language, on painted shelves, sorted and searchable.
class Books final : public Component {
public:
    /// Shelves beyond those that the tiles fill, so that the wall never looks bare.
    static constexpr int BOOKS_PER_SHELF = 5, SPARE_SHELVES = 3;

    Ref<BookStore> bookStore;
    Template<Book> bookTemplate;
    Template<SceneObject> shelfTemplate;
    Ref<AnimatedGridLayoutGroup> booksGridLayout;
    Ref<SceneObject> shelvesContainer, booksContainer;
    Ref<Ui::InputField> searchField;

    /// In shelf order.
    std::vector<Ref<Book>> books;
    /// The tiles that stand for collections.
    std::vector<Ref<Book>> otherBooks;

    void UpdateBooks();
    void UpdateBooksOrder(bool animate);
    void UpdateBooksOrderIfNeed();
    void UpdateBooksLabel();
    /// The search field's handler.
    void Search();

private:
    Book& MakeTile(const Structure::BookPtr& book, int listingOrder);
    void SetAnimate(bool value);
};

}  // namespace BookStore::UI
