#pragma once

namespace BookPlayer {
class PopupCanvas;
}

namespace BookPlayer::Popups {

/// Puts the boards of the jigsaw, memory, pipe and maze games on the popup canvas's objects for them: each board fills
/// the popup window. The jigsaw, memory and pipe boards keep their play area as large as fits and have a canvas of
/// their own for the popup's sorting order; the maze's picture lies under the maze that the popup's camera shows. The
/// boards start hidden; a game's popup shows its board while it plays.
void BuildGameBoards(PopupCanvas& canvas);

}  // namespace BookPlayer::Popups
