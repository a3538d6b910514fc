#pragma once

#include "player/components/base_component.h"
#include "player/input/screen_orientation_manager.h"

namespace BookPlayer::Components {

/// Keeps a node near the screen edge it was authored at (kind "anchor"). Scenes are made for 16:9; on another shape
/// the node shifts toward the centre, or outward for buttons on very wide screens, along the axis of the current
/// orientation.
class AnchorComponent final : public BaseComponent {
public:
    using ScreenOrientation = ScreenOrientationManager::ScreenOrientation;

    /// The shape scenes are authored for.
    static constexpr float REFERENCE_ASPECT = 1.7777778f;
    /// Authored units of the shift at the widest difference.
    static constexpr float OFFSET_SCALE = 26;
    /// Screens wider than this count as 16:9 for nodes without a button.
    static constexpr float WIDE_ASPECT = 1.7f;

    void Reset() override;
    /// Puts the node back at its authored position, then shifts it for the screen.
    void UpdatePosition(ScreenOrientation orientation);

    /// Replaces the sides with 16 and 9 (or 9 and 16) when the screen is to be treated as 16:9.
    static void CheckScreenSize(float& width, float& height, ScreenOrientation orientation, bool isButton = false);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace BookPlayer::Components
