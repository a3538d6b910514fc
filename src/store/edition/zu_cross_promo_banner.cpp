/*
 * Feeds the promotion banner from the catalogue and turns its store button into a tap report
 * followed by the edition's gift popup.
 */
#include "store/edition/zu_cross_promo_banner.h"

#include "store/analytics.h"
#include "store/edition/zu_book_store.h"
#include "store/edition/zu_gift_popup.h"

ZuBookStore* ZuCrossPromoBanner::zuBookStore() const {
    return dynamic_cast<ZuBookStore*>(bookStore.Get());
}

// Answers with an empty list until the store has its catalogue, so the base reading does not start
// without data.
std::vector<BookStore::Structure::CrossPromoPtr> ZuCrossPromoBanner::GetCrossPromoData() const {
    if (!bookStore || !bookStore->data) return {};
    return CrossPromoBanner::GetCrossPromoData();
}

void ZuCrossPromoBanner::OnStoreClick() {
    BookStore::Analytics::ReportEvent("tap_more_books_bot");
    ZuBookStore* hub = zuBookStore();
    if (hub && hub->zuGiftPopup) hub->zuGiftPopup->ShowBanner();
}
