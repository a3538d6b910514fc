#pragma once

namespace BookPlayer {
class PopupCanvas;
}

namespace BookPlayer::Popups {

/// Puts the boards of the jigsaw, memory and pipe games on the popup canvas's objects for them: each board fills the
/// popup window, keeps its play area as large as fits, and has a canvas of its own for the popup's sorting order. The
/// boards start hidden; a game's popup shows its board while it plays.
void BuildGameBoards(PopupCanvas& canvas);

}  // namespace BookPlayer::Popups
