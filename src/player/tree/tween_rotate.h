#pragma once

#include "tween/kinds.h"

namespace BookPlayer {

class BaseBehaviour;

/// Turns an element's authored rotation, each axis the shorter way unless angle fixing is off.
class TweenRotate final : public Tween::TweenRotate {
public:
    /// A new, unstarted tween of `target`'s authored rotation.
    static TweenRotate& Rotate(BaseBehaviour& target, float time = 1, float delay = 0);

private:
    Vec3 Read(const SceneObject& object) const override;
    void Write(SceneObject& object, Vec3 value) const override;
};

}  // namespace BookPlayer
