// Serves a folder as a content server until it is told to stop. Its first line of output is its address. Given a
// file name as well, it also runs the account and review services over HTTPS, writes the certificate that they use
// to that file, and prints their addresses on the next two lines. A third name is the file that takes the letters
// the account service sends.

#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <memory>

#include "engine/io/files.h"
#include "samples/server/account_server.h"
#include "samples/server/certificate.h"
#include "samples/server/content_server.h"
#include "samples/server/review_server.h"

namespace {

constexpr int REVIEW_PORT = 3002;

/// On the review service's own port when it is free; another program may hold it on a shared machine.
std::unique_ptr<SampleServer::ReviewServer> StartReviews(const SampleServer::Certificate& certificate) {
    try {
        return std::make_unique<SampleServer::ReviewServer>(certificate, REVIEW_PORT);
    } catch (const std::runtime_error&) {
        fmt::print(stderr, "sample_server: port {} is taken, so the review service listens on another\n", REVIEW_PORT);
        return std::make_unique<SampleServer::ReviewServer>(certificate);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2 || argc > 4 || !Files::IsFolder(argv[1])) {
        fmt::print(stderr, "usage: sample_server FOLDER [CERTIFICATE_FILE [MAILBOX_FILE]]\n");
        return 2;
    }
    // Blocked before any thread starts, so that only `sigwait` sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const SampleServer::ContentServer server(argv[1]);
    fmt::print("{}\n", server.Url());
    std::unique_ptr<SampleServer::AccountServer> accounts;
    std::unique_ptr<SampleServer::ReviewServer> reviews;
    if (argc >= 3) {
        const SampleServer::Certificate certificate;
        certificate.Write(argv[2]);
        accounts = std::make_unique<SampleServer::AccountServer>(certificate, argc == 4 ? argv[3] : "");
        reviews = StartReviews(certificate);
        fmt::print("{}\n{}\n", accounts->Url(), reviews->Url());
    }
    std::fflush(stdout);
    int received = 0;
    return sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
    fmt::print(stderr, "sample_server: {}\n", error.what());
    return 1;
}
