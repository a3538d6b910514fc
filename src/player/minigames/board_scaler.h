#pragma once

#include "engine/ui/element.h"

namespace BookPlayer::Popups {

/// Keeps a game's play area, laid out in board units of a fixed size, as large as fits in this element's rectangle
/// and centred in it, so that a board fills the popup window whatever the window's size.
class BoardScaler final : public Ui::Element {
public:
    /// The play area, a child rectangle; it is given `designSize` and centred.
    void SetContent(Ui::RectTransform& area, Vec2 designSize);
    void OnRectChanged() override;

private:
    void Fit();

    Ref<Ui::RectTransform> content;
    Vec2 size{1, 1};
};

}  // namespace BookPlayer::Popups
