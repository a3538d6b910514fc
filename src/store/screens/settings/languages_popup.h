#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "store/screens/popups/base_popup.h"

namespace BookStore {

/// The chooser of the store's language: a button per language with the current one marked, and the current
/// language's flag and name, which follow every change. Choosing is the buttons' business: it changes the store's
/// language, whose change event comes back here.
class LanguagesPoup final : public BasePopup {
public:
    struct Button {
        std::string language;
        Ref<Ui::Button> button;
        Ref<Ui::Text> text;
        Ref<SceneObject> activeBorder;
        Ui::Sprite flag;
    };

    static constexpr Color32 CURRENT_LABEL{213, 214, 215, 255}, OTHER_LABEL{255, 255, 255, 255};

    std::vector<Button> buttons;
    /// The button's picture, then its pressed picture.
    std::vector<Ui::Sprite> activeSprites, passiveSprites;
    Ref<Ui::Text> languageText;
    Ref<Ui::Image> flagImage;

    void OnLanguageChange();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Style(const Button& each, bool current) const;
};

}  // namespace BookStore
