#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace BookStore {

/// A menu bar that slides in from above the screen and back out.
class TopMenu final : public Component {
public:
    static constexpr float SLIDE_TIME = 0.3f, SHOW_DELAY = 0.1f;

    /// Anchored positions of the bar.
    Vec3 hidePosition{0, 250, 0}, showPosition;

    void Show(Callback<> onComplete = nullptr);
    void Hide(Callback<> onComplete = nullptr);

private:
    void SlideTo(Vec3 position, float delay, Callback<> onComplete);
};

}  // namespace BookStore
