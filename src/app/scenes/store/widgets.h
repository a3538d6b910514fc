#pragma once

#include <string>

#include "app/scenes/store/theme.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "store/screens/popups/base_popup.h"

// The pieces that every screen of the store is built from.
namespace StoreUi {

/// A label whose text is a term, translated now and after every change of language.
class TermLabel final : public Component {
public:
    std::string term;

private:
    void OnWake() override;
    void Refresh();
};

/// Repeats its raw image's picture at the picture's own size, whatever the shape of the rectangle.
class Tiling final : public Ui::Element {
public:
    float tileSize = 512;

    void OnRectChanged() override;

protected:
    void OnEnable() override;
};

/// Shows `target` only while the store's language is `language`, for what the store offers in one language alone.
class LanguageOnly final : public Component {
public:
    std::string language;
    Ref<SceneObject> target;

private:
    void OnWake() override;
    void Refresh();
};

enum class Weight { Heading, Reading };

Ui::Text& Label(SceneObject& parent, std::string_view text, float size, Color color, TextAnchor anchor,
                Weight weight = Weight::Heading);
/// A label that follows the language.
Ui::Text& TermText(SceneObject& parent, std::string term, float size, Color color, TextAnchor anchor,
                   Weight weight = Weight::Heading);

/// A rounded panel, stretched in nine slices.
Ui::Image& Panel(SceneObject& parent, Color color, std::string name = {});
Ui::Image& Picture(SceneObject& parent, std::string_view art, Color color = Colors::WHITE, std::string name = {});

/// A long button with a label in the middle; `labelText` gets the label, which follows the language unless the term
/// is empty.
Ui::Button& PillButton(SceneObject& parent, std::string name, Color color, std::string term, Callback<> onClick,
                       Ref<Ui::Text>* labelText = nullptr);
/// A round button with a white picture in it, unless `icon` is empty.
Ui::Button& RoundButton(SceneObject& parent, std::string name, Color color, std::string_view icon, Callback<> onClick);

/// A white text field of that height for a column's layout, with a hint that shows while it is empty unless `hint`
/// is empty. `border`, when given, gets a red frame around the field, hidden until the field is found wrong.
Ui::InputField& TextField(SceneObject& column, std::string name, float height, std::string hint = {},
                          Ref<SceneObject>* border = nullptr);

/// Plays the click of the store's buttons.
void AddClick(Ui::Button& button);
/// Takes the click off a button whose handler makes a sound of its own, so that a press sounds once.
Ui::Button& WithoutClick(Ui::Button& button);

/// The frame of a popup over the whole screen: a dark backdrop that takes every tap, and a panel of that size in
/// the middle, wired to `popup`. Returns the panel.
SceneObject& PopupFrame(BookStore::BasePopup& popup, Vec2 panelSize, Color panelColor = Theme::CREAM);

/// A new popup of that class, closed, over the whole of `parent`, with its frame.
template <class Popup>
Popup& MakePopup(SceneObject& parent, std::string name, Vec2 panelSize) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetActive(false);
    auto& popup = object.AddComponent<Popup>();
    PopupFrame(popup, panelSize);
    return popup;
}

/// A round close button at the panel's top right corner.
Ui::Button& CloseButton(SceneObject& panel, Callback<> onClick);
/// A heading across the top of a panel.
Ui::Text& PanelTitle(SceneObject& panel, float height = 200);

}  // namespace StoreUi
