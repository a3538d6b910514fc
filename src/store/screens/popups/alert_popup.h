#pragma once

#include "engine/ui/graphics/text.h"
#include "store/screens/popups/base_popup.h"
#include "store/screens/terms.h"

namespace BookStore {

/// A message with one button. Its texts are terms, translated as it opens.
class AlertPopup final : public BasePopup {
public:
    using BasePopup::Show;

    Ref<Ui::Text> titleText, messageText, buttonText;
    Ref<Ui::CanvasGroup> canvasGroup;
    Ref<SceneObject> window;
    /// A picture shown only when asked for.
    Ref<SceneObject> image;
    Callback<> onButtonClick;

    void Show(std::string_view titleTerm, std::string_view messageTerm, std::string_view buttonTerm,
              Callback<> onButtonClick = nullptr, bool withTexture = false);
    /// The button: closes, then runs `onButtonClick` once.
    void OnButton();
};

/// A question with OK and Cancel, or a row of stars. Whatever the answer, it runs after the close and all three
/// actions are forgotten.
class AlertQuestionPopup final : public BasePopup {
public:
    using BasePopup::Show;

    Ref<Ui::Text> title, description, okButtonText, cancelButtonText;
    Callback<> onOk, onCancel;
    Callback<int> onRate;

    /// An empty term leaves its label as it is.
    void Show(std::string_view titleTerm, std::string_view messageTerm, std::string_view okButtonTerm,
              std::string_view cancelButtonTerm, Callback<> onOk, Callback<> onCancel);
    void Show(std::string_view titleTerm, std::string_view messageTerm, Callback<int> onRate);

    void OnOkButton();
    void OnCancelButton();
    /// The star buttons.
    void OnRate(int rate);
    void CompleteHide();

private:
    void Answer(Callback<> action);
};

}  // namespace BookStore
