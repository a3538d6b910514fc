#include "store/screens/popups/alert_popup.h"

#include "engine/io/localization.h"

namespace BookStore {

void AlertPopup::Show(std::string_view titleTerm, std::string_view messageTerm, std::string_view buttonTerm,
                      Callback<> onClick, bool withTexture) {
    // Every label changes, an empty term included: a message must not keep the words of the one before.
    for (const auto& [label, term] :
         {std::pair(titleText, titleTerm), {messageText, messageTerm}, {buttonText, buttonTerm}}) {
        if (label) label->SetText(term.empty() ? "" : Translate(term));
    }
    onButtonClick = std::move(onClick);
    if (image) image->SetActive(withTexture);
    Show(Callback<>());
}

void AlertPopup::OnButton() {
    Hide(Bind(this, [this] { Take(onButtonClick)(); }));
}

void AlertQuestionPopup::Show(std::string_view titleTerm, std::string_view messageTerm, std::string_view okButtonTerm,
                              std::string_view cancelButtonTerm, Callback<> ok, Callback<> cancel) {
    SetTerm(title, titleTerm);
    SetTerm(description, messageTerm);
    SetTerm(okButtonText, okButtonTerm);
    SetTerm(cancelButtonText, cancelButtonTerm);
    onOk = std::move(ok);
    onCancel = std::move(cancel);
    BasePopup::Show(Callback<>());
}

void AlertQuestionPopup::Show(std::string_view titleTerm, std::string_view messageTerm, Callback<int> rate) {
    onRate = std::move(rate);
    Show(titleTerm, messageTerm, {}, {}, nullptr, nullptr);
}

void AlertQuestionPopup::OnOkButton() {
    Answer(onOk);
}

void AlertQuestionPopup::OnCancelButton() {
    Answer(onCancel);
}

void AlertQuestionPopup::OnRate(int rate) {
    Answer(Bind(this, [rateAction = onRate, rate] { rateAction(rate); }));
}

void AlertQuestionPopup::CompleteHide() {
    onOk = onCancel = nullptr;
    onRate = nullptr;
}

void AlertQuestionPopup::Answer(Callback<> action) {
    // Forgotten before the answer runs, so that an answer which asks a new question keeps that one's actions.
    Hide(Bind(this, [this, action = std::move(action)] {
        CompleteHide();
        action();
    }));
}

}  // namespace BookStore
