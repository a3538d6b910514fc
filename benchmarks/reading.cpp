/*
 * Drives the player page by page: dwell, ask for the next page, run frames until it is there, and
 * stop once the last page has had its dwell. The dwell and the wait share one frame lambda, which
 * picks the clock and reports the time.
 */
#include "reading.h"

#include "measure.h"
#include "player/player.h"
#include "row.h"

namespace {

/// Long enough for a page's narration to start and its animations to run a while.
constexpr double DWELL = 1.5;
constexpr int MOST_PAGES = 200;

}  // namespace

void ReadThrough(BenchPlayer& app, bool realTime, const std::function<void(double seconds)>& onFrame) {
    BookPlayer::Player& player = *app.player;
    double last = Measure::Now();
    auto frame = [&] {
        double took;
        if (realTime) {
            const double now = Measure::Now();
            took = app.Frame(static_cast<float>(now - last));
            last = now;
        } else {
            Service<FrameEvents>().onSettle();
            took = app.Frame();
        }
        if (onFrame) onFrame(took);
    };
    auto dwell = [&] {
        const int frames = static_cast<int>(DWELL / BenchApp::FRAME);
        if (!realTime) {
            for (int i = 0; i < frames; ++i) frame();
            return;
        }
        // Bounded by the clock, so slow frames mean fewer of them, not a longer dwell.
        for (const double until = Measure::Now() + DWELL; Measure::Now() < until;) frame();
    };
    for (int pages = 0; pages < MOST_PAGES; ++pages) {
        dwell();
        if (player.IsLastPage()) return;
        const int next = player.GetCurrentPageIndex() + 1;
        player.SwitchToPage(next);
        for (int frames = 0; player.loading || player.GetCurrentPageIndex() != next; ++frames) {
            // After 3600 frames a switch that never finishes becomes a WrongResult instead of an
            // endless loop.
            Check(frames < 60 * 60, "the next page did not come");
            frame();
        }
    }
    throw WrongResult("the book did not end");
}
