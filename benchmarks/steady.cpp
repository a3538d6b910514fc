// steady: what our code allocates per frame once things are under way: on an animated page, while a 3D book's page
// turns, and on the store's shelf at rest. The bound is none at all.
#include <fmt/core.h>

#include "allocations.h"
#include "bench_app.h"
#include "books.h"
#include "player/player.h"
#include "player/transitions/flipbook/book.h"
#include "row.h"

namespace {

constexpr int WARM_UP = 120, COUNTED = 120;
/// The frame in which a turn starts lays out its pages, which is work of its own and not the turning.
constexpr int TURN_STARTING = 2;

/// Counts over `frames` frames, or fewer: a frame after which the motion is no longer `going` was its end, which
/// is work of its own (the turn's end unloads the old spread) and is not counted.
double PerFrame(BenchApp& app, int frames, const std::function<bool()>& going = [] { return true; }) {
    int counted = 0, allocations = 0;
    for (; counted < frames && going(); ++counted) {
        Service<FrameEvents>().onSettle();
        const int made = CountAllocations([&] { app.Frame(); });
        if (going()) allocations += made;
    }
    Check(counted > 0, "nothing ran to count");
    return static_cast<double>(allocations) / counted;
}

double AnimatedPage() {
    BenchPlayer app;
    app.Open(BenchBooks::CachedBook("sprites-30", [] { return BenchBooks::SpritesBook(300, 30); }));
    app.Settle();
    for (int i = 0; i < WARM_UP; ++i) app.SettledFrame();
    return PerFrame(app, COUNTED);
}

double TurningPage() {
    BenchPlayer app;
    app.Open(BenchBooks::CachedBook("three-d", [] { return BenchBooks::ThreeDBook(3); }));
    FlipBook::Book& book = *app.player->flipBook;
    book.OpenCover();
    app.RunUntil([&] { return !book.processing; }, "the cover did not open");
    // The first turn meets every shader and buffer of a turn for the first time.
    app.TurnTo(1);
    app.RunUntil([&] { return !book.processing; }, "the first turn did not end");
    app.player->SwitchToPage(2);
    app.RunUntil([&] { return book.flipping; }, "the page does not turn");
    for (int i = 0; i < TURN_STARTING; ++i) app.SettledFrame();
    return PerFrame(app, COUNTED, [&] { return book.flipping; });
}

Row SteadyRow(std::string name, Row::Side side) {
    return {.name = std::move(name),
            .unit = "new",
            .ours = std::move(side),
            .met = [](double allocations, double) { return allocations == 0; },
            .bound = "0 a frame",
            .runs = 1};
}

}  // namespace

std::vector<Row> SteadyRows() {
    return {SteadyRow("steady animated page", AnimatedPage), SteadyRow("steady turning 3D page", TurningPage)};
}
