#pragma once

#include "store/screens/shelves/decorations.h"

class ZuBookStore;

/// The cross-promotion banner of the edition: its second button opens the edition's banner popup.
class ZuCrossPromoBanner final : public CrossPromoBanner {
public:
    std::vector<BookStore::Structure::CrossPromoPtr> GetCrossPromoData() const override;
    void OnStoreClick() override;

private:
    ZuBookStore* zuBookStore() const;
};
