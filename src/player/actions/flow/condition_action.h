#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// Compares a counter, or a property of its target node, with a value of its record, and fires "Equal" or
/// "Not_Equal", then "Less" or "Greater" for whole numbers. It never completes.
class ConditionAction final : public BaseAction {
public:
    /// A vector is judged this long after the start, once the frame's moves have landed.
    static constexpr float VECTOR_DELAY = 0.01f;
    static constexpr float MIN_RADIUS = 0.1f;

    void Initialize() override;
    void Start() override;

    int intValue = 0;
    int counterId = -1;
    float radius = MIN_RADIUS;
    std::string property;
    Vec3 vectorValue{0, 0, 0};
    Color32 colorValue = Colors::WHITE;

private:
    void CompareWhole(int value);
    void CompareVector(Vec3 value);
    void CompareProperty(Node& node);
};

}  // namespace BookPlayer::Actions
