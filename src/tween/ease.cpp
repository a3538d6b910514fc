/*
 * Computes the easing curves and looks them up by type or by name. The templates Out and InOut
 * derive further curves from an "in" curve at compile time, so each table entry is a plain
 * function pointer. The table is indexed by the value of EaseType, so its rows must stay in the
 * order of that enumeration.
 */
#include "tween/ease.h"

#include <iterator>

#include "engine/core/maths.h"

namespace Tween {
namespace Ease {
namespace {

// Each family is written once, as its "in" curve. The other two are that curve turned about and joined to itself.
template <EaseFunction in>
float Out(float v) {
    // With Power<2>, 0.25 gives 1 - 0.5625 = 0.4375.
    return 1.0f - in(1.0f - v);
}

template <EaseFunction in>
float InOut(float v) {
    // The halves meet at 0.5 if `in` reaches 1 at 1. With Power<2>, 0.75 gives 1 - 0.5 * 0.25 =
    // 0.875.
    return v < 0.5f ? 0.5f * in(2.0f * v) : 1.0f - 0.5f * in(2.0f - 2.0f * v);
}

template <int EXPONENT>
float Power(float v) {
    if constexpr (EXPONENT > 1) v *= Power<EXPONENT - 1>(v);
    return v;
}

float Spring(float v) {
    // Progress past 1 would put a negative base under the exponent 2.2 and give NaN.
    v = Clamp01(v);
    return (std::sin(v * PI * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) * (1.0f + 1.2f * (1.0f - v));
}

float Sine(float v) {
    return 1.0f - std::sin((1.0f - v) * PI / 2.0f);
}

/// Starts at 2^-10 and not at 0; books are timed to that.
float Expo(float v) {
    // Out carries the gap to its end: easeOutExpo gives 1 - 2^-10, about 0.999, at 1.
    return std::exp2(10.0f * (v - 1.0f));
}

float Circ(float v) {
    return 1.0f - std::sqrt(1.0f - v * v);
}

// Four pieces of the same parabola, moved so that neighbours meet at height 1: at 1 / 2.75 the
// second gives 0.25 + 0.75, just where the first reaches 1.
float OutBounce(float v) {
    const auto arc = [v](float centre, float floor) { return 7.5625f * Power<2>(v - centre / 2.75f) + floor; };
    if (v < 1.0f / 2.75f) return arc(0.0f, 0.0f);
    if (v < 2.0f / 2.75f) return arc(1.5f, 0.75f);
    if (v < 2.5 / 2.75) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float Back(float v, float overshoot) {
    // Dips below 0 before it rises: at 0.5 with an overshoot of 1.70158 it gives about -0.088.
    return v * v * (v + overshoot * (v - 1.0f));
}

// An EaseFunction takes one argument, so the overshoot is fixed here.
float Back(float v) {
    return Back(v, 1.70158f);
}

float WideBack(float v) {
    return Back(v, 2.5949094f);
}

float Elastic(float v) {
    constexpr float PERIOD = 0.3f;
    // Expo is not 0 at 0, so the ends are returned exactly.
    if (v == 0.0f || v == 1.0f) return v;
    return -Expo(v) * std::sin((v - 1.0f - PERIOD / 4.0f) * 2.0f * PI / PERIOD);
}

float HoldStart(float v) {
    return v < 1.0f ? 0.0f : 1.0f;
}

float JumpToEnd(float) {
    return 1.0f;
}

struct Curve {
    std::string_view name;
    EaseFunction function;
};

// clang-format off
constexpr Curve CURVES[] = {
    {"linear", Power<1>}, {"clerp", Power<1>}, {"spring", Spring},
    {"easeInQuad", Power<2>}, {"easeOutQuad", Out<Power<2>>}, {"easeInOutQuad", InOut<Power<2>>},
    {"easeInCubic", Power<3>}, {"easeOutCubic", Out<Power<3>>}, {"easeInOutCubic", InOut<Power<3>>},
    {"easeInQuart", Power<4>}, {"easeOutQuart", Out<Power<4>>}, {"easeInOutQuart", InOut<Power<4>>},
    {"easeInQuint", Power<5>}, {"easeOutQuint", Out<Power<5>>}, {"easeInOutQuint", InOut<Power<5>>},
    {"easeInSine", Sine}, {"easeOutSine", Out<Sine>}, {"easeInOutSine", InOut<Sine>},
    {"easeInExpo", Expo}, {"easeOutExpo", Out<Expo>}, {"easeInOutExpo", InOut<Expo>},
    {"easeInCirc", Circ}, {"easeOutCirc", Out<Circ>}, {"easeInOutCirc", InOut<Circ>},
    {"easeInBounce", Out<OutBounce>}, {"easeOutBounce", OutBounce}, {"easeInOutBounce", InOut<Out<OutBounce>>},
    {"easeInBack", Back}, {"easeOutBack", Out<Back>}, {"easeInOutBack", InOut<WideBack>},
    {"easeInElastic", Elastic}, {"easeOutElastic", Out<Elastic>}, {"easeInOutElastic", InOut<Elastic>},
    {"easeCustomNone", HoldStart}, {"easeCustomFramed", JumpToEnd},
};
// clang-format on

}  // namespace
}  // namespace Ease

EaseFunction GetEaseFunction(EaseType type) {
    // A negative type becomes a huge index and takes the fallback too.
    const auto index = static_cast<size_t>(type);
    return index < std::size(Ease::CURVES) ? Ease::CURVES[index].function : GetEaseFunction(EaseType::easeInOutQuad);
}

std::optional<EaseType> FindEaseType(std::string_view name) {
    for (size_t i = 0; i < std::size(Ease::CURVES); ++i) {
        if (Ease::CURVES[i].name == name) return static_cast<EaseType>(i);
    }
    return std::nullopt;
}

}  // namespace Tween
