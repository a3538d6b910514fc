#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

class Font;

namespace Ui {
class CanvasGroup;
class Text;
}  // namespace Ui

namespace BookPlayer {

/// A short text that slides in at the top or the bottom of the screen, for the book's tool tips. Its object sits
/// under a rectangle of the HUD canvas, anchored and pivoted at the top centre, and is inactive until shown.
class Hint final : public Component {
public:
    enum class Position { Top = 0, Bottom = 1 };

    Ref<Ui::Text> text;
    /// The fonts that a hint may ask for by name; the first is the fallback.
    std::vector<const Font*> fonts;
    /// Shown when the hint has a border.
    Ref<SceneObject> border;
    Position position = Position::Top;
    /// Called once, when the hint goes away or another takes its place.
    Callback<> onHide;
    /// The size last given by `SetOptions`.
    float width = 0, height = 0;

    /// `width` and `height` are percentages, `font` a font's name or empty, `fontSize` the authored size.
    void SetOptions(int width, int height, Color32 color, std::string_view font, int fontSize, bool border);
    /// Slides the hint in at `at`; it goes again after `seconds`, or stays until hidden when `seconds` is 0 or less.
    /// `hidden` runs once it has gone.
    void Show(Position at, std::string_view message, float seconds, Callback<> hidden = nullptr);
    void Hide();

    // For trying the look of a hint by hand: after a second, a sample hint at the top or the bottom, or none.
    void ShowTop();
    void ShowBottom();
    void HideHint();

private:
    static constexpr float SLIDE_TIME = 0.5f, FADE_IN_TIME = 0.25f, FADE_OUT_TIME = 0.1f;

    static constexpr float PREVIEW_DELAY = 1, PREVIEW_TIME = 30;

    Ui::CanvasGroup& Group() const;
    void Slide(float fromY, float toY);
    void Fade(float to, float seconds, Callback<> onComplete);
    float ParentHeight() const;
    void Preview(Position at);
};

}  // namespace BookPlayer
