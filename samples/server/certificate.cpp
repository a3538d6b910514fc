/*
 * Makes a P-256 key and an X.509 certificate signed with that same key, and keeps both as PEM
 * text. The constructor does the work in a fixed order: fields and extensions go in first, since
 * the signature covers them, then it signs and encodes. Owning pointers release the OpenSSL
 * objects even when Check throws halfway.
 */
#include "samples/server/certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

namespace SampleServer {
namespace {

constexpr long VALID_SECONDS = 7 * 24 * 3600;

template <auto Free>
struct Freeing {
    void operator()(auto* each) const { Free(each); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

void Check(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("cannot make the certificate: ") + what);
}

void AddExtension(X509* certificate, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value));
    // X509_add_ext stores a copy, so the local extension is still freed here; -1 appends it.
    Check(extension && X509_add_ext(certificate, extension.get(), -1), "extension");
}

std::string Pem(const std::function<int(BIO*)>& write) {
    const Owned<BIO, BIO_free_all> bio(BIO_new(BIO_s_mem()));
    Check(bio && write(bio.get()), "PEM");
    // The data lies in the BIO's own buffer without a closing zero, so it is copied by length
    // before the BIO is freed.
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, length);
}

}  // namespace

Certificate::Certificate() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key");
    const Owned<X509, X509_free> certificate(X509_new());
    // Versions count from zero: 2 means X.509 v3, the one that allows extensions.
    Check(certificate && X509_set_version(certificate.get(), 2), "version");
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Starting an hour back lets a client whose clock runs slightly behind accept it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), VALID_SECONDS);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const auto commonName = reinterpret_cast<const unsigned char*>("Picturebook sample services");
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0), "name");
    Check(X509_set_issuer_name(certificate.get(), name) && X509_set_pubkey(certificate.get(), key.get()), "issuer");
    AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    // Clients match the host they connect to against these names, so both ways of writing the
    // loopback host are listed.
    AddExtension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    Check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");
    certificatePem = Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); });
    keyPem =
        Pem([&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

void Certificate::Write(const std::string& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Flushing here brings out a failed write that the destructor would swallow.
    if (!(file << certificatePem) || !file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace SampleServer
