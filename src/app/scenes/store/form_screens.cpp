// The review form and the banner alert.

#include "app/scenes/store/screens.h"
#include "app/scenes/store/widgets.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "store/edition/zu_gift_popup.h"
#include "store/screens/popups/alert_feedback_popup.h"
#include "store/screens/popups/gift_popup.h"

using namespace StoreUi;

namespace StoreScreens {
namespace {

// SEND_SIZE also sizes the button of the gift popups, so changing it affects both forms.
constexpr Vec2 FORM_SIZE{1700, 1320}, GIFT_SIZE{1600, 1300}, SEND_SIZE{560, Theme::BUTTON_HEIGHT};
// The column between the description and the button holds the three fields and their gaps exactly.
constexpr float FIELD_HEIGHT = 150, MESSAGE_HEIGHT = 280;

}  // namespace

BookStore::AlertFeedbackPopup& FeedbackPopup(SceneObject& canvas, BookStore::BookStore& hub) {
    auto& popup = MakePopup<BookStore::AlertFeedbackPopup>(canvas, "FeedbackPopup", FORM_SIZE);
    popup.bookStore = hub;
    // It follows the stars, whose answer has just been given.
    popup.checkRatingAfterClose = false;
    SceneObject& panel = *popup.content;
    popup.title = PanelTitle(panel);
    SceneObject& descriptionArea = Ui::AddRect(panel, "Description").Stretch({150, 150, 200, 0}).Object();
    // Anchored to the top edge: the text band runs from 200 to 320 below it, ending 20 units above
    // the fields.
    Ui::RectOf(descriptionArea).Stretch({0, 1}, {1, 1}, {150, 150, 200, -320});
    popup.description =
        Label(descriptionArea, "", Theme::SMALL_SIZE, Theme::SOFT_INK, TextAnchor::MiddleCenter, Weight::Reading);
    // The height is 1320 - 340 - 320 = 660, and the fields need 150 + 150 + 280 plus two gaps of
    // 40, also 660. A fourth field or a taller one needs a taller form.
    SceneObject& column = Ui::AddRect(panel, "Fields").Stretch({150, 150, 340, 320}).Object();
    auto& layout = column.AddComponent<Ui::VerticalLayoutGroup>();
    layout.SetSpacing(40);
    layout.SetChildForceExpandHeight(false);
    // Each call also fills in the field's border, which the popup keeps beside the field itself.
    popup.nameField = TextField(column, "Name", FIELD_HEIGHT, "name_hint", &popup.nameBorder);
    popup.emailField = TextField(column, "Email", FIELD_HEIGHT, "email_hint", &popup.emailBorder);
    popup.messageField = TextField(column, "Review", MESSAGE_HEIGHT, "review_hint", &popup.messageBorder);
    // Must follow the assignment above, as it goes through the popup's own reference.
    popup.messageField->SetMultiline(true);
    Ui::Button& send =
        PillButton(panel, "Send", Theme::GREEN, "send", Bind(&popup, &BookStore::AlertFeedbackPopup::OnSend));
    send.GetRectTransform().Place({0.5f, 0}, {0, 80}, SEND_SIZE);
    CloseButton(panel, Bind(&popup, [&popup] { popup.Hide(); }));
    return popup;
}

namespace {

// Popup must derive from the plain GiftPopup, whose CloseAlertBanner is bound to the button.
// Title, picture and button text are left empty for the popup to fill.
template <class Popup>
Popup& Gift(SceneObject& canvas, BookStore::BookStore& hub, std::string name) {
    auto& popup = MakePopup<Popup>(canvas, std::move(name), GIFT_SIZE);
    popup.bookStore = hub;
    SceneObject& panel = *popup.content;
    popup.title = PanelTitle(panel);
    // The insets leave the picture 1600 - 240 = 1360 by 1300 - 560 = 740 units.
    auto& picture = Ui::AddRect(panel, "Banner").Stretch({120, 120, 220, 340}).Object().AddComponent<Ui::RawImage>();
    picture.SetRaycastTarget(false);
    popup.bg = picture;
    Ref<Ui::Text> label;
    Ui::Button& button =
        PillButton(panel, "Button", Theme::ORANGE, "", Bind(&popup, &BookStore::GiftPopup::CloseAlertBanner), &label);
    button.GetRectTransform().Place({0.5f, 0}, {0, 80}, SEND_SIZE);
    popup.buttonText = label;
    // The corner button calls Hide directly and not CloseAlertBanner, so work that belongs to
    // every way of closing can't rely on the latter being bound here.
    CloseButton(panel, Bind(&popup, [&popup] { popup.Hide(); }));
    return popup;
}

}  // namespace

BookStore::GiftPopup& GiftPopup(SceneObject& canvas, BookStore::BookStore& hub) {
    return Gift<BookStore::GiftPopup>(canvas, hub, "GiftPopup");
}

// Differs from the plain one in component type and object name; the layout is shared, so a change
// in Gift reaches both.
BookStore::ZuGiftPopup& EditionGiftPopup(SceneObject& canvas, BookStore::BookStore& hub) {
    return Gift<BookStore::ZuGiftPopup>(canvas, hub, "EditionGiftPopup");
}

}  // namespace StoreScreens
