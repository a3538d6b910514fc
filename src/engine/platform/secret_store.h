#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/callback.h"

/// Keeps credentials, and never in the clear on disk. No call blocks the frame.
class SecretStore {
public:
    /// Gets nothing when there is no such secret. It runs on the main thread: at once, or in a later frame.
    using OnLoaded = Callback<const std::optional<std::string>&>;

    virtual ~SecretStore() = default;

    virtual void Store(const std::string& name, const std::string& secret) = 0;
    virtual void Load(const std::string& name, OnLoaded onLoaded) = 0;
};

/// Holds secrets for this run only.
class MemorySecrets : public SecretStore {
public:
    void Store(const std::string& name, const std::string& secret) override { secrets[name] = secret; }
    void Load(const std::string& name, OnLoaded onLoaded) override { onLoaded(Find(name)); }

    std::optional<std::string> Find(const std::string& name) const {
        const auto found = secrets.find(name);
        return found == secrets.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, std::string> secrets;
};
