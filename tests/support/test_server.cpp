/*
 * Runs a real HTTP or HTTPS server on a thread of its own, at a loopback port that the system
 * picks. Both public constructors make a server and pass it to the private one, which binds,
 * starts the thread and waits until the server runs. A promise that can be kept once holds back
 * stalled handlers, and the destructor keeps it before it stops the server.
 */
#include "support/test_server.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr long DAY = 24 * 60 * 60;

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* thing, Free free) {
    return {thing, free};
}

std::unique_ptr<httplib::Server> SecureServer(const std::string& caFile, const std::string& subject) {
    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto owned = Own(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    // Valid from a day ago until a day ahead, so a clock that is slightly off does not matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY);
    X509_gmtime_adj(X509_getm_notAfter(certificate), DAY);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("Test"), -1, -1, 0);
    // The issuer is the certificate's own subject, which together with signing by its own key
    // makes it self-signed.
    X509_set_issuer_name(certificate, name);
    const auto address = Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + subject).c_str()),
                             X509_EXTENSION_free);
    X509_add_ext(certificate, address.get(), -1);
    X509_set_pubkey(certificate, key.get());
    X509_sign(certificate, key.get(), EVP_sha256());
    // The temporary file object is freed at the end of this statement, which flushes the
    // certificate to disk before a client can need it.
    PEM_write_bio_X509(Own(BIO_new_file(caFile.c_str(), "w"), BIO_free).get(), certificate);
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

TestServer::TestServer() : TestServer(std::make_unique<httplib::Server>(), "http") {}

TestServer::TestServer(const std::string& caFile, const std::string& subject)
    : TestServer(SecureServer(caFile, subject), "https") {}

TestServer::TestServer(std::unique_ptr<httplib::Server> made, const char* scheme) : server(std::move(made)) {
    server->set_keep_alive_max_count(1);  // Stopping would wait for idle connections to time out.
    server->set_tcp_nodelay(true);
    // Binding comes before the thread starts, so the port is already known for `origin`.
    origin = std::string(scheme) + "://" + LOOPBACK + ":" + std::to_string(server->bind_to_any_port(LOOPBACK));
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    // A handler waiting in `Stall` would otherwise keep its thread busy, and the join below would
    // never end.
    Resume();
    server->stop();
    thread.join();
}

void TestServer::Serve(const std::string& pattern, std::string body) {
    server->Get(pattern, [body = std::move(body)](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(body, "application/octet-stream");
    });
}

void TestServer::Resume() {
    // Setting a promise twice throws. The wait of zero seconds only asks whether it is set, so the
    // destructor can follow a test's own `Resume`.
    if (resumed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) resume.set_value();
}
