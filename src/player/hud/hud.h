#pragma once

#include "engine/scene/component.h"

namespace Ui {
class Canvas;
class CanvasGroup;
class Slider;
}  // namespace Ui

namespace BookPlayer {

class Player;
class Hint;

namespace UI {
class PopupButtons;
}

/// One of the player's three heads-up layers over the book: a canvas with a loading group, a row of popup buttons
/// and a hint box. The player's scene builds and wires it; the player drives it.
class HUD final : public Component {
public:
    static constexpr float FADE_TIME = 0.2f;
    static constexpr const char* FADE_TAG = "fade";

    Ref<Player> player;
    Ref<Ui::Canvas> canvas;
    /// The loading display, faded in while a book loads.
    Ref<Ui::CanvasGroup> loadingProgressHud;
    Ref<Ui::Slider> loadingProgress;
    /// Only the main layer's row is used.
    Ref<UI::PopupButtons> popupButtons;
    Ref<Hint> hint;

    /// Fades a group in or out over `FADE_TIME`, from wherever it stands; a hidden group ends inactive.
    void FadeGroup(Ui::CanvasGroup& group, bool show);
    /// Fades the loading group in or out.
    void SetLoading(bool value);
    /// From 0 to 1.
    void SetLoadingProgress(float value);

    /// Builds the popup buttons for the book that has just been built.
    void Initialize();
    void Unload();
};

}  // namespace BookPlayer
