#pragma once

#include <string>

namespace SampleServer {

/// A key and a self-signed certificate for the loopback address, made afresh for each run, so that no key is ever
/// kept. A client trusts the stand-ins by taking the certificate as its only authority.
class Certificate {
public:
    Certificate();

    const std::string& CertificatePem() const { return certificatePem; }
    const std::string& KeyPem() const { return keyPem; }
    /// Writes the certificate, for a client's list of authorities.
    void Write(const std::string& path) const;

private:
    std::string certificatePem, keyPem;
};

}  // namespace SampleServer
