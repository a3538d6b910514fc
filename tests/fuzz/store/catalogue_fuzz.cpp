// The catalogue as the store reads it, in its plain form and in the edition's, with the questions that the shelves
// ask of it afterwards.
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/harness.h"
#include "fuzz/support/tree_mutator.h"
#include "store/catalogue/books_data_manager.h"
#include "store/edition/zu_data.h"

namespace {

using namespace BookStore::Structure;

// Most answers are dropped, since the questions only have to return; a finding is made where the
// data contradicts itself, as when a book on a shelf cannot be looked up by its id.
void Ask(const Data& data) {
    const BooksDataManager& groups = BooksDataManager::GetInstance();
    data.CurrentLangData();
    for (const Language& language : data.languages) {
        for (const auto& shelf : {language.allBooks, language.mainBooks}) {
            for (const BookPtr& book : shelf) {
                if (!book) Finding("a shelf holds a null book");
                const std::string id = std::to_string(book->id);
                if (!data.GetBookWithID(id)) Finding("a book on a shelf is not found by its id");
                groups.GetArrayIndexWithBook(id);
                groups.GetRealBookData(id);
            }
        }
        for (const CollectionPtr& collection : language.collections) {
            // A collection without an id cannot be looked up, so it is passed over here but still
            // asked for its image and address.
            if (!collection->id.empty() && !data.GetCollectionWithID(collection->id))
                Finding("a collection is not found by its id");
            collection->Image();
            ZuCollection::OpenUrl(*collection);
        }
    }
}

void AskTheEdition(const ZuData& data) {
    data.GetFirstOpenUrl();
    for (const Language& language : data.languages) {
        for (const BookPtr& book : language.allBooks) {
            ZuBookData::IsLocal(*book);
            data.GetVisibleCollectionWithBookID(book->id);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The store keeps what it learns of books in preferences, which live on the device.
    PrepareTestProcess();
    // Never deleted, as it must last for all inputs; nothing here needs its address.
    new Harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView bytes(data, size);
    // The dictionary outlives a run, so it is emptied before each of the two readings. Otherwise
    // books of an earlier one could answer for those missing from this one.
    Data::ClearBooksDictionary();
    const DataPtr before = Data::Instance();
    if (const DataPtr plain = Data::Parse(bytes)) {
        Ask(*plain);
    } else if (Data::Instance() != before) {
        // Parsing may replace the shared instance, but only when it succeeds.
        Finding("a rejected catalogue replaced the one before");
    }
    Data::ClearBooksDictionary();
    // The edition's reading gets the same bytes whether or not the plain one took them.
    if (const auto edition = ZuData::ZuParse(bytes)) {
        Ask(*edition);
        AskTheEdition(*edition);
    }
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    return MutateDocument(data, size, maxSize, seed);
}
