#pragma once

#include "builder/book.h"
#include "engine/core/color.h"

// The book of the journeys: three pages turned from a HUD, a windowed and a full-screen popup. Every page clears the
// screen to a colour of its own, so the picture tells what shows. Morning and evening fade in; noon curls in.
namespace Journey {

constexpr Color32 MORNING_SKY{240, 120, 90, 255}, NOON_SKY{90, 190, 230, 255}, EVENING_SKY{70, 60, 150, 255};
constexpr Color32 POPUP_SKY{250, 220, 90, 255}, SUN{255, 240, 60, 255}, BUTTON_FACE{255, 250, 235, 255};
constexpr Color32 INK{40, 40, 40, 255};

/// The HUD scene and its buttons; the contents button jumps to the evening.
constexpr int HUD = 100, PREVIOUS = 103, NEXT = 104, CONTENTS = 105;
constexpr int MORNING = 200, NOON = 300, EVENING = 400, WINDOW = 600, SHEET = 700;
/// The popup actions of the noon and evening pages.
constexpr int OPEN_WINDOW = 310, OPEN_SHEET = 410;
/// A popup's close button is its scene id and this.
constexpr int CLOSE_BUTTON = 3;

BookBuilder::Book JourneyBook();

}  // namespace Journey
