#include "player/input/screen_orientation_manager.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace BookPlayer {
namespace {

using DeviceOrientation = ScreenOrientationManager::DeviceOrientation;

/// How much of gravity one axis must take for the device to count as held along it.
constexpr float HELD_ALONG_AXIS = 0.5f;

bool IsLandscape(DeviceOrientation orientation) {
    return orientation == DeviceOrientation::LandscapeLeft || orientation == DeviceOrientation::LandscapeRight;
}

bool IsPortrait(DeviceOrientation orientation) {
    return orientation == DeviceOrientation::Portrait || orientation == DeviceOrientation::PortraitUpsideDown;
}

}  // namespace

DeviceOrientation ScreenOrientationManager::PhysicalOrientation() {
    // Gravity pulls toward the bottom edge of a screen held upright, and into the back of one lying face up.
    const Vec3 pull = Service<Input>().Acceleration();
    const Vec3 size = glm::abs(pull);
    if (size.x >= size.y && size.x >= size.z && size.x > HELD_ALONG_AXIS) {
        return pull.x < 0 ? DeviceOrientation::LandscapeLeft : DeviceOrientation::LandscapeRight;
    }
    if (size.y >= size.z && size.y > HELD_ALONG_AXIS) {
        return pull.y < 0 ? DeviceOrientation::Portrait : DeviceOrientation::PortraitUpsideDown;
    }
    if (size.z > HELD_ALONG_AXIS) return pull.z < 0 ? DeviceOrientation::FaceUp : DeviceOrientation::FaceDown;
    return DeviceOrientation::Unknown;
}

void ScreenOrientationManager::SetOrientation(ScreenOrientation value) {
    if (value == orientation) return;
    DeviceOrientation held = PhysicalOrientation();
    if ((held == DeviceOrientation::FaceUp || held == DeviceOrientation::FaceDown) && IsLandscape(screenOrientation)) {
        held = screenOrientation;
    }
    orientation = value;
    if (value == ScreenOrientation::Portrait) {
        screenOrientation = held == DeviceOrientation::PortraitUpsideDown ? held : DeviceOrientation::Portrait;
    } else {
        screenOrientation = held == DeviceOrientation::LandscapeLeft ? held : DeviceOrientation::LandscapeRight;
    }
    Screen::SetPortrait(IsPortrait(screenOrientation));
    updateOrientation = true;
    onOrientationChange(value);
}

void ScreenOrientationManager::OnUpdate() {
    // The screen turns by itself again, within the family, once it shows the forced orientation.
    if (updateOrientation && Screen::IsPortrait() == IsPortrait(screenOrientation)) updateOrientation = false;
}

}  // namespace BookPlayer
