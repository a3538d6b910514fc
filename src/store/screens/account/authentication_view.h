#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"

namespace BookStore {

/// One account form. It carries only the parts that it needs: every form has `email`, signing in also `password`,
/// signing up also `userName` and `sendNotification`.
class AuthenticationView final : public Component {
public:
    Ref<Ui::InputField> email, password, userName;
    Ref<Ui::Toggle> sendNotification;
    Ref<Ui::Text> errorText, infoText;

    void ShowError(std::string_view error);

    static std::string Text(const Ref<Ui::InputField>& field) { return field ? field->GetText() : std::string(); }

private:
    /// A form always opens empty, so that nothing typed for one account shows for the next.
    void OnEnable() override;
};

}  // namespace BookStore
