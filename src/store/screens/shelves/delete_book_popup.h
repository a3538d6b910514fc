#pragma once

#include "engine/ui/graphics/text.h"
#include "store/catalogue/records.h"
#include "store/screens/popups/base_popup.h"

namespace BookStore {

/// Asks before books leave the device, naming the book (or the first of a set).
class DeleteBookPopup final : public BasePopup {
public:
    using BasePopup::Show;

    Ref<Ui::Text> text;
    Structure::BookPtr bookData;
    std::vector<Structure::BookPtr> booksData;

    void Show(const Structure::BookPtr& book);
    void Show(const std::vector<Structure::BookPtr>& books);
    /// The confirm button.
    void DeleteBookData();

private:
    void AskAbout(const Structure::Book& named);
};

}  // namespace BookStore
