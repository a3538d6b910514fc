#pragma once

#include "engine/scene/component.h"

namespace BookStore {
class SettingsPopup;
}

namespace StoreUi {

/// A button for each page of the store's own: those that the catalogue links to in the store's language, or the
/// edition's, which its scene sets. Rebuilt as the parents' page opens and
/// when the language changes. Without such pages the row shows nothing, not even its label.
class LinkButtons final : public Component {
public:
    Ref<BookStore::SettingsPopup> popup;
    Ref<SceneObject> label, buttons;

protected:
    void OnWake() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace StoreUi
