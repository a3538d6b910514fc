#pragma once

#include "engine/core/geometry.h"

/// The area of the window that the application draws in and takes input from. Sizes are pixels.
namespace Screen {

IntVec2 Size();
int Width();
int Height();
/// Where the screen lies in the window, from the window's bottom left.
IntVec2 Origin();

bool IsPortrait();
/// A desktop cannot turn, so a portrait request gives the largest centred portrait area of the window.
void SetPortrait(bool portrait);

}  // namespace Screen
