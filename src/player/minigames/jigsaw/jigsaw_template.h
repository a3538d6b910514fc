#pragma once

class SceneObject;

namespace BookPlayer::Popups::Jigsaw {

/// The piece shader, and the guide picture's two shaders: the picture itself, faint, or its white shape.
inline constexpr const char* PIECE_SHADER = "BookPlayer/JigsawPiece";
inline constexpr const char* GUIDE_SHADER = "BookPlayer/JigsawGuide";
inline constexpr const char* WHITE_GUIDE_SHADER = "BookPlayer/JigsawGuideWhite";

/// Puts the jigsaw's board on `object`, which fills the popup window: the guide picture, the panel of waiting pieces
/// under it, and the layer that loose and placed pieces lie on, each with a canvas of its own.
void BuildJigsaw(SceneObject& object);

}  // namespace BookPlayer::Popups::Jigsaw
