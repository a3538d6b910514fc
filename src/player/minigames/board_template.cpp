#include "player/minigames/board_template.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/raw_image.h"
#include "player/hud/popup_canvas.h"
#include "player/minigames/board_scaler.h"
#include "player/minigames/jigsaw/jigsaw_template.h"
#include "player/minigames/match_game/match_game.h"
#include "player/minigames/maze/maze.h"
#include "player/minigames/pipe/pipe.h"

namespace BookPlayer::Popups {
namespace {

/// The play area of a board: a child with a canvas of its own, scaled to fit the board's object.
Ui::RectTransform& AddPlayArea(SceneObject& object, Vec2 designSize) {
    Ui::RectOf(object).Stretch();
    Ui::RectTransform& area = Ui::AddRect(object, "Board");
    area.Object().SetLayer(object.Layer());
    area.Object().AddComponent<Ui::Canvas>();
    object.AddComponent<BoardScaler>().SetContent(area, designSize);
    return area;
}

void BuildMatchGame(SceneObject& object) {
    Ui::RectTransform& area = AddPlayArea(object, MatchGame::MatchGame::BOARD_SIZE);
    Ui::RectTransform& background = Ui::AddRect(area.Object(), "Background").Stretch();
    background.Object().SetLayer(object.Layer());
    auto& picture = background.Object().AddComponent<Ui::RawImage>();
    picture.SetRaycastTarget(false);

    auto& game = object.AddComponent<MatchGame::MatchGame>();
    game.board = area.Object().GetComponent<Ui::Canvas>();
    game.background = picture;
}

void BuildPipe(SceneObject& object) {
    Ui::RectTransform& area = AddPlayArea(object, {Pipe::Pipe::MAX_WIDTH, Pipe::Pipe::MAX_HEIGHT});
    auto& game = object.AddComponent<Pipe::Pipe>();
    game.board = area;
    game.pipeCanvas = area.Object().GetComponent<Ui::Canvas>();
}

/// The maze's picture follows the maze that the popup's camera shows, so it needs no scaler of its own. It has a
/// canvas of its own that sorts below every mesh, since the entities walk over it, but above the popup's dimming
/// layer, which would darken it.
void BuildMaze(SceneObject& object) {
    Ui::RectOf(object).Stretch();
    Ui::RectTransform& picture = Ui::AddRect(object, "Picture");
    picture.Object().SetLayer(object.Layer());
    picture.Object().AddComponent<Ui::Canvas>().SetSortingOrder(PopupCanvas::MAZE_PICTURE_ORDER);
    auto& image = picture.Object().AddComponent<Ui::RawImage>();
    image.SetRaycastTarget(false);
    object.AddComponent<Maze::Maze>().image = image;
}

}  // namespace

void BuildGameBoards(PopupCanvas& canvas) {
    if (SceneObject* object = canvas.jigsaw) Jigsaw::BuildJigsaw(*object);
    if (SceneObject* object = canvas.matchGame) BuildMatchGame(*object);
    if (SceneObject* object = canvas.pipe) BuildPipe(*object);
    if (SceneObject* object = canvas.maze) BuildMaze(*object);
    for (SceneObject* object : {canvas.jigsaw.Get(), canvas.matchGame.Get(), canvas.pipe.Get(), canvas.maze.Get()}) {
        if (object) object->SetActive(false);
    }
}

}  // namespace BookPlayer::Popups
