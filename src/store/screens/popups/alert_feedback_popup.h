#pragma once

#include "engine/ui/controls/input_field.h"
#include "foundation/values/table.h"
#include "store/screens/popups/base_popup.h"

namespace BookStore {

/// A review form: name, e-mail and message, each marked with a red border while it is not filled in properly.
class AlertFeedbackPopup final : public BasePopup {
public:
    using BasePopup::Show;

    Ref<Ui::InputField> nameField, emailField, messageField;
    Ref<Ui::Text> title, description;
    Ref<SceneObject> nameBorder, emailBorder, messageBorder;
    /// Gets "name", "email" and "review".
    Callback<const Table&> onSend;

    void Show(std::string_view titleTerm, std::string_view descriptionTerm, Callback<const Table&> onSend,
              Callback<> onClose);
    /// The send button: closes and hands the form over once all three fields are right.
    void OnSend();

private:
    bool Validate();
    Table Form() const;
};

}  // namespace BookStore
