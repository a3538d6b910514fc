// tweens: one step of 10,000 value tweens that each call back with their value, against tweeny doing the same.
// clang-format off
#include <cstdint>  // which tweeny uses without including it
#include <tweeny/tweeny.h>
// clang-format on
#include "bench_app.h"
#include "measure.h"
#include "row.h"
#include "tween/tween.h"

namespace {

constexpr int TWEENS = 10'000, STEPS = 400;
/// Long enough that no tween ends while it is measured, and short enough for tweeny's 16-bit milliseconds.
constexpr float SECONDS = 60;
constexpr int MILLISECONDS_PER_STEP = 16;

/// Every callback adds its value; after each step all must have been called once more.
struct Tally {
    double sum = 0;
    int64_t calls = 0;
};

double Ours() {
    BenchApp app({64, 64});
    Tally tally;
    for (int i = 0; i < TWEENS; ++i) {
        Tween::Value(SECONDS)
            .From(0)
            .To(1)
            .OnUpdate(Unowned([&tally](float value) {
                tally.sum += value;
                ++tally.calls;
            }))
            .Start();
    }
    app.Frame();
    const int64_t before = tally.calls;
    const double time = Measure::MedianTime(STEPS, [] { Service<FrameEvents>().onFirstUpdate(); }, 0);
    Check(tally.calls - before == int64_t{TWEENS} * STEPS && tally.sum > 0, "a tween's callback was not called");
    return time * 1e6;
}

double Reference() {
    Tally tally;
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(TWEENS);
    for (int i = 0; i < TWEENS; ++i) {
        tweens.push_back(tweeny::from(0.0f).to(1.0f).during(static_cast<uint16_t>(SECONDS * 1000)));
        tweens.back().onStep([&tally](float value) {
            tally.sum += value;
            ++tally.calls;
            return false;
        });
    }
    const double time = Measure::MedianTime(
        STEPS,
        [&] {
            for (tweeny::tween<float>& tween : tweens) tween.step(MILLISECONDS_PER_STEP);
        },
        0);
    Check(tally.calls == int64_t{TWEENS} * STEPS && tally.sum > 0, "a tween's callback was not called");
    return time * 1e6;
}

}  // namespace

std::vector<Row> TweenRows() {
    return {RatioRow("tweens 10,000 step", "us", Ours, Reference, 1.0)};
}
