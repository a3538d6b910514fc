#pragma once

class SceneObject;

namespace BookPlayer {
class Player;
}

/// The player's object as a book expects to find it: the player with its managers and scene switch, its three HUDs
/// with their hint boxes, the popup canvas, the screen flip, the sound mixer with the "sceneVolume" and "popupVolume"
/// groups, the fonts, and the click and page sounds. It is built under `parent`.
BookPlayer::Player& BuildPlayer(SceneObject& parent);
