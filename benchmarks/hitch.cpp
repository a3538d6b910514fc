// hitch: the main thread's longest frame while the sample storybook is read through in real time, its opening aside,
// against three times the median frame of the same reading or one frame at 60 Hz, whichever is more.
#include <algorithm>

#include "books.h"
#include "measure.h"
#include "reading.h"
#include "row.h"

namespace {

constexpr double MEDIANS = 3, FRAME_AT_60_HZ = 1.0 / 60;

std::pair<double, double> LongestAndAllowed() {
    BenchPlayer app;
    app.Open(BenchBooks::SampleStorybook());
    std::vector<double> frames;
    ReadThrough(app, true, [&](double seconds) { frames.push_back(seconds); });
    const double longest = *std::max_element(frames.begin(), frames.end());
    return {longest * 1e3, std::max(MEDIANS * Measure::Median(frames), FRAME_AT_60_HZ) * 1e3};
}

}  // namespace

/// One reading is some six hundred frames, and its longest is the figure: more readings would only take longer.
std::vector<Row> HitchRows() {
    return {{.name = "hitch reading the storybook",
             .unit = "ms",
             .both = LongestAndAllowed,
             .met = [](double longest, double allowed) { return longest <= allowed; },
             .bound = "3 x median frame, or 16.7 ms",
             .runs = 1}};
}
