#pragma once

#include "engine/scene/component.h"
#include "foundation/prefs/prefs.h"
#include "store/common.h"
#include "store/scene_instance.h"

namespace BookStore {

class AssetsManager;

/// Talks to the account server, over HTTPS only, and keeps the account's local state. The server wants the password
/// in the address, so no address is ever logged.
class AccountManager final : public Component, public SceneInstance<AccountManager> {
public:
    /// Gets the body of the reply, which is empty when there was none.
    using OnReply = Callback<const std::string&>;

    // Set by the scene.
    std::string url, storeName;
    std::vector<RateUs> bundleIds;

    void Initialize(const AssetsManager& assetsManager);
    std::string GetBundleId() const;
    const std::string& DeviceId();

    bool IsAuthorized() const;
    /// Signs in. The key goes to the platform's protected storage, never to a file of ours.
    void SetKey(const std::string& key);
    void SignOut();

    void SaveEmail(const std::string& email);
    void SaveUser(const std::string& firstName, const std::string& lastName);
    std::string GetEmail() const;
    std::string GetUserName() const;

    void SignUp(const std::string& email, const std::string& firstName, const std::string& lastName,
                bool sendNotification, const std::string& sex, const std::string& birthDate, OnReply onComplete);
    void SignIn(const std::string& email, const std::string& password, OnReply onComplete);
    void ForgotPassword(const std::string& email, OnReply onComplete);

private:
    void OnWake() override;
    void OnDisable() override;
    Task MakeServerRequest(std::string pathAndQuery, Log::Level errorLevel, OnReply onComplete);

    Prefs::Data prefs{"account"};
    std::string applicationId, deviceId;
};

}  // namespace BookStore
