/*
 * Drives transfers on one thread of its own. Start and Cancel leave an arrival or a flag behind
 * and wake the loop in Serve, which admits arrivals, lets curl move data, finishes what curl has
 * completed and drops what has ended. The mutex guards only the arrivals; apart from wakeups, the
 * multi handle belongs to the loop until the destructor has joined it.
 */
#include "engine/io/requests/network.h"

#include <curl/curl.h>

#include <utility>

namespace {

constexpr int LONGEST_SLEEP_MS = 10'000;

void* NewMulti() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

// The thread is the last member, so all that Serve reads is built before it starts.
Network::Network() : multi(NewMulti()), thread([this] { Serve(); }) {}

Network::~Network() {
    quitting = true;
    curl_multi_wakeup(multi);
    thread.join();
    for (const auto& transfer : running) curl_multi_remove_handle(multi, transfer->Handle());
    curl_multi_cleanup(multi);
}

std::shared_ptr<Transfer> Network::Start(const RequestOptions& options, const std::string& caFile) {
    auto transfer = std::make_shared<Transfer>(options, caFile);
    const std::lock_guard lock(mutex);
    arrivals.push_back(transfer);
    curl_multi_wakeup(multi);
    return transfer;
}

void Network::Cancel(Transfer& transfer) {
    transfer.cancelled = true;
    curl_multi_wakeup(multi);
}

void Network::Serve() {
    while (!quitting) {
        AdmitArrivals();
        int unfinished = 0;
        curl_multi_perform(multi, &unfinished);
        FinishCompleted();
        DropEnded();
        // Curl remembers a wakeup sent before the poll begins, so an arrival in between does not
        // wait out the sleep.
        curl_multi_poll(multi, nullptr, 0, LONGEST_SLEEP_MS, nullptr);
    }
}

void Network::AdmitArrivals() {
    const std::lock_guard lock(mutex);
    for (auto& transfer : std::exchange(arrivals, {})) {
        // A refused transfer still joins the running ones, where DropEnded removes it in the same
        // round.
        if (curl_multi_add_handle(multi, transfer->Handle()) != CURLM_OK) transfer->Finish(CURLE_FAILED_INIT);
        running.push_back(std::move(transfer));
    }
}

void Network::FinishCompleted() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
}

void Network::DropEnded() {
    std::erase_if(running, [this](const auto& transfer) {
        const bool ended = transfer->finished || transfer->cancelled;
        if (ended) curl_multi_remove_handle(multi, transfer->Handle());
        return ended;
    });
}
