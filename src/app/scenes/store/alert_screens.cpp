// The store's messages and questions.

#include "app/scenes/store/screens.h"
#include "app/scenes/store/widgets.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "store/screens/popups/alert_popup.h"

using namespace StoreUi;

namespace StoreScreens {
namespace {

constexpr Vec2 ALERT_SIZE{1500, 960}, BUTTON_SIZE{560, Theme::BUTTON_HEIGHT};
/// Below the message, which leaves the panel's bottom 320 units to the buttons.
constexpr Vec2 PICTURE_AT{90, 10}, PICTURE_SIZE{260, 300};
constexpr float STAR_SIZE = 220, BUTTON_SPACING = 80, STAR_SPACING = 40;

/// The message between the title and the buttons.
Ui::Text& Message(SceneObject& panel) {
    SceneObject& area = Ui::AddRect(panel, "Message").Stretch({120, 120, 230, 320}).Object();
    return Label(area, "", Theme::BODY_SIZE, Theme::SOFT_INK, TextAnchor::MiddleCenter, Weight::Reading);
}

/// A row along the bottom of a panel.
SceneObject& ButtonRow(SceneObject& panel, float spacing = BUTTON_SPACING) {
    SceneObject& row = Ui::AddRect(panel, "Buttons").Stretch({0, 0}, {1, 0}, {100, 100, -300, 80}).Object();
    auto& layout = row.AddComponent<Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return row;
}

/// A question of the hub with its title and message; the caller gives it its answers.
BookStore::AlertQuestionPopup& Question(SceneObject& canvas, BookStore::BookStore& hub, const std::string& name) {
    auto& popup = MakePopup<BookStore::AlertQuestionPopup>(canvas, name, ALERT_SIZE);
    popup.bookStore = hub;
    popup.title = PanelTitle(*popup.content);
    popup.description = Message(*popup.content);
    return popup;
}

void Size(Ui::Button& button, Vec2 size) {
    button.GetRectTransform().SetSize(size);
    button.Object().AddComponent<Ui::LayoutElement>().SetMinSize(size);
}

}  // namespace

BookStore::AlertPopup& AlertPopup(SceneObject& canvas, BookStore::BookStore& hub) {
    auto& popup = MakePopup<BookStore::AlertPopup>(canvas, "AlertPopup", ALERT_SIZE);
    popup.bookStore = hub;
    SceneObject& panel = *popup.content;
    popup.window = panel;
    popup.titleText = PanelTitle(panel);
    popup.messageText = Message(panel);
    // The picture stands in the corner beside the button, clear of a message of any length.
    Ui::Image& picture = Picture(panel, "ui/gnome", Colors::WHITE, "Picture");
    picture.GetRectTransform().Place({0, 0}, PICTURE_AT, PICTURE_SIZE);
    picture.SetRaycastTarget(false);
    popup.image = picture.Object();
    Ref<Ui::Text> label;
    Size(PillButton(ButtonRow(panel), "Button", Theme::GREEN, "", Bind(&popup, &BookStore::AlertPopup::OnButton),
                    &label),
         BUTTON_SIZE);
    popup.buttonText = label;
    return popup;
}

BookStore::AlertQuestionPopup& QuestionPopup(SceneObject& canvas, BookStore::BookStore& hub) {
    auto& popup = Question(canvas, hub, "QuestionPopup");
    SceneObject& row = ButtonRow(*popup.content);
    Ref<Ui::Text> cancel, ok;
    // The question names its own buttons.
    Size(PillButton(row, "Cancel", Theme::GREY, "", Bind(&popup, &BookStore::AlertQuestionPopup::OnCancelButton),
                    &cancel),
         BUTTON_SIZE);
    Size(PillButton(row, "Ok", Theme::GREEN, "", Bind(&popup, &BookStore::AlertQuestionPopup::OnOkButton), &ok),
         BUTTON_SIZE);
    popup.cancelButtonText = cancel;
    popup.okButtonText = ok;
    return popup;
}

BookStore::AlertQuestionPopup& RatePopup(SceneObject& canvas, BookStore::BookStore& hub) {
    auto& popup = Question(canvas, hub, "RatePopup");
    popup.checkRatingAfterClose = false;
    SceneObject& panel = *popup.content;
    // Five stars fit the panel's width only closer together than other buttons.
    SceneObject& row = ButtonRow(panel, STAR_SPACING);
    for (int stars = 1; stars <= 5; ++stars) {
        Ui::Button& star = RoundButton(row, "Star" + std::to_string(stars), Theme::YELLOW, "ui/icons/star",
                                       Bind(&popup, [&popup, stars] { popup.OnRate(stars); }));
        Size(star, Vec2(STAR_SIZE));
    }
    CloseButton(panel, Bind(&popup, &BookStore::AlertQuestionPopup::OnCancelButton));
    return popup;
}

}  // namespace StoreScreens
