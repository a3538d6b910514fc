/*
 * Works out the drawing area afresh on each call from the window's size and one shared portrait
 * flag, so a resize needs no update here.
 */
#include "engine/platform/screen.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/platform/window.h"

namespace Screen {
namespace {

constexpr float PORTRAIT_ASPECT = 3.0f / 4.0f;

struct Orientation {
    bool portrait = false;
};

}  // namespace

IntVec2 Size() {
    const IntVec2 window = Service<Window>().Size();
    if (!IsPortrait() || window.x < window.y) return window;
    // A 1280 by 720 window gives 540 by 720, which `Origin` puts 370 pixels from the left.
    return {std::max(1, RoundToInt(window.y * PORTRAIT_ASPECT)), window.y};
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

IntVec2 Origin() {
    return (Service<Window>().Size() - Size()) / 2;
}

bool IsPortrait() {
    return Service<Orientation>().portrait;
}

void SetPortrait(bool portrait) {
    Service<Orientation>().portrait = portrait;
}

}  // namespace Screen
