/*
 * Shows which language is current, on the chooser's buttons and in a flag and name. Enabling
 * subscribes to the language change, then paints everything once by hand, since the event tells
 * only of later changes. The event itself refreshes the flag and the name; the buttons are styled
 * on enable.
 */
#include "store/screens/settings/languages_popup.h"

#include "engine/io/localization.h"
#include "store/preferences.h"

namespace BookStore {
namespace {

bool IsCurrent(const std::string& language) {
    return language == Service<Localization>().LanguageCode();
}

// The current language's button gets alpha 0 and the others get 1.
Color Opaque(Color color, bool current) {
    return color.WithAlpha(current ? 0.0f : 1.0f);
}

}  // namespace

void LanguagesPoup::OnEnable() {
    if (const Ref<Preferences> preferences = Preferences::Instance()) {
        preferences->onLanguageChange.Add(Bind(this, &LanguagesPoup::OnLanguageChange));
    }
    OnLanguageChange();
    for (const Button& each : buttons) Style(each, IsCurrent(each.language));
}

void LanguagesPoup::OnDisable() {
    if (const Ref<Preferences> preferences = Preferences::Instance()) {
        // Removal goes by owner, which is why the handler was bound to this.
        preferences->onLanguageChange.RemoveOwnedBy(this);
    }
}

void LanguagesPoup::OnLanguageChange() {
    // When no button has the current language, the flag and the name stay as they were.
    for (const Button& each : buttons) {
        if (!IsCurrent(each.language)) continue;
        if (flagImage) flagImage->SetSprite(each.flag);
        if (languageText) languageText->SetText(Service<Localization>().LanguageName());
        return;
    }
}

void LanguagesPoup::Style(const Button& each, bool current) const {
    if (each.button) {
        const std::vector<Ui::Sprite>& sprites = current ? activeSprites : passiveSprites;
        // Both the normal and the pressed picture are needed, at 0 and 1. Without active sprites
        // the passive ones are not used either, and colors, border and label alone mark the
        // choice.
        if (!activeSprites.empty() && sprites.size() >= 2) {
            if (Ui::Image* picture = each.button->GetImage()) picture->SetSprite(sprites[0]);
            // This is a copy, so the change reaches the button only when it is set back, as with
            // the colors below.
            Ui::SpriteState state = each.button->GetSpriteState();
            state.pressed = sprites[1];
            each.button->SetSpriteState(state);
        }
        Ui::ColorBlock colors = each.button->GetColors();
        colors.normal = Opaque(colors.normal, current);
        colors.highlighted = Opaque(colors.highlighted, current);
        colors.pressed = Opaque(colors.pressed, current);
        each.button->SetColors(colors);
    }
    if (each.activeBorder) each.activeBorder->SetActive(current);
    if (each.text) each.text->SetColor(current ? CURRENT_LABEL : OTHER_LABEL);
}

}  // namespace BookStore
