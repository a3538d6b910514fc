#include "store/content/load_queue.h"

#include "engine/io/url.h"

namespace BookStore {
namespace {

constexpr int NETWORK_ATTEMPTS = 5;

}  // namespace

/// A place in line, given up when it goes, however its task ends. A task awaits it.
class LoadQueue::Pass {
public:
    explicit Pass(Turnstile& turnstile) : turnstile(turnstile), number(turnstile.arrived++) {}
    Pass(const Pass&) = delete;
    ~Pass() { ++turnstile.left; }

    bool IsDone() const { return number < turnstile.left + turnstile.limit; }

private:
    Turnstile& turnstile;
    int64_t number;
};

Task LoadQueue::Fetch(std::string path, DecodeAs decodeAs, Request& result) {
    const Pass started(loading);
    co_await NextFrame();
    co_await started;
    if (Url::LocalPath(path)) {
        co_await (result = Request::Get(path, decodeAs));
        co_return;
    }
    const Pass online(network);
    co_await online;
    for (int attempt = 0; attempt < NETWORK_ATTEMPTS; ++attempt) {
        co_await (result = Request::Get(path, decodeAs));
        if (!result.Failed()) break;
    }
}

}  // namespace BookStore
