/*
 * Connects the scene's data to the shared pipe board. Initialization registers the picture and
 * sounds, each opening hands them to the board and activates it, and closing deactivates it, which
 * makes the board clear its tiles.
 */
#include "player/minigames/pipe/pipe_popup.h"

#include "foundation/values/array.h"
#include "foundation/values/data_error.h"
#include "foundation/values/table.h"
#include "player/minigames/game_assets.h"
#include "player/player.h"
#include "player/tree/scene.h"

namespace BookPlayer::Popups {

void PipePopup::Initialize() {
    BasePopup::Initialize();
    const Table& data = scene->data;
    RegisterSound(*this, data["victory_audio"], victoryAudio);
    RegisterSound(*this, data["match_audio"], matchAudio);
    RegisterSound(*this, data["rotation_audio"], rotationAudio);
    RegisterPicture(*this, data["image"], image);
}

void PipePopup::PreparePlaying() {
    BasePopup::PreparePlaying();
    Pipe::Pipe* board = Board();
    if (!board) return;
    const Table& data = scene->data;
    // The data is checked before the board is touched, so an error here leaves the board's sounds
    // and tiles as they were.
    if (!image) throw DataError("the pipe game has no picture");
    if (!data.Has("empty_cells")) throw DataError("the pipe game has no \"empty_cells\"");
    const int columns = GridSide(data, "columns", "pipe game"), rows = GridSide(data, "rows", "pipe game");
    // A number that names no tile fixes none.
    const IntArray fixed = data.Get<IntArray>("empty_cells");
    // Set anew at each opening, since the board is shared and its tiles read the player and sounds
    // from it at every tap.
    board->player = scene->player;
    board->victoryAudio = victoryAudio;
    board->matchAudio = matchAudio;
    board->rotationAudio = rotationAudio;
    // Tiles show parts of the picture up to its very edge, where a repeating texture would bleed in the other side.
    if (image) image->SetWrap(TextureWrap::Clamp);
    board->Create(image, columns, rows, data.Get<int>("width", 0), data.Get<int>("height", 0),
                  {fixed.begin(), fixed.end()}, Bind(this, &PipePopup::PopupComplete));
    // Activation comes last: it starts the scramble timer, which the clearing inside Create()
    // would stop.
    board->Object().SetActive(true);
}

void PipePopup::StopPlaying() {
    BasePopup::StopPlaying();
    // A completion still waiting for the victory sound is dropped here too, because disabling the
    // board stops its timers.
    if (Pipe::Pipe* board = Board()) board->Object().SetActive(false);
}

void PipePopup::UpdateRenderOrder(int sortingOrder) {
    BasePopup::UpdateRenderOrder(sortingOrder);
    if (Pipe::Pipe* board = Board()) board->SetSortingOrder(sortingOrder);
}

// Null when the canvas gives no board object or the object has no pipe component; callers then
// skip the board's part.
Pipe::Pipe* PipePopup::Board() const {
    SceneObject* object = BoardObject(*this, &PopupCanvas::pipe);
    return object ? object->GetComponent<Pipe::Pipe>() : nullptr;
}

}  // namespace BookPlayer::Popups
