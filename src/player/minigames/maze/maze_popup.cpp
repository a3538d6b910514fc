/*
 * Connects the popup scene to the canvas's maze board for each opening. The picture is registered
 * at initialization; PreparePlaying then hands it to the board with the grid size, map, steering
 * mode and completion callback, and StopPlaying switches the board's object off. Without a board,
 * playing is not set up any further.
 */
#include "player/minigames/maze/maze_popup.h"

#include "foundation/values/table.h"
#include "player/minigames/game_assets.h"
#include "player/minigames/maze/maze.h"
#include "player/player.h"
#include "player/tree/scene.h"

namespace BookPlayer::Popups {

void MazePopup::Initialize() {
    BasePopup::Initialize();
    RegisterPicture(*this, scene->data["image"], image);
}

void MazePopup::PreparePlaying() {
    BasePopup::PreparePlaying();
    Maze::Maze* board = Board();
    if (!board) return;
    const Table& data = scene->data;
    board->player = scene->player;
    // The picture is stretched over the whole board, where a repeating texture would bleed in at the edges.
    if (image) image->SetWrap(TextureWrap::Clamp);
    board->Create(*scene, image, GridSide(data, "columns", "maze"), GridSide(data, "rows", "maze"),
                  data.Get<Table>("map"), data.Get("joystick", false), Bind(this, &MazePopup::PopupComplete));
    // Comes after Create, so that the board is switched on with the new game already set up.
    board->Object().SetActive(true);
}

void MazePopup::StopPlaying() {
    BasePopup::StopPlaying();
    if (Maze::Maze* board = Board()) board->Object().SetActive(false);
}

Maze::Maze* MazePopup::Board() const {
    SceneObject* object = BoardObject(*this, &PopupCanvas::maze);
    return object ? object->GetComponent<Maze::Maze>() : nullptr;
}

}  // namespace BookPlayer::Popups
