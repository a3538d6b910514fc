// The parent's account: its forms, what follows them, and the signed-in view.

#include <functional>

#include "app/scenes/store/screens.h"
#include "app/scenes/store/widgets.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "store/screens/account/account_popup.h"
#include "store/screens/account/authentication_view.h"

using namespace StoreUi;

namespace StoreScreens {
namespace {

// Two buttons and the gap of 60 take 2 * 720 + 60 = 1500, just the panel's 1700 less the 100 on
// either side of the button row. A third button, or a wider one, would not fit.
constexpr Vec2 PANEL_SIZE{1700, 1340}, BUTTON_SIZE{720, Theme::BUTTON_HEIGHT};
// The column has 1340 - 230 - 320 = 790 of height. The sign-up form uses it up: a note of 140, two
// fields of 150, the check box of 120, the error line of 110 and four gaps of 30. Raising any of
// these heights means making room elsewhere.
constexpr float FIELD_HEIGHT = 150, NOTE_HEIGHT = 140, MESSAGE_HEIGHT = 420, ERROR_HEIGHT = 110, CHECK_BOX = 120;

/// One view of the popup: a title over a column of lines, and a row of buttons along the bottom.
struct View {
    // These refer to objects that the scene owns. A `View` is only a handle for the time of
    // building, and no callback keeps one.
    SceneObject &object, &column, &buttons;
};

// Each view starts inactive, and its maker stores its object in a field of the popup, so that the
// popup can switch between views that fill the same panel.
View AddView(SceneObject& panel, std::string name, std::string titleTerm) {
    SceneObject& object = Ui::AddRect(panel, std::move(name)).Stretch().Object();
    object.SetActive(false);
    PanelTitle(object).Object().AddComponent<TermLabel>().term = std::move(titleTerm);
    // The column ends 320 above the panel's bottom and the button row reaches up to 290, which
    // leaves 30 between them.
    SceneObject& column = Ui::AddRect(object, "Lines").Stretch({180, 180, 230, 320}).Object();
    auto& lines = column.AddComponent<Ui::VerticalLayoutGroup>();
    lines.SetSpacing(30);
    lines.SetChildForceExpandHeight(false);
    SceneObject& buttons = Ui::AddRect(object, "Buttons").Stretch({0, 0}, {1, 0}, {100, 100, -290, 70}).Object();
    auto& row = buttons.AddComponent<Ui::HorizontalLayoutGroup>();
    row.SetSpacing(60);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    return {object, column, buttons};
}

/// A line of the column that holds a label.
Ui::Text& Line(SceneObject& column, std::string name, std::string term, float height, Color color) {
    // The line asks for a height only and leaves its width to the column. An empty `term` adds no
    // `TermLabel`, so the text stays free for code to write, as the error line needs.
    SceneObject& line = Ui::AddRect(column, std::move(name)).Object();
    line.AddComponent<Ui::LayoutElement>().SetMinSize({0, height});
    Ui::Text& text = Label(line, "", Theme::SMALL_SIZE, color, TextAnchor::MiddleCenter, Weight::Reading);
    if (!term.empty()) text.Object().AddComponent<TermLabel>().term = std::move(term);
    return text;
}

Ui::Button& Button(const View& view, std::string name, Color color, std::string term, Callback<> onClick) {
    Ui::Button& button = PillButton(view.buttons, std::move(name), color, std::move(term), std::move(onClick));
    button.GetRectTransform().SetSize(BUTTON_SIZE);
    // The row does not stretch its children, so the button states its size to the layout as well
    // as on its own rectangle.
    button.Object().AddComponent<Ui::LayoutElement>().SetMinSize(BUTTON_SIZE);
    return button;
}

/// A form: its note, the fields that `addFields` puts in, and the line for its errors.
BookStore::AuthenticationView& Form(const View& view, std::string noteTerm,
                                    const std::function<void(BookStore::AuthenticationView&)>& addFields) {
    auto& form = view.object.AddComponent<BookStore::AuthenticationView>();
    form.infoText = Line(view.column, "Note", std::move(noteTerm), NOTE_HEIGHT, Theme::SOFT_INK);
    // The column stacks its lines in the order they are made, so calling this between the note and
    // the error puts the fields between them. The function is used at once and not kept, which is
    // why the callers' lambdas may capture their locals by reference.
    addFields(form);
    form.errorText = Line(view.column, "Error", "", ERROR_HEIGHT, Theme::RED);
    return form;
}

Ui::InputField& EmailField(SceneObject& column) {
    return TextField(column, "Email", FIELD_HEIGHT, "email_hint");
}

/// A check box with its label beside it.
Ui::Toggle& CheckBox(SceneObject& column, std::string name, std::string term) {
    // The box takes the left 120 of the line and the label starts at 160, after a gap of 40.
    SceneObject& line = Ui::AddRect(column, std::move(name)).Object();
    line.AddComponent<Ui::LayoutElement>().SetMinSize({0, CHECK_BOX});
    Ui::Image& box = Panel(line, Theme::WHITE, "Box");
    box.GetRectTransform().Place({0, 0.5f}, {0, 0}, Vec2(CHECK_BOX));
    auto& toggle = box.Object().AddComponent<Ui::Toggle>();
    Ui::Image& mark = Picture(box.Object(), "ui/icons/check", Theme::GREEN, "Mark");
    mark.GetRectTransform().Stretch(Ui::Padding::All(15));
    // Taps are left to the box underneath, which carries the toggle.
    mark.SetRaycastTarget(false);
    toggle.SetCheckMark(&mark);
    SceneObject& labelArea = Ui::AddRect(line, "Label").Stretch({CHECK_BOX + 40, 0, 0, 0}).Object();
    TermText(labelArea, std::move(term), Theme::SMALL_SIZE, Theme::INK, TextAnchor::MiddleLeft, Weight::Reading);
    return toggle;
}

// This form sets `email` and `password` only. Each form fills just the fields it shows, so code
// that reads an `AuthenticationView` must know which view it belongs to.
void SignInView(SceneObject& panel, BookStore::AccountPopup& popup) {
    const View view = AddView(panel, "SignIn", "sign_in");
    Form(view, "sign_in_note", [&](BookStore::AuthenticationView& form) {
        form.email = EmailField(view.column);
        Ui::InputField& password = TextField(view.column, "Password", FIELD_HEIGHT, "password_hint");
        password.SetMasked(true);
        form.password = password;
    });
    Button(view, "Forgot", Theme::ORANGE, "forgot_password", Bind(&popup, &BookStore::AccountPopup::ShowForgotView));
    Button(view, "Send", Theme::GREEN, "sign_in", Bind(&popup, &BookStore::AccountPopup::SignIn));
    // The popup gets the view's object rather than the form; the form is a component on that same
    // object.
    popup.signInView = view.object;
}

// Asks for a name, an address and the choice about news, but for no password, so `password` stays
// unset in this form.
void SignUpView(SceneObject& panel, BookStore::AccountPopup& popup) {
    const View view = AddView(panel, "SignUp", "sign_up");
    Form(view, "sign_up_note", [&](BookStore::AuthenticationView& form) {
        form.userName = TextField(view.column, "Name", FIELD_HEIGHT, "name_hint");
        form.email = EmailField(view.column);
        form.sendNotification = CheckBox(view.column, "News", "send_notification");
    });
    Button(view, "SignIn", Theme::ORANGE, "sign_in", Bind(&popup, &BookStore::AccountPopup::ShowSignInView));
    Button(view, "Send", Theme::GREEN, "sign_up", Bind(&popup, &BookStore::AccountPopup::SignUp));
    popup.signUpView = view.object;
}

// Needs the address alone. Its result has a view of its own, made in `OutcomeViews`.
void ForgotView(SceneObject& panel, BookStore::AccountPopup& popup) {
    const View view = AddView(panel, "Forgot", "forgot_password_title");
    Form(view, "forgot_password_note",
         [&](BookStore::AuthenticationView& form) { form.email = EmailField(view.column); });
    Button(view, "Send", Theme::GREEN, "send_password", Bind(&popup, &BookStore::AccountPopup::ForgotPassword));
    popup.forgotView = view.object;
}

/// What shows once a form has done its work.
View Outcome(SceneObject& panel, std::string name, std::string titleTerm, std::string messageTerm) {
    const View view = AddView(panel, std::move(name), std::move(titleTerm));
    Line(view.column, "Message", std::move(messageTerm), MESSAGE_HEIGHT, Theme::INK);
    return view;
}

// Makes the three views that follow the forms. They have no `AuthenticationView`, as there is
// nothing to enter or to report as an error.
void OutcomeViews(SceneObject& panel, BookStore::AccountPopup& popup) {
    const View signedIn = Outcome(panel, "SignedIn", "account_title", "signed_in_text");
    // The congratulation is a line apart from the message and is handed over as an object, so it
    // can be switched off while the rest of the view stays.
    popup.congratsText = Line(signedIn.column, "Congrats", "sign_in_congrats", NOTE_HEIGHT, Theme::GREEN).Object();
    Button(signedIn, "SignOut", Theme::GREY, "sign_out", Bind(&popup, &BookStore::AccountPopup::SignOut));
    Button(signedIn, "Done", Theme::GREEN, "done", Bind(&popup, [&popup] { popup.Hide(); }));
    popup.signInCompleteView = signedIn.object;

    const View signedUp = Outcome(panel, "SignedUp", "sign_up", "sign_up_complete");
    // This button calls `SignUpComplete` and so leaves the next step to the popup, while "Done" in
    // the other two views simply hides it.
    Button(signedUp, "Done", Theme::GREEN, "done", Bind(&popup, &BookStore::AccountPopup::SignUpComplete));
    popup.signUpCompleteView = signedUp.object;

    const View forgot = Outcome(panel, "PasswordSent", "forgot_password_title", "forgot_password_complete");
    Button(forgot, "Done", Theme::GREEN, "ok", Bind(&popup, [&popup] { popup.Hide(); }));
    popup.forgotCompleteView = forgot.object;
}

}  // namespace

// Makes the popup with all its views at once and returns it closed over the store's hub. The views
// are built into `popup.content`, so `MakePopup` has to come first.
BookStore::AccountPopup& AccountPopup(SceneObject& canvas, BookStore::BookStore& hub) {
    auto& popup = MakePopup<BookStore::AccountPopup>(canvas, "AccountPopup", PANEL_SIZE);
    popup.bookStore = hub;
    SceneObject& panel = *popup.content;
    SignInView(panel, popup);
    SignUpView(panel, popup);
    ForgotView(panel, popup);
    OutcomeViews(panel, popup);
    Ui::Button& back =
        RoundButton(panel, "Back", Theme::BLUE, "ui/icons/back", Bind(&popup, &BookStore::AccountPopup::BackPressed));
    back.GetRectTransform().Place({0, 1}, {40, -40}, Vec2(Theme::SMALL_ROUND_BUTTON));
    // The back button is shared by the views and starts hidden, since it belongs to the panel and
    // would otherwise show in each of them.
    back.Object().SetActive(false);
    popup.backButton = back.Object();
    CloseButton(panel, Bind(&popup, [&popup] { popup.Hide(); }));
    return popup;
}

}  // namespace StoreScreens
