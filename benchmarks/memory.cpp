// memory: the peak resident memory of reading the sample storybook through, against the same program that only
// shows its empty window for as many frames.
#include "books.h"
#include "measure.h"
#include "reading.h"
#include "row.h"

namespace {

constexpr double ALLOWED_MIB = 150;
/// The frames that the empty window runs, about as many as a reading takes.
constexpr int EMPTY_FRAMES = 600;

double Reading() {
    BenchPlayer app;
    app.Open(BenchBooks::SampleStorybook());
    ReadThrough(app, false);
    return Measure::PeakResidentMiB();
}

double EmptyWindow() {
    BenchPlayer app;
    for (int i = 0; i < EMPTY_FRAMES; ++i) app.SettledFrame();
    return Measure::PeakResidentMiB();
}

}  // namespace

/// A peak of resident memory hardly varies between runs, unlike times.
std::vector<Row> MemoryRows() {
    return {{.name = "memory reading the storybook",
             .unit = "MiB",
             .ours = Reading,
             .reference = EmptyWindow,
             .met = [](double reading, double empty) { return reading - empty <= ALLOWED_MIB; },
             .bound = "150 MiB over the empty window",
             .runs = 1}};
}
