// Serves a folder as a content server until it is told to stop. Its first line of output is its address.

#include <fmt/core.h>

#include <csignal>
#include <cstdio>

#include "engine/io/files.h"
#include "samples/server/content_server.h"

int main(int argc, char** argv) try {
    if (argc != 2 || !Files::IsFolder(argv[1])) {
        fmt::print(stderr, "usage: sample_server FOLDER\n");
        return 2;
    }
    // Blocked before any thread starts, so that only `sigwait` sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const SampleServer::ContentServer server(argv[1]);
    fmt::print("{}\n", server.Url());
    std::fflush(stdout);
    int received = 0;
    return sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
    fmt::print(stderr, "sample_server: {}\n", error.what());
    return 1;
}
