/*
 * Fills in a banner's texts, loads its picture and opens the popup from the loader's callback, so
 * nothing appears before the load has ended. The button closes it through the same Hide as other
 * ways of closing, which also drops the picture.
 */
#include "store/screens/popups/gift_popup.h"

#include "store/book_store.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"

namespace BookStore {

void GiftPopup::ShowAlertWithBanner(const std::string& imgPath, int imgVersion, std::string_view titleText,
                                    Callback<> onComplete, std::string_view label) {
    if (buttonText) buttonText->SetText(label);
    if (title) title->SetText(titleText);
    onSuccess = std::move(onComplete);
    ShowWithPicture(imgPath, imgVersion);
}

void GiftPopup::ShowNYAlert() {
    // In other languages nothing is loaded or opened.
    if (Preferences::Language() != "ru") return;
    ShowWithPicture(bookStore->PicturePath("resources", "alert-newbooks", ".png"), 1);
}

void GiftPopup::CloseAlertBanner() {
    // Passes a copy, so onSuccess itself stays set until the next banner replaces it.
    Hide(onSuccess);
}

void GiftPopup::Hide(Callback<> onComplete) {
    BasePopup::Hide(Bind(this, [this, onComplete] {
        // Waits for the end of the close, as the picture is still in view while the panel slides
        // away.
        if (bg) bg->SetTexture(nullptr);
        onComplete();
    }));
}

void GiftPopup::ShowWithPicture(const std::string& file, int version) {
    bookStore->assetsManager->LoadTexture(file, version, Bind(this, [this](std::shared_ptr<Texture> picture) {
                                              if (bg) bg->SetTexture(std::move(picture));
                                              Show(Callback<>());
                                          }));
}

}  // namespace BookStore
