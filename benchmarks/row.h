#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/// One line of the table: a piece of work done by our code and by a reference, each side in a process of its own.
/// A side returns its figure, and throws `WrongResult` when the work did not give what it should.
struct Row {
    using Side = std::function<double()>;
    /// Both figures from one run, where the reference is a figure of the same run.
    using Both = std::function<std::pair<double, double>()>;

    std::string name;
    std::string unit;
    /// A row without a reference side has a bound of its own, or takes both figures from `both`.
    Side ours, reference;
    Both both;
    /// Whether our figure is within the bound, given the reference's.
    std::function<bool(double ours, double reference)> met;
    std::string bound;
    /// Runs of each side, interleaved; the figures are their medians.
    int runs = 3;
};

struct WrongResult : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `WrongResult` with `what` unless `holds`.
void Check(bool holds, const std::string& what);

/// Our figure over the reference's is at most `limit`.
Row RatioRow(std::string name, std::string unit, Row::Side ours, Row::Side reference, double limit);
/// The milliseconds that `measure` takes for ten times the work, `small` times ten of `things`, against those for
/// `small`: at most 12 times as long.
Row GrowthRow(const std::string& what, double (*measure)(int), int small, const std::string& things);

// The rows, in the order of the table. Each is made in the file named for it.
std::vector<Row> DecodeRows();
std::vector<Row> TweenRows();
std::vector<Row> FrameRows();
std::vector<Row> GrowthRows();
std::vector<Row> ShelfGrowthRows();
std::vector<Row> PageLoadRows();
std::vector<Row> HitchRows();
std::vector<Row> DownloadRows();
std::vector<Row> StartRows();
std::vector<Row> SteadyRows();
std::vector<Row> ShelfSteadyRows();
std::vector<Row> MemoryRows();
