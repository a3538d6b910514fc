/*
 * Shows a form's error and resets its input whenever it is enabled, skipping the parts that it
 * does not carry.
 */
#include "store/screens/account/authentication_view.h"

namespace BookStore {

void AuthenticationView::ShowError(std::string_view error) {
    if (errorText) errorText->SetText(error);
}

void AuthenticationView::OnEnable() {
    for (const Ref<Ui::InputField>& field : {email, password, userName}) {
        if (field) field->SetText("");
    }
    ShowError("");
    // Notifications are switched back on at each opening, whatever was chosen before.
    if (sendNotification) sendNotification->SetIsOn(true);
}

}  // namespace BookStore
