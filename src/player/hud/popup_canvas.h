#pragma once

#include <limits>

#include "engine/scene/component.h"

namespace Ui {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace Ui

namespace BookPlayer {

/// The interface of the open popup, which the scene changes and the games use: the popup canvas, the dimming layer
/// behind the window, the window's rectangle and the boards of the four games. It has no behaviour of its own.
class PopupCanvas final : public Component {
public:
    /// The dimming layer sorts below everything that the popup's camera draws, so that nothing of the popup is dimmed;
    /// the maze picture lies on it, under the maze's walkers.
    static constexpr int BACKDROP_ORDER = std::numeric_limits<int>::min(), MAZE_PICTURE_ORDER = BACKDROP_ORDER + 1;

    Ref<Ui::Canvas> canvas, fadeCanvas;
    /// The dimming layer.
    Ref<Ui::CanvasGroup> fade;
    /// The popup window.
    Ref<Ui::RectTransform> window;
    /// The objects that carry each game's board.
    Ref<SceneObject> jigsaw, pipe, matchGame, maze;
};

}  // namespace BookPlayer
