/*
 * Builds the labels, buttons, fields and popup frames that the store's screens are put together
 * from. A builder adds a child to the given parent, dresses it and returns a reference to the
 * component, which the scene object owns; the caller then places it. The larger pieces rest on the
 * smaller ones: buttons and fields use Label or TermText, and popups use Panel. Texts and objects
 * that depend on the language subscribe to the localization service when they wake and refresh
 * themselves at once.
 */
#include "app/scenes/store/widgets.h"

#include "engine/io/localization.h"
#include "engine/text/font.h"
#include "engine/ui/layout/layout_element.h"
#include "store/preferences.h"
#include "store/screens/sound/background_music.h"

namespace StoreUi {
namespace {

// ICON_SHARE is the part of a round button's width and height that its icon takes; the borders are
// the slices of the packaged art that keep their shape when it stretches.
constexpr float PANEL_BORDER = 80, BUTTON_BORDER = 70, ICON_SHARE = 0.5f;

const Font* FontFor(Weight weight) {
    return Font::Find(weight == Weight::Heading ? Theme::HEADING_FONT : Theme::READING_FONT);
}

}  // namespace

void TermLabel::OnWake() {
    Service<Localization>().onChange.Add(Bind(this, &TermLabel::Refresh));
    // The subscription reports later changes alone, so the language already in force has to be
    // applied here.
    Refresh();
}

void TermLabel::Refresh() {
    if (auto* text = Object().GetComponent<Ui::Text>()) text->SetText(Translate(term));
}

void LanguageOnly::OnWake() {
    // The store's language reaches the localization service before anybody hears of the change.
    Service<Localization>().onChange.Add(Bind(this, &LanguageOnly::Refresh));
    Refresh();
}

void LanguageOnly::Refresh() {
    // The codes must match exactly, and a language other than the wanted one hides the target.
    // Without a target nothing happens.
    if (target) target->SetActive(BookStore::Preferences::Language() == language);
}

void Tiling::OnEnable() {
    // The rectangle may have got its size before this element was enabled, so the tiling is
    // computed here as well as on a change.
    Element::OnEnable();
    OnRectChanged();
}

// Divides the rectangle by the tile size to get the number of repeats: 2048 by 1536 with tiles of
// 512 gives 4 by 3. The tile size must not be zero, and a new value takes effect at the next
// change of the rectangle or the next enabling. The texture itself must be set to repeat, as
// Wallpaper does.
void Tiling::OnRectChanged() {
    const Vec2 size = GetRect().Size();
    if (auto* picture = Object().GetComponent<Ui::RawImage>())
        picture->SetUvRect({0, 0, size.x / tileSize, size.y / tileSize});
}

Ui::Text& Label(SceneObject& parent, std::string_view text, float size, Color color, TextAnchor anchor, Weight weight) {
    auto& label = Ui::AddRect(parent, "Label").Stretch().Object().AddComponent<Ui::Text>();
    label.SetText(text);
    label.SetFont(FontFor(weight));
    label.SetFontSize(size);
    // Long translations shrink to fit, down to 60 percent of the size, with the fraction cut off:
    // a size of 68 may go down to 40.
    label.SetBestFit(static_cast<int>(size * 0.6f), static_cast<int>(size));
    label.SetColor(color);
    label.SetAlignment(anchor);
    // Labels lie over buttons and fields, and would otherwise take the taps meant for them.
    label.SetRaycastTarget(false);
    return label;
}

Ui::Text& TermText(SceneObject& parent, std::string term, float size, Color color, TextAnchor anchor, Weight weight) {
    // The label starts empty, and TermLabel fills it with the translation of its term.
    Ui::Text& text = Label(parent, "", size, color, anchor, weight);
    text.Object().AddComponent<TermLabel>().term = std::move(term);
    return text;
}

Ui::Image& Panel(SceneObject& parent, Color color, std::string name) {
    auto& image = Ui::AddRect(parent, std::move(name)).Object().AddComponent<Ui::Image>();
    // The corners take 80 units from each side, so a panel narrower or lower than 160 has no room
    // left for its middle.
    image.SetSprite(Ui::Sprite::Packaged("ui/panel", Ui::Padding::All(PANEL_BORDER)));
    image.SetColor(color);
    return image;
}

Ui::Image& Picture(SceneObject& parent, std::string_view art, Color color, std::string name) {
    auto& image = Ui::AddRect(parent, std::move(name)).Object().AddComponent<Ui::Image>();
    image.SetSprite(Ui::Sprite::Packaged(art));
    // The rectangle is a box that the art fits into, so a wrong ratio leaves empty space instead
    // of distorting the picture. Taps are left on; callers switch them off for pictures that lie
    // over something else.
    image.SetPreserveAspect(true);
    image.SetColor(color);
    return image;
}

Ui::Button& PillButton(SceneObject& parent, std::string name, Color color, std::string term, Callback<> onClick,
                       Ref<Ui::Text>* labelText) {
    SceneObject& object = Ui::AddRect(parent, std::move(name)).Object();
    auto& image = object.AddComponent<Ui::Image>();
    image.SetSprite(Ui::Sprite::Packaged("ui/button", Ui::Padding::All(BUTTON_BORDER)));
    image.SetColor(color);
    auto& button = object.AddComponent<Ui::Button>();
    button.onClick.Add(std::move(onClick));
    AddClick(button);
    // The bottom inset is 20 larger than the top one, which lifts the text 10 units above the
    // middle of the button.
    SceneObject& area = Ui::AddRect(object, "Text").Stretch({40, 40, 10, 30}).Object();
    Ui::Text& label =
        term.empty() ? Label(area, "", Theme::BUTTON_TEXT_SIZE, Theme::WHITE, TextAnchor::MiddleCenter)
                     : TermText(area, std::move(term), Theme::BUTTON_TEXT_SIZE, Theme::WHITE, TextAnchor::MiddleCenter);
    if (labelText) *labelText = label;
    return button;
}

Ui::Button& RoundButton(SceneObject& parent, std::string name, Color color, std::string_view icon, Callback<> onClick) {
    SceneObject& object = Ui::AddRect(parent, std::move(name)).Object();
    auto& image = object.AddComponent<Ui::Image>();
    image.SetSprite(Ui::Sprite::Packaged("ui/round"));
    image.SetColor(color);
    auto& button = object.AddComponent<Ui::Button>();
    button.onClick.Add(std::move(onClick));
    AddClick(button);
    if (icon.empty()) return button;
    Ui::Image& picture = Picture(object, icon);
    // The icon takes the middle half of the button, raised by 3 percent: 0.25 to 0.75 across and
    // 0.28 to 0.78 upwards. On a button of 200 that is an icon of 100, 6 units above the middle.
    picture.GetRectTransform().Stretch({0.5f - ICON_SHARE / 2, 0.5f - ICON_SHARE / 2 + 0.03f},
                                       {0.5f + ICON_SHARE / 2, 0.5f + ICON_SHARE / 2 + 0.03f});
    picture.SetRaycastTarget(false);
    return button;
}

Ui::InputField& TextField(SceneObject& column, std::string name, float height, std::string hint,
                          Ref<SceneObject>* border) {
    constexpr float CORNER = 60, BORDER_WIDTH = 10;
    constexpr Ui::Padding INSIDE{50, 50, 30, 30};
    SceneObject& object = Ui::AddRect(column, std::move(name)).Object();
    object.AddComponent<Ui::LayoutElement>().SetMinSize({0, height});
    object.AddComponent<Ui::Image>().SetSprite(Ui::Sprite::Packaged("ui/panel", Ui::Padding::All(CORNER)));
    if (border) {
        Ui::Image& frame = Panel(object, Theme::RED, "Border");
        // Negative insets push the frame 10 units out beyond the field on every side.
        frame.GetRectTransform().Stretch(Ui::Padding::All(-BORDER_WIDTH));
        frame.Object().SetAsFirstSibling();
        frame.SetRaycastTarget(false);
        frame.Object().SetActive(false);
        *border = frame.Object();
    }
    auto& field = object.AddComponent<Ui::InputField>();
    if (!hint.empty()) {
        SceneObject& hintArea = Ui::AddRect(object, "Hint").Stretch(INSIDE).Object();
        field.SetPlaceholder(&TermText(hintArea, std::move(hint), Theme::BODY_SIZE, Theme::GREY, TextAnchor::UpperLeft,
                                       Weight::Reading));
    }
    // Uses the same insets as the hint, so that typed text begins exactly where the hint stood.
    SceneObject& view = Ui::AddRect(object, "View").Stretch(INSIDE).Object();
    field.SetTextComponent(Label(view, "", Theme::BODY_SIZE, Theme::INK, TextAnchor::UpperLeft, Weight::Reading));
    return field;
}

// PillButton and RoundButton already call this, and a second call would add a second sound to the
// same button.
void AddClick(Ui::Button& button) {
    button.Object().AddComponent<BookStore::Misc::ButtonSound>().audioClip = AudioClip::Packaged("click");
}

Ui::Button& WithoutClick(Ui::Button& button) {
    // Removes the first click sound it finds, and leaves a button that has none as it is.
    if (auto* click = button.Object().GetComponent<BookStore::Misc::ButtonSound>()) click->Destroy();
    return button;
}

// Fills the popup's fields from the parts it builds. MakePopup calls it while the popup's object
// is inactive, so the fields are set before the popup first opens. The backdrop is added before
// the panel and so lies behind it.
SceneObject& PopupFrame(BookStore::BasePopup& popup, Vec2 panelSize, Color panelColor) {
    SceneObject& object = popup.Object();
    Ui::RectOf(object).Stretch();
    SceneObject& backdrop = Ui::AddRect(object, "Backdrop").Stretch().Object();
    backdrop.AddComponent<Ui::Image>().SetColor(Theme::BACKDROP);
    // The group sits on the backdrop alone, so fading it does not fade the panel.
    popup.fadeScreen = backdrop.AddComponent<Ui::CanvasGroup>();
    Ui::Image& panel = Panel(object, panelColor, "Panel");
    panel.GetRectTransform().SetSize(panelSize);
    popup.content = panel.Object();
    popup.popupSound = AudioClip::Packaged("popup");
    return panel.Object();
}

Ui::Button& CloseButton(SceneObject& panel, Callback<> onClick) {
    Ui::Button& close = RoundButton(panel, "Close", Theme::RED, "ui/icons/close", std::move(onClick));
    close.GetRectTransform().Place({1, 1}, {-40, -40}, Vec2(Theme::SMALL_ROUND_BUTTON));
    return close;
}

Ui::Text& PanelTitle(SceneObject& panel, float height) {
    // Anchored to the top edge, the title runs from 50 to `height` units below it, 150 high by
    // default, so `height` must be more than 50. The 200 at the sides keeps long titles clear of
    // the close button.
    SceneObject& area = Ui::AddRect(panel, "Title").Stretch({0, 1}, {1, 1}, {200, 200, 50, -height}).Object();
    return Label(area, "", Theme::HEADING_SIZE, Theme::INK, TextAnchor::MiddleCenter);
}

}  // namespace StoreUi
