// Measures our code against reference programs and libraries doing the same work, one row of the table per line, and
// exits 1 when a row misses its bound. Each side of a row runs in a fresh process of this program, the two sides in
// turn, so that neither inherits the other's caches, heap or threads:
//     picturebook_bench [WORD...]           the rows whose names begin with one of the words; all without any
//     picturebook_bench --side ours|reference INDEX    one run of one side, which prints its figure
#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench_app.h"
#include "books.h"
#include "measure.h"
#include "row.h"

namespace {

constexpr int EXIT_MISSED = 1, EXIT_WRONG = 3;

std::vector<Row> AllRows() {
    std::vector<Row> rows;
    for (auto make : {DecodeRows, TweenRows, FrameRows, GrowthRows, ShelfGrowthRows, PageLoadRows, HitchRows,
                      DownloadRows, StartRows, SteadyRows, ShelfSteadyRows, MemoryRows}) {
        for (Row& row : make()) rows.push_back(std::move(row));
    }
    return rows;
}

int RunSide(const std::string& side, size_t index) {
    const Row row = AllRows().at(index);
    try {
        if (row.both) {
            const auto [ours, reference] = row.both();
            std::printf("%.17g %.17g\n", ours, reference);
        } else {
            std::printf("%.17g\n", side == "ours" ? row.ours() : row.reference());
        }
        return EXIT_SUCCESS;
    } catch (const WrongResult& error) {
        std::fprintf(stderr, "wrong result: %s\n", error.what());
        return EXIT_WRONG;
    }
}

/// A count as the table names it: 10k for 10,000.
std::string Short(int count) {
    return count % 1000 == 0 ? fmt::format("{}k", count / 1000) : std::to_string(count);
}

/// The machine's load over the last minute, which says how far to trust a row's figures.
double LoadAverage() {
    std::ifstream average("/proc/loadavg");
    double load = 0;
    average >> load;
    return load;
}

/// Runs one side in a child process and reads its figures: its own, and the reference's when the row takes both
/// from one run. Nothing when it failed, whose reason goes to `failure`.
std::optional<std::pair<double, double>> Spawn(const std::string& side, size_t index, std::string& failure) {
    const std::string log = std::filesystem::temp_directory_path() / fmt::format("picturebook-bench-{}.log", getpid());
    const std::string command = fmt::format("/proc/{}/exe --side {} {} 2>{}", getpid(), side, index, log);
    FILE* child = popen(command.c_str(), "r");
    char line[64] = "";
    const bool read = child && std::fgets(line, sizeof line, child);
    const int status = child ? pclose(child) : -1;
    if (read && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) {
        std::remove(log.c_str());
        char* rest = nullptr;
        const double figure = std::strtod(line, &rest);
        return std::pair(figure, std::strtod(rest, nullptr));
    }
    std::ifstream errors(log);
    std::string text, last;
    // The last line of the child's log says why, as a rule.
    while (std::getline(errors, text)) last = text;
    std::remove(log.c_str());
    failure = fmt::format("{} side failed: {}", side, last.empty() ? "no figure" : last);
    return std::nullopt;
}

/// Runs the row's sides in turn and prints its line; false when it missed its bound or failed.
bool MeasureRow(const Row& row, size_t index) {
    std::vector<double> ours, reference;
    std::string failure;
    for (int run = 0; run < row.runs && failure.empty(); ++run) {
        // Each side goes first in every other run, so that neither always meets a machine warmed by the other.
        if (row.both || !row.reference) {
            const auto figures = Spawn("ours", index, failure);
            if (figures) ours.push_back(figures->first), reference.push_back(figures->second);
            continue;
        }
        for (const bool oursFirst : {run % 2 == 0, run % 2 != 0}) {
            const auto figures = Spawn(oursFirst ? "ours" : "reference", index, failure);
            if (!figures) break;
            (oursFirst ? ours : reference).push_back(figures->first);
        }
    }
    if (!failure.empty()) {
        fmt::print("{:<32} FAILED: {}\n", row.name, failure);
        return false;
    }
    const double mine = Measure::Median(ours), theirs = Measure::Median(reference);
    const bool met = row.met(mine, theirs);
    const bool compared = row.reference || row.both;
    const std::string referenceText = compared ? fmt::format("{:.3f}", theirs) : "-";
    const std::string ratio = compared && theirs > 0 ? fmt::format("{:.2f}", mine / theirs) : "-";
    fmt::print("{:<32} {:>10.3f} {:>10} {:<5} {:>6}  {:<30} {:<6} {:>5.1f}\n", row.name, mine, referenceText, row.unit,
               ratio, row.bound, met ? "met" : "MISSED", LoadAverage());
    std::fflush(stdout);
    return met;
}

bool Wanted(const Row& row, int count, char** words) {
    if (count == 1) return true;
    for (int i = 1; i < count; ++i) {
        if (row.name.starts_with(words[i])) return true;
    }
    return false;
}

}  // namespace

void Check(bool holds, const std::string& what) {
    if (!holds) throw WrongResult(what);
}

Row RatioRow(std::string name, std::string unit, Row::Side ours, Row::Side reference, double limit) {
    return {.name = std::move(name),
            .unit = std::move(unit),
            .ours = std::move(ours),
            .reference = std::move(reference),
            .met = [limit](double mine, double theirs) { return mine <= limit * theirs; },
            .bound = fmt::format("{} x the reference", limit)};
}

Row GrowthRow(const std::string& what, double (*measure)(int), int small, const std::string& things) {
    constexpr int TIMES = 10;
    constexpr double ALLOWED = 12;
    Row row = RatioRow(
        fmt::format("growth {} {}/{} {}", what, Short(small * TIMES), Short(small), things), "ms",
        [=] { return measure(small * TIMES); }, [=] { return measure(small); }, ALLOWED);
    row.bound = fmt::format("{} x for ten times the {}", ALLOWED, things);
    return row;
}

int main(int count, char** arguments) try {
    if (count == 4 && std::string(arguments[1]) == "--side") return RunSide(arguments[2], std::stoul(arguments[3]));
    const std::vector<Row> rows = AllRows();
    const ScratchFolder cache;
    BenchBooks::ShareCache(cache.path);
    fmt::print("{:<32} {:>10} {:>10} {:<5} {:>6}  {:<30} {:<6} {:>5}\n", "row", "ours", "reference", "unit", "ratio",
               "bound", "", "load");
    bool allMet = true;
    const double start = Measure::Now();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (Wanted(rows[i], count, arguments)) allMet &= MeasureRow(rows[i], i);
    }
    fmt::print("measured in {:.0f} s\n", Measure::Now() - start);
    return allMet ? EXIT_SUCCESS : EXIT_MISSED;
} catch (const std::exception& error) {
    std::fprintf(stderr, "picturebook_bench: %s\n", error.what());
    return 2;
}
