#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace BookPlayer {

/// Keeps the screen to the orientation that the book asks for. A request forces a concrete orientation at once, on
/// the side the device is held where it can, and then leaves the screen to turn by itself within that family. A
/// desktop cannot turn: a portrait request gives the largest centred portrait area of the window.
class ScreenOrientationManager final : public Component {
public:
    enum class ScreenOrientation : int32_t { Unknown = 0, Portrait = 1, Landscape = 2 };

    /// How the screen stands, or how the device is held.
    enum class DeviceOrientation {
        Unknown,
        Portrait,
        PortraitUpsideDown,
        LandscapeLeft,
        LandscapeRight,
        FaceUp,
        FaceDown
    };

    /// How the device is held, from the pull of gravity along the screen's axes; `Unknown` without the sensor.
    static DeviceOrientation PhysicalOrientation();

    ScreenOrientation Orientation() const { return orientation; }
    /// Requests an orientation; the same one again does nothing. `Unknown` turns the screen as `Landscape` does.
    void SetOrientation(ScreenOrientation value);

    /// The concrete orientation last forced.
    DeviceOrientation CurrentScreenOrientation() const { return screenOrientation; }
    /// Whether the screen turns by itself, within the requested family.
    bool AutoRotates() const { return !updateOrientation; }

    /// Raised with the new request, so that anchors, buttons and cameras lay out again.
    Event<ScreenOrientation> onOrientationChange;

private:
    void OnUpdate() override;

    ScreenOrientation orientation = ScreenOrientation::Landscape;
    DeviceOrientation screenOrientation = DeviceOrientation::LandscapeRight;
    bool updateOrientation = false;
};

}  // namespace BookPlayer
