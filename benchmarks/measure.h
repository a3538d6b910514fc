#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace Measure {

double Median(std::vector<double> values);

/// Seconds of wall time since some fixed moment.
double Now();
/// Seconds of CPU time that this thread has used.
double ThreadCpuNow();

/// The median of `repeats` timings of `work`, in seconds, after `warmUp` untimed runs.
double MedianTime(int repeats, const std::function<void()>& work, int warmUp = 2);

/// Resident memory of this process in MiB: now, and the most it has been.
double ResidentMiB();
double PeakResidentMiB();

/// Keeps the compiler from dropping work whose result is not used.
void Use(double value);

}  // namespace Measure
