/*
 * Shows a picture for the store's language and sends its button to the first page linked from the
 * catalogue. `ShowBanner` sets the button's text and action, then loads the picture; the window
 * opens when the load answers. The button runs `GoToLink`, which puts the parental gate before the
 * browser.
 */
#include "store/edition/zu_gift_popup.h"

#include "store/analytics.h"
#include "store/content/assets_manager.h"
#include "store/edition/zu_book_store.h"
#include "store/edition/zu_data.h"
#include "store/preferences.h"
#include "store/screens/popups/parents_gate_popup.h"
#include "store/screens/terms.h"

namespace BookStore {
namespace {

constexpr std::string_view EVENT = "tap_go_to_PN", STATUS = "status";

}  // namespace

ZuBookStore* ZuGiftPopup::zuBookStore() const {
    return dynamic_cast<ZuBookStore*>(bookStore.Get());
}

// Without an assets manager the window does not open, as `Show` is called from the load's
// callback. For "ru" the picture is `banner_ru`.
void ZuGiftPopup::ShowBanner() {
    SetTerm(buttonText, "goto");
    onSuccess = Bind(this, &ZuGiftPopup::GoToLink);
    if (!bookStore || !bookStore->assetsManager) return;
    const std::string file = bookStore->PicturePath("zuzu-resources", "banner_" + Preferences::Language(), ".jpg");
    bookStore->assetsManager->LoadTexture(file, BANNER_VERSION, Bind(this, [this](TexturePtr picture) {
                                              if (bg) {
                                                  // Without its picture the window shows no blank square.
                                                  bg->SetColor(picture ? Colors::WHITE : Colors::CLEAR);
                                                  bg->SetTexture(std::move(picture));
                                              }
                                              Show(Callback<>());
                                          }));
}

void ZuGiftPopup::TapMoreBooks() {
    Analytics::ReportEvent("tap_more_books");
    ShowBanner();
}

// The tap is reported before the link is looked up, so taps that lead nowhere are counted too.
void ZuGiftPopup::GoToLink() {
    Analytics::ReportEvent(std::string(EVENT), std::string(STATUS), "tap");
    const ZuBookStore* hub = zuBookStore();
    const auto data = hub ? hub->zuData() : nullptr;
    const std::string url = data ? data->GetFirstOpenUrl() : "";
    if (url.empty() || !bookStore || !bookStore->parentsGatePopup) return;
    // The gate answers after this method has returned, so the handler holds its own copy of `url`.
    bookStore->parentsGatePopup->Show(
        Unowned([url] {
            Analytics::ReportEvent(std::string(EVENT), std::string(STATUS), "success");
            Service<Platform>().OpenUrl(url);
        }),
        Unowned([] { Analytics::ReportEvent(std::string(EVENT), std::string(STATUS), "failed"); }));
}

}  // namespace BookStore
