/*
 * Reads a clock and puts the calling thread to sleep in short steps for as long as the given look
 * expects work to finish.
 */
#include "engine/io/settling.h"

#include <chrono>
#include <thread>

namespace {
constexpr std::chrono::microseconds GLANCE{100}, BREATH{1000};
}

double Settling::RealNow() {
    // The steady clock ignores changes to the system time.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Settling::Await(const std::function<Work()>& look) {
    Work work = look();
    for (; work == Work::Expected; work = look()) std::this_thread::sleep_for(GLANCE);
    if (work == Work::Overdue) std::this_thread::sleep_for(BREATH);
}
