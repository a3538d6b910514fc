/*
 * Opens a form with its send and close actions, and checks and packs the three fields when it is
 * sent. Opening goes straight to the version with a callback, so the parental gate is not asked.
 * Sending stops at a wrong field and leaves the form open.
 */
#include "store/screens/popups/alert_feedback_popup.h"

#include <algorithm>

#include "store/common.h"
#include "store/screens/popups/alert_popup.h"

namespace BookStore {
namespace {

/// Shows a border when its field is wrong, and gives whether it is right.
bool Check(const Ref<SceneObject>& border, bool right) {
    if (border && !right) border->SetActive(true);
    return right;
}

std::string Text(const Ref<Ui::InputField>& field) {
    return field ? field->GetText() : std::string();
}

}  // namespace

void AlertFeedbackPopup::Show(std::string_view titleTerm, std::string_view descriptionTerm, Callback<const Table&> send,
                              Callback<> close) {
    SetTerm(title, titleTerm);
    SetTerm(description, descriptionTerm);
    onSend = std::move(send);
    onClose = std::move(close);
    Show(Callback<>());
}

void AlertFeedbackPopup::OnSend() {
    if (!Validate()) return;
    // Closing ends by running onClose, so it is cleared here or a sent form would also count as a
    // cancelled one.
    onClose = nullptr;
    Hide(Bind(this, [this, form = Form()] { Take(onSend)(form); }));
}

bool AlertFeedbackPopup::Validate() {
    for (const Ref<SceneObject>& border : {nameBorder, emailBorder, messageBorder}) {
        if (border) border->SetActive(false);
    }
    // The three results are taken first, because && on the calls would stop at the first wrong
    // field and leave the others unmarked.
    const bool name = Check(nameBorder, !Text(nameField).empty());
    const bool email = Check(emailBorder, Common::isValidEmail(Text(emailField)));
    const bool message = Check(messageBorder, !Text(messageField).empty());
    return name && email && message;
}

Table AlertFeedbackPopup::Form() const {
    std::string review = Text(messageField);
    // Keeps the review on one line: two lines "a" and "b" become "a", a tab and "b".
    std::ranges::replace(review, '\n', '\t');
    return Table{{"name", Text(nameField)}, {"email", Text(emailField)}, {"review", review}};
}

}  // namespace BookStore
