/*
 * Scales a fixed-size play area to fit its element, whenever the content is set or the rectangle
 * changes.
 */
#include "player/minigames/board_scaler.h"

#include <algorithm>

namespace BookPlayer::Popups {

void BoardScaler::SetContent(Ui::RectTransform& area, Vec2 designSize) {
    content = area;
    // At least 1 each way, so that Fit never divides by zero.
    size = glm::max(designSize, Vec2(1));
    area.Place({0.5f, 0.5f}, {0, 0}, size);
    Fit();
}

void BoardScaler::OnRectChanged() {
    Element::OnRectChanged();
    Fit();
}

void BoardScaler::Fit() {
    if (!content) return;
    const Vec2 room = GetRect().Size();
    // Room of 860 by 1090 for 1720 by 1090 gives min(0.5, 1) = 0.5.
    const float scale = std::max(std::min(room.x / size.x, room.y / size.y), 0.0f);
    content->Object().SetLocalScale({scale, scale, 1});
}

}  // namespace BookPlayer::Popups
