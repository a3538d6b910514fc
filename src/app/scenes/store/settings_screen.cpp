// The parents' page and the chooser of the store's language.

#include "app/configuration.h"
#include "app/scenes/store/link_buttons.h"
#include "app/scenes/store/screens.h"
#include "app/scenes/store/widgets.h"
#include "engine/io/localization.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "store/edition/zu_settings_popup.h"
#include "store/preferences.h"
#include "store/screens/overlays/progress_bar.h"
#include "store/screens/settings/languages_popup.h"
#include "tween/widgets/slider_switch.h"

using namespace StoreUi;

namespace StoreScreens {
namespace {

/// The plain store's page has rows for the account, the links and the storage; the edition's its banner and links.
constexpr Vec2 SETTINGS_SIZE{1800, 1650}, LANGUAGES_SIZE{1200, 1000};
// Rows are counted from the top: row 0 covers 230 to 400, row 3 covers 740 to 910. The controls
// start at CONTROL_X on every row, which keeps them in one column.
constexpr float ROW_HEIGHT = 170, FIRST_ROW = 230, LABEL_X = 140, CONTROL_X = 760, SLIDER_WIDTH = 820;
constexpr Vec2 SWITCH_SIZE{240, 120}, KNOB_SIZE{110, 110}, LINK_SIZE{500, Theme::BUTTON_HEIGHT};
constexpr float STORAGE_HEIGHT = 260, BANNER_HEIGHT = 260;
constexpr Vec2 ACCOUNT_BUTTON_SIZE{400, 140};
constexpr float ACCOUNT_GAP = 20;
constexpr int MIN_EMAIL_SIZE = 24;

/// A row of the page, `index` rows below the title, with its label on the left.
SceneObject& Row(SceneObject& panel, int index, std::string term, float top = FIRST_ROW) {
    SceneObject& row = Ui::AddRect(panel, term).Object();
    // Both anchors are on the panel's top edge, so the two vertical insets are distances below it
    // and the row keeps its height whatever the panel's.
    Ui::RectOf(row).Stretch({0, 1}, {1, 1}, {0, 0, top + index * ROW_HEIGHT, -(top + (index + 1) * ROW_HEIGHT)});
    // The label runs from 140 to 720, which leaves 40 before the controls.
    SceneObject& label = Ui::AddRect(row, "Label").Stretch({0, 0}, {0, 1}, {LABEL_X, -CONTROL_X + 40, 0, 0}).Object();
    // `term` is moved only here, after it has named the row.
    TermText(label, std::move(term), Theme::BODY_SIZE, Theme::INK, TextAnchor::MiddleLeft);
    return row;
}

// A slider whose handler takes no argument: the new value is dropped, so a handler that needs it
// has to read the slider itself.
Ui::Slider& Volume(SceneObject& row, Callback<> onChange) {
    Ui::Image& track = Panel(row, Theme::BAR, "Slider");
    track.GetRectTransform().Place({0, 0.5f}, {CONTROL_X, 0}, {SLIDER_WIDTH, 70});
    auto& slider = track.Object().AddComponent<Ui::Slider>();
    Ui::Image& fill = Panel(track.Object(), Theme::ORANGE, "Fill");
    fill.GetRectTransform().Stretch();
    slider.SetFillRect(&fill.GetRectTransform());
    Ui::Image& handle = Picture(track.Object(), "ui/round", Theme::RED, "Handle");
    handle.GetRectTransform().Place({0, 0.5f}, {}, {130, 130});
    slider.SetHandleRect(&handle.GetRectTransform());
    // The wrapper has no owner of its own, as `onChange` arrives already bound to the popup by the
    // caller.
    slider.onValueChanged.Add(Unowned([onChange = std::move(onChange)](float) { onChange(); }));
    return slider;
}

// Lays a knob on a track. The insets of 60 leave its middle 240 - 120 = 120 to travel, and as the
// knob is 110 wide on a track 120 high, it stays 5 inside the track at either end.
SliderSwitch& Switch(SceneObject& row, Callback<bool> onChange) {
    Ui::Image& track = Panel(row, Theme::GREY, "Switch");
    track.GetRectTransform().Place({0, 0.5f}, {CONTROL_X, 0}, SWITCH_SIZE);
    auto& toggle = track.Object().AddComponent<SliderSwitch>();
    // The knob's middle travels between the track's rounded ends.
    SceneObject& travel =
        Ui::AddRect(track.Object(), "Travel").Stretch({SWITCH_SIZE.y / 2, SWITCH_SIZE.y / 2, 0, 0}).Object();
    // The handle is a bare rect without a picture; what is seen is the knob, a separate rect
    // handed over as `checkMark`.
    toggle.SetHandleRect(&Ui::AddRect(travel, "Handle"));
    Ui::RectTransform& knob = Ui::AddRect(travel, "Knob");
    toggle.checkMark = knob;
    // Both pictures lie on the same spot of the knob, so they move with it, and the switch is
    // given one for each state.
    Ui::Image& on = Picture(knob.Object(), "ui/round", Theme::GREEN, "On");
    on.GetRectTransform().Place({0.5f, 0.5f}, {}, KNOB_SIZE);
    Ui::Image& off = Picture(knob.Object(), "ui/round", Theme::WHITE, "Off");
    off.GetRectTransform().Place({0.5f, 0.5f}, {}, KNOB_SIZE);
    toggle.imgOn = on;
    toggle.imgOff = off;
    toggle.valueChanged.Add(std::move(onChange));
    return toggle;
}

/// A button of the account row, `slot` buttons from the controls' left edge.
Ui::Button& AccountButton(SceneObject& view, int slot, std::string name, Color color, std::string term,
                          Callback<> onClick) {
    // The page's handlers play its click.
    Ui::Button& button = WithoutClick(PillButton(view, std::move(name), color, std::move(term), std::move(onClick)));
    // Slot 0 starts at 760 and slot 1 at 1180, which ends at 1580, the same right end as the
    // volume sliders'.
    const float x = CONTROL_X + slot * (ACCOUNT_BUTTON_SIZE.x + ACCOUNT_GAP);
    button.GetRectTransform().Place({0, 0.5f}, {x, 0}, ACCOUNT_BUTTON_SIZE);
    return button;
}

/// The parent's account: the ways into the forms while signed out, the e-mail and the way out while signed in.
void Account(SceneObject& panel, BookStore::SettingsPopup& popup, int index) {
    // The two states are sibling views that fill the same row. The signed-out one starts active
    // and the other inactive, and the popup holds both so that it can swap them.
    SceneObject& row = Row(panel, index, "account");
    SceneObject& signedOut = Ui::AddRect(row, "Forms").Stretch().Object();
    AccountButton(signedOut, 0, "SignIn", Theme::BLUE, "sign_in",
                  Bind(&popup, &BookStore::SettingsPopup::ShowSignInView));
    AccountButton(signedOut, 1, "SignUp", Theme::GREEN, "sign_up",
                  Bind(&popup, &BookStore::SettingsPopup::ShowSignUpView));
    popup.defaultView = signedOut;
    SceneObject& signedIn = Ui::AddRect(row, "Member").Stretch().Object();
    signedIn.SetActive(false);
    // The e-mail stands where the first button stands while signed out, and shrinks to fit there.
    const float emailRight = SETTINGS_SIZE.x - CONTROL_X - ACCOUNT_BUTTON_SIZE.x;
    // `emailRight` comes to 1800 - 760 - 400 = 640, so the box is 400 wide and ends at 1160, 20
    // before the button in slot 1. It follows SETTINGS_SIZE, so the panel must really be that
    // wide.
    SceneObject& email = Ui::AddRect(signedIn, "Email").Stretch({CONTROL_X, emailRight, 0, 0}).Object();
    Ui::Text& address = Label(email, "", Theme::SMALL_SIZE, Theme::SOFT_INK, TextAnchor::MiddleLeft, Weight::Reading);
    // Without wrapping, a long address has to shrink on its one line instead of breaking into two.
    // It shrinks no further than MIN_EMAIL_SIZE.
    address.SetWrap(false);
    address.SetBestFit(MIN_EMAIL_SIZE, static_cast<int>(Theme::SMALL_SIZE));
    popup.accountEmail = address;
    // Slot 1 although it is the only button here: slot 0 is taken by the e-mail.
    AccountButton(signedIn, 1, "SignOut", Theme::GREY, "sign_out",
                  Bind(&popup, &BookStore::SettingsPopup::ShowSignOutView));
    popup.signInCompleteView = signedIn;
}

/// The pages of the store's own that the catalogue links to.
void Links(SceneObject& panel, BookStore::SettingsPopup& popup, int index) {
    SceneObject& row = Row(panel, index, "links");
    auto& links = row.AddComponent<LinkButtons>();
    links.popup = popup;
    // Finds the label that Row has just made. This has to come before any buttons are added, while
    // the row holds no other TermLabel; `true` counts inactive objects too.
    links.label = row.GetComponentInChildren<TermLabel>(true)->Object();
    // Insets of 15 above and below leave 170 - 30 = 140, the height of the account's buttons.
    SceneObject& buttons = Ui::AddRect(row, "Buttons").Stretch({CONTROL_X, 100, 15, 15}).Object();
    auto& layout = buttons.AddComponent<Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(ACCOUNT_GAP);
    // Without forced expansion the buttons keep their own widths and gather at the left, however
    // few there are.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildAlignment(TextAnchor::MiddleLeft);
    links.buttons = buttons;
}

/// Where the books are kept, with the progress of a move in place of the switch while one runs.
void Storage(SceneObject& panel, BookStore::SettingsPopup& popup, int index) {
    // Not built by Row, as it is taller: at index 5 it covers 1080 to 1340. The usual view and the
    // progress view both fill this frame, so only one of them should be active at a time.
    SceneObject& frame = Ui::AddRect(panel, "Storage").Object();
    const float top = FIRST_ROW + index * ROW_HEIGHT;
    Ui::RectOf(frame).Stretch({0, 1}, {1, 1}, {0, 0, top, -(top + STORAGE_HEIGHT)});
    popup.sdFrame = frame;
    SceneObject& normal = Ui::AddRect(frame, "Normal").Stretch().Object();
    popup.sdFrameNormal = normal;
    // The frame is already in its place on the page, so this row counts from the frame's own top,
    // with 0 in place of FIRST_ROW.
    SceneObject& row = Row(normal, 0, "keep_books_on_sd", 0);
    popup.useExternalStorageToggle = Switch(row, Bind(&popup, &BookStore::SettingsPopup::UseExternalStorageChange));
    // Both descriptions take the same space under the switch, 170 to 260 of the frame. The
    // conditional below yields the popup's field itself, so each line lands in its own.
    for (const bool on : {true, false}) {
        SceneObject& line = Ui::AddRect(normal, on ? "On" : "Off").Stretch({LABEL_X, LABEL_X, ROW_HEIGHT, 0}).Object();
        TermText(line, on ? "books_on_sd" : "books_on_device", Theme::SMALL_SIZE, Theme::SOFT_INK,
                 TextAnchor::UpperLeft, Weight::Reading);
        (on ? popup.sdDescriptionOn : popup.sdDescriptionOff) = line;
    }
    SceneObject& progress = Ui::AddRect(frame, "Progress").Stretch().Object();
    progress.SetActive(false);
    popup.sdFrameProgress = progress;
    Ui::Image& track = Panel(progress, Theme::BAR, "Bar");
    // The bar reaches 530 right of the middle (-120 + 650), which leaves room for the cancel
    // button centred at 690.
    track.GetRectTransform().Place({0.5f, 0.5f}, {-120, 0}, {1300, 120});
    auto& slider = track.Object().AddComponent<Ui::Slider>();
    // The bar only reports progress; left interactable, it could be dragged like the volume
    // sliders.
    slider.SetInteractable(false);
    Ui::Image& fill = Panel(track.Object(), Theme::GREEN, "Fill");
    fill.GetRectTransform().Stretch();
    slider.SetFillRect(&fill.GetRectTransform());
    auto& bar = track.Object().AddComponent<BookStore::Misc::ProgressBar>();
    bar.progressSlider = slider;
    bar.progressText = Label(track.Object(), "", Theme::BODY_SIZE, Theme::INK, TextAnchor::MiddleCenter);
    popup.sdProgressBar = bar;
    popup.sdCancelButton = RoundButton(progress, "Cancel", Theme::RED, "ui/icons/close",
                                       Bind(&popup, &BookStore::SettingsPopup::CancelUseExternalStorageChange));
    popup.sdCancelButton->GetRectTransform().Place({0.5f, 0.5f}, {690, 0}, Vec2(Theme::SMALL_ROUND_BUTTON));
}

/// The rating, the privacy page and the language, along the bottom.
Ref<Ui::Text> BottomButtons(SceneObject& panel, BookStore::SettingsPopup& popup, BookStore::BookStore& hub) {
    Ref<Ui::Text> rateText;
    Ui::Button& rate = WithoutClick(PillButton(panel, "Rate", Theme::YELLOW, "rate_us",
                                               Bind(&popup, &BookStore::SettingsPopup::RateUs), &rateText));
    // The three buttons are 500 wide and 560 apart, which leaves gaps of 60 and keeps the outer
    // edges at 810 from the middle of a panel 900 to either side.
    rate.GetRectTransform().Place({0.5f, 0}, {-560, 90}, LINK_SIZE);
    // White letters all but vanish on the yellow of the rating stars.
    rateText->SetColor(Theme::INK);
    // The address is read from the configuration at the tap, not when the page is built.
    Ui::Button& privacy =
        PillButton(panel, "Privacy", Theme::BLUE, "privacy_policy",
                   Bind(&popup, [&popup] { popup.PrivacyPolicy(Service<Configuration>().privacyUrl); }));
    privacy.GetRectTransform().Place({0.5f, 0}, {0, 90}, LINK_SIZE);
    // The button gets no term: its label is returned, so that the chooser of languages can be
    // given it once it exists.
    Ref<Ui::Text> name;
    Ui::Button& language = PillButton(panel, "Language", Theme::PURPLE, "",
                                      Bind(&hub,
                                           [&hub] {
                                               // The chooser is built after this page, so it is
                                               // looked up at the tap.
                                               if (hub.languagesPopup) hub.languagesPopup->Show(Callback<>());
                                           }),
                                      &name);
    language.GetRectTransform().Place({0.5f, 0}, {560, 90}, LINK_SIZE);
    return name;
}

// Builds either page. `Popup` has to be BookStore::SettingsPopup or derive from it, as the
// handlers are bound as that class's members. `ordinary` alone decides the rows below the third,
// and the label for the language's name leaves through `languageName`, as the popup itself is the
// result.
template <class Popup>
Popup& Settings(SceneObject& canvas, BookStore::BookStore& hub, bool ordinary, Ref<Ui::Text>& languageName) {
    auto& popup = MakePopup<Popup>(canvas, "SettingsPopup", SETTINGS_SIZE);
    popup.bookStore = hub;
    popup.clickSound = AudioClip::Packaged("click");
    SceneObject& panel = *popup.content;
    popup.popup = Ui::RectOf(panel);
    popup.canvasGroup = panel.AddComponent<Ui::CanvasGroup>();
    PanelTitle(panel).Object().AddComponent<TermLabel>().term = "settings";
    popup.musicSlider = Volume(Row(panel, 0, "music"), Bind(&popup, &BookStore::SettingsPopup::MusicVolumeChange));
    popup.sfxSlider = Volume(Row(panel, 1, "sounds"), Bind(&popup, &BookStore::SettingsPopup::SoundFXVolumeChange));
    popup.webpToggle =
        Switch(Row(panel, 2, "webp_images"), Bind(&popup, &BookStore::SettingsPopup::WebPToggleValueChange));
    if (ordinary) {
        // These take rows 3, 4 and 5. The storage goes last because it is taller than a row and
        // would run into one placed after it.
        Account(panel, popup, 3);
        Links(panel, popup, 4);
        Storage(panel, popup, 5);
    } else {
        // Below the banner.
        Links(panel, popup, 5);
    }
    languageName = BottomButtons(panel, popup, hub);
    CloseButton(panel, Bind(&popup, [&popup] { popup.Hide(); }));
    return popup;
}

// Makes one button for each language that Localization lists. The panel's height is fixed, so a
// longer list needs a larger LANGUAGES_SIZE; with an empty list only the title and the close
// button remain.
BookStore::LanguagesPoup& Languages(SceneObject& canvas, BookStore::BookStore& hub) {
    auto& popup = MakePopup<BookStore::LanguagesPoup>(canvas, "LanguagesPopup", LANGUAGES_SIZE);
    popup.bookStore = hub;
    SceneObject& panel = *popup.content;
    PanelTitle(panel).Object().AddComponent<TermLabel>().term = "language";
    const Localization& localization = Service<Localization>();
    float y = -260;
    for (const std::string& code : localization.LanguageCodes()) {
        Ref<Ui::Text> label;
        // `code` is copied into the callback, as the loop's reference is gone by the time of a
        // tap. The tap only stores the choice in the preferences and does not close the popup
        // here.
        Ui::Button& button = PillButton(panel, code, Theme::ORANGE, "",
                                        Bind(&popup,
                                             [code] {
                                                 if (const auto preferences = BookStore::Preferences::Instance()) {
                                                     preferences->SetLanguage(code);
                                                 }
                                             }),
                                        &label);
        button.GetRectTransform().Place({0.5f, 1}, {0, y}, {700, Theme::BUTTON_HEIGHT});
        // The name is set once as plain text, not as a term.
        label->SetText(localization.LanguageName(code));
        Ui::Image& border = Panel(button.Object(), Theme::GREEN, "Border");
        // The negative padding lets the border stick out 12 on every side. It goes behind the
        // button's other children and takes no touches, so it neither covers the label nor catches
        // the tap.
        border.GetRectTransform().Stretch(Ui::Padding::All(-12));
        border.Object().SetAsFirstSibling();
        border.SetRaycastTarget(false);
        // The values follow the order of the entry's fields, and the last is left at its default.
        popup.buttons.push_back({code, button, label, border.Object(), {}});
        y -= Theme::BUTTON_HEIGHT + 50;
    }
    CloseButton(panel, Bind(&popup, [&popup] { popup.Hide(); }));
    return popup;
}

}  // namespace

void SettingsPopups(SceneObject& canvas, BookStore::BookStore& hub, bool edition) {
    Ref<Ui::Text> languageName;
    if (edition) {
        auto& popup = Settings<ZuSettingsPopup>(canvas, hub, false, languageName);
        auto& banner = Ui::AddRect(*popup.content, "Banner").Object().AddComponent<Ui::RawImage>();
        // The first three rows end at 740, so the banner covers 780 to 1040. That is 40 clear of
        // the row above and of the links, whose row 5 starts at 1080.
        const float top = FIRST_ROW + 3 * ROW_HEIGHT + 40;
        Ui::RectOf(banner.Object()).Stretch({0, 1}, {1, 1}, {200, 200, top, -(top + BANNER_HEIGHT)});
        banner.SetRaycastTarget(false);
        popup.zuBanner = banner;
        // Pairs a language code with a banner's name; English and Russian are the only ones
        // listed.
        popup.languages = {{"en", "settings_banner_en"}, {"ru", "settings_banner_ru"}};
        hub.settingsPopup = popup;
    } else {
        hub.settingsPopup = Settings<BookStore::SettingsPopup>(canvas, hub, true, languageName);
    }
    // The chooser opens over the page.
    hub.languagesPopup = Languages(canvas, hub);
    // Joins the two popups: the label on the page's language button becomes the chooser's
    // `languageText`. It has to come last, since the page supplies the label and the chooser must
    // exist to take it.
    hub.languagesPopup->languageText = languageName;
}

}  // namespace StoreScreens
