// The store's rows. start: from the launch of the process to a shelf that takes taps, against the waits that the
// start-up asks for (the gate's 1 s, the splash's 1.5 s and its 0.25 s fade). growth: the main thread's CPU work of
// bringing up a shelf of 500 books and of a frame of it, against a shelf of 50. steady: allocations per frame on the
// shelf at rest.
#include <fmt/core.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "allocations.h"
#include "bench_app.h"
#include "books.h"
#include "builder/site/store_site.h"
#include "engine/core/frame.h"
#include "engine/core/services.h"
#include "measure.h"
#include "row.h"

namespace {

constexpr double SPECIFIED_WAITS = 1 + 1.5 + 0.25, ALLOWED_OVER_WAITS = 1.2;
constexpr int SMALL_SHELF = 50, FRAMES = 60, AT_REST = 120;
constexpr const char* SAMPLE_STORE = "sample";

/// Seconds since this process was started, by the kernel's count.
double SinceLaunch() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the command's name, which is in brackets and may hold spaces; the start time is field 22.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec * 1e-9 - std::stod(field) / sysconf(_SC_CLK_TCK);
}

std::pair<double, double> LaunchToShelf() {
    const std::string library = BenchBooks::SampleLibrary();
    BenchStore store(library + "/server", SAMPLE_STORE, library + "/streaming");
    store.Load("startup");
    double last = Measure::Now();
    for (int frames = 0; !BenchStore::Usable(); ++frames) {
        Check(frames < 60 * 60, "the shelf did not come");
        const double now = Measure::Now();
        store.Frame(static_cast<float>(now - last));
        last = now;
    }
    return {SinceLaunch() * 1e3, SPECIFIED_WAITS * 1e3};
}

/// A store of `books` books in English, written once for all runs.
std::string ShelfSite(int books) {
    return BenchBooks::Cached(fmt::format("shelf-{}", books), [&](const std::string& folder) {
        BookBuilder::StoreSite site;
        for (int i = 0; i < books; ++i) {
            site.Add(BookBuilder::ListedBook{.id = 1000 + i,
                                             .language = "en",
                                             .title = fmt::format("Book {}", i),
                                             .color = 0x305070u + uint32_t(i) * 0x010203u});
        }
        site.Write(folder + "/stores/bench");
    });
}

/// The store at rest on its shelf; `cpu` is told the main thread's CPU seconds until the shelf came.
void OpenShelf(BenchStore& store, double* cpu = nullptr) {
    const double start = Measure::ThreadCpuNow();
    store.Load("store");
    store.RunUntil(BenchStore::Usable, "the shelf did not come");
    if (cpu) *cpu = Measure::ThreadCpuNow() - start;
    for (int i = 0; i < AT_REST; ++i) store.SettledFrame();
}

double BringingUp(int books) {
    BenchStore store(ShelfSite(books), "bench");
    double cpu = 0;
    OpenShelf(store, &cpu);
    return cpu * 1e3;
}

double Framing(int books) {
    BenchStore store(ShelfSite(books), "bench");
    OpenShelf(store);
    std::vector<double> times;
    for (int i = 0; i < FRAMES; ++i) {
        const double start = Measure::ThreadCpuNow();
        store.Frame();
        times.push_back(Measure::ThreadCpuNow() - start);
    }
    return Measure::Median(times) * 1e3;
}

double RestingShelf() {
    const std::string library = BenchBooks::SampleLibrary();
    BenchStore store(library + "/server", SAMPLE_STORE, library + "/streaming");
    store.Load("startup");
    store.RunUntil(BenchStore::Usable, "the shelf did not come");
    for (int i = 0; i < AT_REST; ++i) store.SettledFrame();
    int allocations = 0;
    for (int i = 0; i < FRAMES; ++i) {
        Service<FrameEvents>().onSettle();
        allocations += CountAllocations([&] { store.Frame(); });
    }
    return static_cast<double>(allocations) / FRAMES;
}

}  // namespace

std::vector<Row> ShelfGrowthRows() {
    return {GrowthRow("shelf", BringingUp, SMALL_SHELF, "books"),
            GrowthRow("shelf frame", Framing, SMALL_SHELF, "books")};
}

std::vector<Row> StartRows() {
    return {{.name = "start launch to shelf",
             .unit = "ms",
             .both = LaunchToShelf,
             .met = [](double launch, double waits) { return launch <= ALLOWED_OVER_WAITS * waits; },
             .bound = "1.2 x the specified waits"}};
}

std::vector<Row> ShelfSteadyRows() {
    return {{.name = "steady resting shelf",
             .unit = "new",
             .ours = RestingShelf,
             .met = [](double allocations, double) { return allocations == 0; },
             .bound = "0 a frame",
             .runs = 1}};
}
