#pragma once

#include <functional>

/// What a service with background work does at `FrameEvents::onSettle`.
namespace Settling {

/// Real seconds since some fixed moment. For any thread.
double RealNow();

/// Ordered, so that the greatest of several speaks for them all.
enum class Work {
    Finished,
    Overdue,   ///< Has had its moment: a long job, or a server that stalls.
    Expected,  ///< Likely to finish in a moment.
};

/// Waits while the work is expected. Overdue work gets only a breath, so that frames stay quick but cannot starve it.
void Await(const std::function<Work()>& look);

}  // namespace Settling
