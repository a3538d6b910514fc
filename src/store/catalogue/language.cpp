/*
 * Builds one language's part of the catalogue from its table. The books are read first, because
 * the collections and the main shelf resolve their ids through the map that the books have just
 * extended.
 */
#include "store/catalogue/language.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/values/data_error.h"
#include "store/catalogue/data.h"
#include "store/catalogue/reading.h"

namespace BookStore::Structure {

Language::Language(const Table& data, std::string locale, BooksById& known, const std::vector<CrossPromoPtr>& allPromos)
    : language(std::move(locale)) {
    ReadBooks<Book, Collection>(data, known);
    for (const Value& entry : data.Get("tasks", List())) tasks.emplace_back(entry.As<Table>());
    ReadMainBooks(data.Get("mainbooks", List()), known);
    ReadCrossPromo(data.Get("cross-promo", List()), allPromos);
}

void Language::ReadMainBooks(const List& ids, const BooksById& known) {
    // A missing list puts every book of this language on the main shelf, as the flag does.
    if (!ids || Data::ShowAllBooks()) {
        mainBooks = allBooks;
        return;
    }
    for (const Value& id : ids) {
        const auto found = known.find(ToBookId(id));
        // Stricter than a collection, which keeps a null entry: one unknown id here rejects the
        // whole catalogue.
        if (found == known.end()) throw DataError(fmt::format("the main shelf names the unknown book {}", ToText(id)));
        mainBooks.push_back(found->second);
    }
}

void Language::ReadCrossPromo(const List& ids, const std::vector<CrossPromoPtr>& allPromos) {
    // Sized up front so that each promo lands at the place of its id: ids {b, a} give the promos
    // b, a in whatever order they were read. A repeated id fills its first place and leaves the
    // later one null.
    crossPromo.resize(ids.size());
    for (const CrossPromoPtr& promo : allPromos) {
        const Value* place = std::find(ids.begin(), ids.end(), Value(promo->id));
        if (place != ids.end()) crossPromo[place - ids.begin()] = promo;
    }
}

}  // namespace BookStore::Structure
