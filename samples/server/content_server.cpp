/*
 * Serves the files of a folder over HTTP on the loopback interface, with faults on request. Each
 * GET goes to Answer, where Record logs it and asks chooseFault what should go wrong; the reply is
 * then a redirect, a bare status or a file, whose body Sender streams from a pool thread. The
 * mutex guards the log and the chooser, while the atomic stopping flag lets the destructor release
 * senders that are still waiting.
 */
#include "samples/server/content_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <utility>

#include "engine/io/files.h"

namespace SampleServer {
namespace {

using namespace std::chrono_literals;

constexpr char LOOPBACK[] = "127.0.0.1";
/// More than the connections that the store opens at once.
constexpr size_t THREADS = 24;
constexpr size_t PIECE_SIZE = 64 * 1024;

struct Span {
    int64_t first, length;
};

/// The part of a file that a range names, cut to the file. The library's own answer is wrong past the end.
Span Resolve(httplib::Range range, int64_t size, int64_t shift) {
    // A missing bound is -1. For 1000 bytes and no shift, "200-299" gives {200, 100}, "900-5000"
    // gives {900, 100}, "200-" gives {200, 800} and "-300" gives {700, 300}. A start at or past
    // the end gives a length of zero or less, which SendFile answers with 416.
    const auto [from, to] = range;
    if (from < 0) return {std::max<int64_t>(size - to, 0), std::min<int64_t>(to, size)};
    return {from + shift, (to < 0 ? size : std::min(std::min<int64_t>(to, size) + shift + 1, size)) - from - shift};
}

/// Sends one reply's body a piece at a time.
struct Sender {
    // Shared because the library keeps the sender in a std::function, which must be copyable, and
    // a stream is not.
    std::shared_ptr<std::ifstream> file;
    Span span;
    Fault fault;
    const std::atomic<bool>* stopping;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    bool operator()(size_t offset, size_t length, httplib::DataSink& sink) const {
        // Counted from the start of the span, not of the file. With cutAfter 100000 and no speed
        // limit, pieces of 65536 and 34464 bytes go out; then nothing is allowed, and the empty
        // piece ends the reply short of its announced length.
        const size_t allowed = fault.cutAfter.value_or(SIZE_MAX) - offset;
        while (allowed == 0 && fault.stall && !*stopping && sink.is_writable()) std::this_thread::sleep_for(5ms);
        std::vector<char> piece(std::min({length, allowed, PieceSize()}));
        if (piece.empty() || *stopping || !file->seekg(span.first + offset).read(piece.data(), piece.size())) {
            return false;
        }
        if (fault.bytesPerSecond > 0) {
            // Timed from the start of the reply, so delays do not add up: at 100000 bytes a
            // second, the piece that ends at byte 100000 leaves after one second.
            std::this_thread::sleep_until(start + 1.0s * (offset + piece.size()) / fault.bytesPerSecond);
        }
        return sink.write(piece.data(), piece.size());
    }

    size_t PieceSize() const {
        constexpr double PIECES_PER_SECOND = 50;
        if (fault.bytesPerSecond <= 0) return PIECE_SIZE;
        // At least one byte, since an empty piece would end the reply: a rate of 20 would
        // otherwise round down to 0.
        return std::clamp<size_t>(fault.bytesPerSecond / PIECES_PER_SECOND, 1, PIECE_SIZE);
    }
};

}  // namespace

struct ContentServer::State {
    std::string folder;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> stopping = false;

    std::mutex mutex;
    std::function<Fault(const SeenRequest&)> chooseFault;
    std::vector<SeenRequest> seen;

    Fault Record(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        seen.push_back({request.method, request.path, request.target, request.get_header_value("Range")});
        // The chooser runs under the lock, so it must not call SetFaults or TakeRequests, which
        // would deadlock.
        return chooseFault ? chooseFault(seen.back()) : Fault();
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        // Taken away from the library, which would otherwise apply them a second time.
        const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
        const Fault fault = Record(request);
        const std::string path = Files::JoinUnder(folder, request.path.substr(1)).value_or("");
        if (!fault.redirectTo.empty()) return response.set_redirect(fault.redirectTo);
        // A status set by the fault wins over the file and goes out without a body, even if it is
        // 200.
        response.status = fault.status ? fault.status : Files::IsFile(path) ? 200 : 404;
        if (response.status == 200 && !fault.status) SendFile(path, ranges, fault, response);
    }

    void SendFile(const std::string& path, const httplib::Ranges& ranges, const Fault& fault,
                  httplib::Response& response) const {
        const int64_t size = Files::Size(path);
        Span span{0, size};
        // A request for several ranges gets the whole file with status 200.
        if (ranges.size() == 1 && !fault.ignoreRange) {
            span = Resolve(ranges.front(), size, fault.rangeShift);
            response.status = span.length > 0 ? 206 : 416;
            const std::string part = fmt::format("{}-{}", span.first, span.first + span.length - 1);
            response.set_header("Content-Range", fmt::format("bytes {}/{}", span.length > 0 ? part : "*", size));
        }
        if (span.length <= 0 || fault.emptyBody) return;
        const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
        response.set_content_provider(span.length, "application/octet-stream", Sender{file, span, fault, &stopping});
    }
};

ContentServer::ContentServer(std::string folder) : state(std::make_unique<State>()) {
    state->folder = std::move(folder);
    httplib::Server& server = state->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    // An idle connection would hold a thread, and hold up stopping.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    server.Get("/.*", [this](const auto& request, auto& response) { state->Answer(request, response); });
    int listener = -1;
    // Called while the port is being bound; it keeps the socket for the listen call below.
    server.set_socket_options([&listener](int socket) { listener = socket; });
    state->port = server.bind_to_any_port(LOOPBACK);
    if (state->port < 0) throw std::runtime_error("cannot listen on the loopback interface");
    // The library lets five connections wait, and a client that is turned away tries again only a second later.
    listen(listener, SOMAXCONN);
    // The wait that follows matters: stopping a server that is not yet running does nothing, and
    // the destructor's join would then never return.
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

ContentServer::~ContentServer() {
    // Set first, so that stalled or slowed senders give up; the join waits for the requests in
    // progress.
    state->stopping = true;
    state->server.stop();
    state->thread.join();
}

std::string ContentServer::Url() const {
    return fmt::format("http://{}:{}", LOOPBACK, state->port);
}

void ContentServer::SetFaults(std::function<Fault(const SeenRequest&)> choose) {
    const std::lock_guard lock(state->mutex);
    state->chooseFault = std::move(choose);
}

std::vector<SeenRequest> ContentServer::TakeRequests(const std::string& pathPart) {
    const std::lock_guard lock(state->mutex);
    std::vector<SeenRequest> requests = std::exchange(state->seen, {});
    // The log is already emptied, so requests that do not match are dropped, not kept for a later
    // call.
    std::erase_if(requests, [&](const SeenRequest& each) { return each.path.find(pathPart) == std::string::npos; });
    return requests;
}

}  // namespace SampleServer
