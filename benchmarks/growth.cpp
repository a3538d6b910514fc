// growth: how the main thread's CPU work grows with the book: opening it, a frame on its page and a page switch, at
// 1,000 and at 10,000 nodes. Ten times the work may take at most twelve times as long.
#include <fmt/core.h>

#include "bench_app.h"
#include "books.h"
#include "measure.h"
#include "player/player.h"
#include "row.h"

namespace {

constexpr int SMALL = 1'000, FRAMES = 60;

/// The main thread's CPU seconds in `work`.
double CpuOf(const std::function<void()>& work) {
    const double start = Measure::ThreadCpuNow();
    work();
    return Measure::ThreadCpuNow() - start;
}

std::string NodesFolder(int nodes) {
    return BenchBooks::CachedBook(fmt::format("nodes-{}", nodes), [=] { return BenchBooks::NodesBook(nodes); });
}

double Opening(int nodes) {
    BenchPlayer app;
    const std::string folder = NodesFolder(nodes);
    const double time = CpuOf([&] { app.Open(folder); });
    Check(app.player->GetCurrentPageIndex() == 0, "the book did not open on its first page");
    return time * 1e3;
}

double Framing(int nodes) {
    BenchPlayer app;
    app.Open(NodesFolder(nodes));
    app.Settle();
    std::vector<double> times;
    for (int i = 0; i < FRAMES; ++i) times.push_back(CpuOf([&] { app.Frame(); }));
    return Measure::Median(times) * 1e3;
}

double Switching(int nodes) {
    BenchPlayer app;
    app.Open(NodesFolder(nodes));
    app.Settle();
    return CpuOf([&] { app.TurnTo(1); }) * 1e3;
}

}  // namespace

std::vector<Row> GrowthRows() {
    return {GrowthRow("open", Opening, SMALL, "nodes"), GrowthRow("frame", Framing, SMALL, "nodes"),
            GrowthRow("switch", Switching, SMALL, "nodes")};
}
