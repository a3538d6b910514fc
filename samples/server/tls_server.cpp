/*
 * Wraps an httplib HTTPS server so that one handler answers GET and POST on every path with JSON.
 * The constructor loads the certificate and key, binds the port, starts the listening thread and
 * returns once the server runs; the destructor stops the server and joins that thread.
 */
#include "samples/server/tls_server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <stdexcept>
#include <thread>

#include "samples/server/certificate.h"

namespace SampleServer {
namespace {

constexpr char LOOPBACK[] = "127.0.0.1";
constexpr size_t THREADS = 4;

template <auto Free>
struct Freeing {
    void operator()(auto* each) const { Free(each); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

// The BIO reads the string's own buffer without copying it, so `pem` must outlive the result.
Owned<BIO, BIO_free_all> Memory(const std::string& pem) {
    return Owned<BIO, BIO_free_all>(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
}

// A name sent twice keeps its first value, since `emplace` leaves an existing entry alone.
Call Read(const httplib::Request& request) {
    Call call{request.method, request.path, {}};
    // A form's fields arrive as parameters too.
    for (const auto& [name, value] : request.params) call.fields.emplace(name, value);
    return call;
}

}  // namespace

struct TlsServer::State {
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;
};

TlsServer::TlsServer(const Certificate& certificate, Handler handler, int port) : state(std::make_unique<State>()) {
    const Owned<X509, X509_free> x509(PEM_read_bio_X509(Memory(certificate.CertificatePem()).get(), {}, {}, {}));
    const Owned<EVP_PKEY, EVP_PKEY_free> key(PEM_read_bio_PrivateKey(Memory(certificate.KeyPem()).get(), {}, {}, {}));
    // The server takes references of its own.
    state->server = std::make_unique<httplib::SSLServer>(x509.get(), key.get());
    httplib::SSLServer& server = *state->server;
    if (!server.is_valid()) throw std::runtime_error("cannot serve with the certificate");
    server.new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    // An open connection occupies a pool thread, so each is closed after one reply; otherwise four
    // idle clients could hold up the rest.
    server.set_keep_alive_max_count(1);
    const auto answer = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = handler(Read(request));
        response.status = reply.status;
        response.set_content(reply.json, "application/json");
    };
    server.Get("/.*", answer);
    server.Post("/.*", answer);
    // `bind_to_port` tells only success or failure, so failure is turned into -1, as
    // `bind_to_any_port` reports it, and one test covers both.
    state->port = port ? (server.bind_to_port(LOOPBACK, port) ? port : -1) : server.bind_to_any_port(LOOPBACK);
    if (state->port < 0) throw std::runtime_error(fmt::format("cannot listen on the loopback interface ({})", port));
    // The wait that follows is needed because `stop` does nothing to a server that is not yet
    // running, and the destructor's `join` would then never return.
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

TlsServer::~TlsServer() {
    state->server->stop();
    state->thread.join();
}

std::string TlsServer::Url() const {
    return fmt::format("https://{}:{}", LOOPBACK, state->port);
}

}  // namespace SampleServer
