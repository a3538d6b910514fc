/*
 * Swaps the sprites of buttons and images to match the store's language, once on waking if asked
 * and again at each language change until the widget is destroyed. Both widgets share the
 * templates below for lookup and subscription.
 */
#include "store/screens/localized/localize_image.h"

#include <algorithm>

#include "store/preferences.h"

using BookStore::Preferences;

namespace {

// Gives the first entry whose language matches, or null. The pointer leads into the widget's own
// list, so it must not be kept across changes to that list.
template <class Entries>
auto* ForStoreLanguage(const Entries& entries) {
    const auto found = std::ranges::find(entries, Preferences::Language(), &Entries::value_type::language);
    return found == entries.end() ? nullptr : &*found;
}

template <class Widget>
void Subscribe(Widget& widget, bool localizeNow) {
    // Subscribes even when localizeNow is false, so such a widget keeps its original picture only
    // until the language first changes.
    if (const Ref<Preferences> preferences = Preferences::Instance()) {
        preferences->onLanguageChange.Add(Bind(&widget, &Widget::Localize));
    }
    if (localizeNow) widget.Localize();
}

template <class Widget>
void Unsubscribe(Widget& widget) {
    if (const Ref<Preferences> preferences = Preferences::Instance()) {
        preferences->onLanguageChange.RemoveOwnedBy(&widget);
    }
}

}  // namespace

void LocalizeButton::OnWake() {
    Subscribe(*this, localizeOnAwake);
}

void LocalizeButton::OnDestroy() {
    Unsubscribe(*this);
}

void LocalizeButton::Localize() {
    if (!button) button = Object().GetComponent<Ui::Button>();
    const LanguageData* entry = ForStoreLanguage(languages);
    if (!entry || !button) return;
    if (Ui::Image* picture = button->GetImage()) picture->SetSprite(entry->sprite);
    button->SetSpriteState(entry->spriteState);
}

void LocalizeImage::OnWake() {
    Subscribe(*this, localizeOnAwake);
}

void LocalizeImage::OnDestroy() {
    Unsubscribe(*this);
}

void LocalizeImage::Localize() {
    if (!image) image = Object().GetComponent<Ui::Image>();
    const LanguageData* entry = ForStoreLanguage(languages);
    if (entry && image) image->SetSprite(entry->sprite);
}
