#pragma once

#include <cstdint>

namespace BookPlayer::Constants {

/// The engine layers that the player draws on. A scene's camera sees only its own scene's layer.
struct Layer {
    static constexpr int Default = 0;  ///< Pages and everything not listed here.
    static constexpr int UI = 4;
    static constexpr int ScreenFlip = 8;
    static constexpr int Popup = 9;
    static constexpr int HUD = 10;
    static constexpr int HUDPopup = 11;
    static constexpr int HUDFullScreenPopup = 14;

    /// The culling mask that holds that layer alone.
    static constexpr uint32_t Mask(int layer) { return 1u << layer; }
};

}  // namespace BookPlayer::Constants
