#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

class Font;

namespace BookPlayer {

class HUD;
class PopupCanvas;

/// Makes `object` a HUD layer: an interface canvas with a loading bar, a row for the popup buttons and a hint box,
/// all wired to the new `HUD`. The hint may ask for any of `hintFonts` by name; the first is its fallback. The
/// caller sets the HUD's player, and the canvas's camera and sorting order.
HUD& BuildHud(SceneObject& object, std::vector<const Font*> hintFonts);

}  // namespace BookPlayer
