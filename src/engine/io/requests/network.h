#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io/requests/transfer.h"

/// The thread that drives all transfers, so that their speed owes nothing to the frame rate. It keeps connections
/// open from one transfer to the next.
class Network {
public:
    Network();
    ~Network();

    std::shared_ptr<Transfer> Start(const RequestOptions& options, const std::string& caFile);
    void Cancel(Transfer& transfer);

private:
    void Serve();
    void AdmitArrivals();
    void FinishCompleted();
    void DropEnded();

    void* multi;
    std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> arrivals;
    /// The network thread's own.
    std::vector<std::shared_ptr<Transfer>> running;
    std::atomic<bool> quitting = false;
    std::thread thread;
};
