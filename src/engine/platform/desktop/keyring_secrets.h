#pragma once

#include <deque>
#include <memory>

#include "engine/platform/secret_store.h"

/// The desktop's keyring. It may take as long as its user does to unlock it, so workers speak to it. Where there is
/// none, secrets last for this run only.
class KeyringSecrets final : public SecretStore, public Tracked {
public:
    /// Secrets are filed under `application`.
    explicit KeyringSecrets(std::string application);

    void Store(const std::string& name, const std::string& secret) override;
    void Load(const std::string& name, OnLoaded onLoaded) override;

private:
    class Keyring;

    void WriteNext();
    void OnWritten();

    std::shared_ptr<Keyring> keyring;
    MemorySecrets stored;
    /// Names to write, one at a time so that the last secret stored wins. The first is being written.
    std::deque<std::string> unwritten;
};
