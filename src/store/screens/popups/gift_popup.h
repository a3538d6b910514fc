#pragma once

#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "store/screens/popups/base_popup.h"

namespace BookStore {

/// A banner alert: a picture from the content server, a title and one button. Its texts come translated.
class GiftPopup : public BasePopup {
public:
    using BasePopup::Hide;
    using BasePopup::Show;

    Ref<Ui::RawImage> bg;
    Ref<Ui::Text> title, buttonText;
    /// Runs after the button has closed it.
    Callback<> onSuccess;

    /// Opens once the picture has loaded, or failed to.
    void ShowAlertWithBanner(const std::string& imgPath, int imgVersion, std::string_view titleText,
                             Callback<> onComplete, std::string_view label);
    /// The new books' banner, in Russian only.
    void ShowNYAlert();
    /// The button.
    void CloseAlertBanner();
    /// Lets the picture go after the close.
    void Hide(Callback<> onComplete) override;

protected:
    /// Loads a picture of the content server onto `bg`, and opens.
    void ShowWithPicture(const std::string& file, int version);
};

}  // namespace BookStore
