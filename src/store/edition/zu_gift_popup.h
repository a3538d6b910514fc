#pragma once

#include "store/screens/popups/gift_popup.h"

class ZuBookStore;

namespace BookStore {

/// The edition's banner popup: a picture in the store's language whose button leads, behind the parental gate, to the
/// first page that the edition's collections link to.
class ZuGiftPopup final : public GiftPopup {
public:
    static constexpr int BANNER_VERSION = 1;

    void ShowBanner();
    /// A button of the store.
    void TapMoreBooks();

private:
    ZuBookStore* zuBookStore() const;
    void GoToLink();
};

}  // namespace BookStore
