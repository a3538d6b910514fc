/*
 * Takes the times, medians and memory figures that the rows report. Both clocks are read through
 * one helper that gives seconds, and both memory figures come from one field of the kernel's
 * status text. MedianTime subtracts readings of the wall clock.
 */
#include "measure.h"

#include <time.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace Measure {
namespace {

double Clock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
}

/// A field of /proc/self/status, in kB, such as "VmRSS".
double StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1));
    }
    // A missing field or an unreadable file gives 0, not an error.
    return 0;
}

}  // namespace

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2) return *middle;
    // For an even count, nth_element has left the lower half before middle, so its largest is the
    // other middle value: 4, 1, 3, 2 gives (3 + 2) / 2 = 2.5.
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

double Now() {
    return Clock(CLOCK_MONOTONIC);
}

double ThreadCpuNow() {
    return Clock(CLOCK_THREAD_CPUTIME_ID);
}

double MedianTime(int repeats, const std::function<void()>& work, int warmUp) {
    for (int i = 0; i < warmUp; ++i) work();
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        const double start = Now();
        work();
        times.push_back(Now() - start);
    }
    return Median(times);
}

double ResidentMiB() {
    return StatusKiB("VmRSS") / 1024;
}

double PeakResidentMiB() {
    return StatusKiB("VmHWM") / 1024;
}

void Use(double value) {
    asm volatile("" : : "r"(value) : "memory");
}

}  // namespace Measure
