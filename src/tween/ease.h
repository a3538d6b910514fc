#pragma once

#include <optional>
#include <string_view>

namespace Tween {

/// Maps the progress of a pass, from 0 to 1, to the value that a tween applies.
using EaseFunction = float (*)(float);

// clang-format off
/// Book data names the curves by these very words.
enum class EaseType {
    linear, clerp, spring,
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    easeInBounce, easeOutBounce, easeInOutBounce,
    easeInBack, easeOutBack, easeInOutBack,
    easeInElastic, easeOutElastic, easeInOutElastic,
    easeCustomNone, easeCustomFramed,
};
// clang-format on

/// A value outside the enumeration gives `easeInOutQuad`.
EaseFunction GetEaseFunction(EaseType type);
std::optional<EaseType> FindEaseType(std::string_view name);

}  // namespace Tween
