#pragma once

#include "engine/render/texture.h"
#include "player/minigames/base_popup.h"

namespace BookPlayer::Popups {

namespace Maze {
class Maze;
}

/// A maze: the popup scene's "popup" is "maze". Its hero, enemies, trails, obstacles and goals are nodes of the scene
/// with a maze component; this loads the maze picture and sets the shared board of the popup canvas going over them
/// each time the popup opens.
class MazePopup final : public BasePopup {
public:
    void Initialize() override;
    void PreparePlaying() override;
    void StopPlaying() override;

    TexturePtr image;

private:
    Maze::Maze* Board() const;
};

}  // namespace BookPlayer::Popups
