/*
 * Keeps secrets in memory and, through libsecret, in the desktop's keyring. A stored secret goes
 * into memory first and its name into a queue, which one worker task at a time empties: the end of
 * each write starts the next. Loading answers from memory if it can and otherwise asks a worker.
 * The tasks share ownership of the object that makes the blocking calls, so it outlives the store
 * if one is still running.
 */
#include "engine/platform/desktop/keyring_secrets.h"

#include <libsecret/secret.h>

#include "engine/core/frame.h"
#include "engine/core/services.h"
#include "engine/io/workers.h"

/// The blocking calls, for workers.
class KeyringSecrets::Keyring {
public:
    explicit Keyring(std::string application) : application(std::move(application)) {}

    void Write(const std::string& name, const std::string& secret) {
        g_autoptr(GError) error = nullptr;
        const std::string label = fmt::format("{} ({})", application, name);
        const bool kept = secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                                     quitting.get(), &error, NAME, name.c_str(), nullptr);
        // A prompt to unlock the keyring that is dismissed refuses without an error.
        if (!kept) {
            Log::Warning("No keyring takes \"{}\", which is held for this run only: {}", name,
                         error ? error->message : "the keyring stayed locked");
        }
    }

    std::optional<std::string> Read(const std::string& name) {
        g_autoptr(GError) error = nullptr;
        const std::unique_ptr<char, void (*)(char*)> secret(
            secret_password_lookup_sync(&schema, quitting.get(), &error, NAME, name.c_str(), nullptr),
            secret_password_free);
        // A name that the keyring does not hold sets no error, and so gives an empty result
        // without a warning.
        if (error) Log::Warning("No keyring gives \"{}\": {}", name, error->message);
        return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
    }

    /// Quitting waits for the workers, and must not wait for a prompt that nobody answers.
    void Cancel() { g_cancellable_cancel(quitting.get()); }

private:
    static constexpr char NAME[] = "name";

    const std::string application;
    // Points into the application's name, which must therefore be declared first and stay
    // unchanged.
    const SecretSchema schema{application.c_str(), SECRET_SCHEMA_NONE, {{NAME, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    const std::unique_ptr<GCancellable, void (*)(void*)> quitting{g_cancellable_new(), g_object_unref};
};

KeyringSecrets::KeyringSecrets(std::string application) : keyring(std::make_shared<Keyring>(std::move(application))) {
    Service<FrameEvents>().onQuit.Add(Bind(this, [this] { keyring->Cancel(); }));
}

void KeyringSecrets::Store(const std::string& name, const std::string& secret) {
    stored.Store(name, secret);
    unwritten.push_back(name);
    // A longer queue means that a write is under way, and its end will get to this name.
    if (unwritten.size() == 1) WriteNext();
}

void KeyringSecrets::Load(const std::string& name, OnLoaded onLoaded) {
    // Here the callback runs before Load returns; otherwise it runs after the worker has read.
    if (const auto secret = stored.Find(name)) return onLoaded(secret);
    Workers::Run([keyring = keyring, name] { return keyring->Read(name); },
                 Bind(this, [this, name, onLoaded](const std::optional<std::string>& kept) {
                     // A secret stored while the worker was reading is newer than what it read.
                     const auto newer = stored.Find(name);
                     onLoaded(newer ? newer : kept);
                 }));
}

void KeyringSecrets::WriteNext() {
    // The task takes copies of the name and the secret, so the worker touches neither the queue
    // nor the secrets in memory. A name queued twice is written twice, each time with the secret
    // held when that write starts.
    const std::string& name = unwritten.front();
    // Every name is stored before it waits to be written, and nothing takes a stored secret away.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    Workers::Run([keyring = keyring, name, secret = *stored.Find(name)] { keyring->Write(name, secret); },
                 Bind(this, &KeyringSecrets::OnWritten));
}

void KeyringSecrets::OnWritten() {
    // The name leaves only now, so that the queue was not empty during the write and Store started
    // no second one.
    unwritten.pop_front();
    if (!unwritten.empty()) WriteNext();
}
