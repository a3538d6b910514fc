#include "store/edition/zu_cross_promo_banner.h"

#include "store/analytics.h"
#include "store/edition/zu_book_store.h"
#include "store/edition/zu_gift_popup.h"

ZuBookStore* ZuCrossPromoBanner::zuBookStore() const {
    return dynamic_cast<ZuBookStore*>(bookStore.Get());
}

std::vector<BookStore::Structure::CrossPromoPtr> ZuCrossPromoBanner::GetCrossPromoData() const {
    if (!bookStore || !bookStore->data) return {};
    return CrossPromoBanner::GetCrossPromoData();
}

void ZuCrossPromoBanner::OnEnable() {
    if (!isDataLoaded) {
        if (bookStore && bookStore->data) {
            isDataLoaded = true;
        } else if (ZuBookStore* hub = zuBookStore()) {
            hub->onDataLoad.RemoveOwnedBy(this);
            hub->onDataLoad.Add(Bind(this, [this] {
                isDataLoaded = true;
                if (Object().ActiveInHierarchy()) ResetData();
            }));
        }
    }
    CrossPromoBanner::OnEnable();
}

void ZuCrossPromoBanner::OnStoreClick() {
    BookStore::Analytics::ReportEvent("tap_more_books_bot");
    ZuBookStore* hub = zuBookStore();
    if (hub && hub->zuGiftPopup) hub->zuGiftPopup->ShowBanner();
}
