#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "samples/server/tls_server.h"

namespace SampleServer {

/// A letter that the account service would have sent.
struct Letter {
    std::string to, password;
};

/// The account service, over HTTPS: registration, which mails a password, sign-in with it, and a forgotten password,
/// which mails a new one. Replies are JSON, with error texts in English or, for the locale "ru", Russian.
class AccountServer {
public:
    /// With a `mailbox` file, each letter is also written at its end, for a person to read while trying the program.
    explicit AccountServer(const Certificate& certificate, std::string mailbox = {});

    /// The address to which the request paths are appended.
    std::string Url() const { return server->Url(); }

    void AddAccount(const std::string& email, const std::string& password);
    /// The letters sent since the last call, oldest first.
    std::vector<Letter> TakeLetters();
    /// The paths and decoded fields of the requests since the last call. Passwords are in them: it is for tests.
    std::vector<Call> TakeCalls();

private:
    struct Account {
        std::string email, password, key, firstName;
        bool sendNotification = false;
    };

    Reply Answer(const Call& call);
    Reply Register(const Call& call);
    Reply Restore(const Call& call);
    Reply Forgot(const Call& call);
    Account* Find(const std::string& email);
    std::string NewPassword();
    void Send(Letter letter);

    std::mutex mutex;
    std::vector<Account> accounts;
    std::vector<Letter> letters;
    std::vector<Call> calls;
    std::string mailbox;
    int keys = 0, passwords = 0;
    std::unique_ptr<TlsServer> server;
};

}  // namespace SampleServer
