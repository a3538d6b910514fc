#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "store/screens/popups/base_popup.h"
#include "support/canvas_test.h"

/// Store screens on a small canvas whose units are pixels.
class ScreensTest : public CanvasTest {
protected:
    /// A popup of that kind over the whole canvas: a backdrop, and a panel in the middle.
    template <class Popup>
    Popup& MakePopup(std::string name = "Popup") {
        SceneObject& object = Area(root, {0, 0, 320, 240}, std::move(name));
        object.SetActive(false);
        auto& popup = object.AddComponent<Popup>();
        popup.fadeScreen = object.AddComponent<Ui::CanvasGroup>();
        object.AddComponent<Ui::Image>().SetColor(Colors::BLACK.WithAlpha(0.5f));
        popup.content = Box(object, {60, 40, 200, 160}, Colors::WHITE);
        return popup;
    }

    /// A button that calls `action`, inside `parent`.
    SceneObject& Button(SceneObject& parent, Rect rect, std::string name, Callback<> action) {
        SceneObject& button = Box(parent, rect);
        button.SetName(std::move(name));
        button.AddComponent<Ui::Button>().onClick.Add(std::move(action));
        return button;
    }

    static bool InputOn() { return Service<Ui::EventSystem>().Enabled(); }

    /// Enough for any popup to finish opening or closing.
    void Settle() { Run(0.5s); }
};
