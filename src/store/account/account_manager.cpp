/*
 * Keeps the account's state in the "account" preferences and sends sign-up, sign-in and password
 * requests to the server. The three requests build a query and pass it to MakeServerRequest, a
 * coroutine that hands the reply's text to the caller. Initialize has to run before SignUp, whose
 * query carries the applicationId copied there.
 */
#include "store/account/account_manager.h"

#include "engine/io/request.h"
#include "engine/io/url.h"
#include "engine/platform/secret_store.h"
#include "foundation/device/sys_utils.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"
#include "store/saving.h"

namespace BookStore {
namespace {

using Url::Escape;

constexpr std::string_view IS_AUTHORIZED = "isAuthorized", EMAIL = "userEmail";
constexpr std::string_view FIRST_NAME = "firstName", LAST_NAME = "lastName";
constexpr size_t MAX_REPLY_BYTES = 1 << 20;

}  // namespace

void AccountManager::Initialize(const AssetsManager& assetsManager) {
    applicationId = assetsManager.applicationId;
}

void AccountManager::OnWake() {
    BecomeInstance();
    // The handler ignores the event's argument, so preferences are saved on resuming as well as on
    // pausing.
    Service<FrameEvents>().onPause.Add(Bind(this, [this] { TrySave(prefs); }));
}

void AccountManager::OnDisable() {
    TrySave(prefs);
}

std::string AccountManager::GetBundleId() const {
    const RateUs* record = ForThisPlatform(bundleIds);
    // The result is the url field of the entry for this platform, or empty text when the list has
    // no such entry.
    return record ? record->url : "";
}

const std::string& AccountManager::DeviceId() {
    // Asked for once and then kept; an empty answer is not kept, so the next call asks again.
    if (deviceId.empty()) deviceId = SysUtils::GetDeviceId();
    return deviceId;
}

bool AccountManager::IsAuthorized() const {
    return prefs.Get(IS_AUTHORIZED, false);
}

void AccountManager::SetKey(const std::string& key) {
    // The key is stored before the flag is set, and IsAuthorized reads just the flag.
    Service<Platform>().Secrets().Store("key", key);
    prefs.Set(IS_AUTHORIZED, true);
    TrySave(prefs);
}

void AccountManager::SignOut() {
    prefs.DeleteKey(IS_AUTHORIZED);
    TrySave(prefs);
}

void AccountManager::SaveEmail(const std::string& email) {
    prefs.Set(EMAIL, email);
    TrySave(prefs);
}

void AccountManager::SaveUser(const std::string& firstName, const std::string& lastName) {
    prefs.Set(FIRST_NAME, firstName);
    prefs.Set(LAST_NAME, lastName);
    TrySave(prefs);
}

std::string AccountManager::GetEmail() const {
    return prefs.Get(EMAIL, "");
}

std::string AccountManager::GetUserName() const {
    // The space is added even when a name is missing: with "Ann" and no last name the result is
    // "Ann ".
    return prefs.Get(FIRST_NAME, "") + " " + prefs.Get(LAST_NAME, "");
}

void AccountManager::SignUp(const std::string& email, const std::string& firstName, const std::string& lastName,
                            bool sendNotification, const std::string& sex, const std::string& birthDate,
                            OnReply onComplete) {
    // The details are saved before the request goes out, so they stay whatever the server replies.
    SaveEmail(email);
    SaveUser(firstName, lastName);
    std::string query = fmt::format(
        "/api/bookstore/register?email={}&locale={}&first_name={}&last_name={}&sendNotification={}&sex={}"
        "&birth_date={}&bundle_id={}&bookstore_id={}&storename={}",
        Escape(email), Escape(Preferences::Language()), Escape(firstName), Escape(lastName),
        sendNotification ? "1" : "", Escape(sex), Escape(birthDate), GetBundleId(), applicationId, Escape(storeName));
    StartTask(MakeServerRequest(std::move(query), Log::Level::Info, std::move(onComplete)));
}

void AccountManager::SignIn(const std::string& email, const std::string& password, OnReply onComplete) {
    // Escaping keeps a character such as & in a password from ending its parameter and starting
    // another.
    std::string query = fmt::format("/api/bookstore/restore?bundle_id={}&locale={}&email={}&password={}", GetBundleId(),
                                    Escape(Preferences::Language()), Escape(email), Escape(password));
    StartTask(MakeServerRequest(std::move(query), Log::Level::Error, std::move(onComplete)));
}

void AccountManager::ForgotPassword(const std::string& email, OnReply onComplete) {
    std::string query = fmt::format("/api/bookstore/forgot?email={}&bundle_id={}&locale={}&storename={}", Escape(email),
                                    GetBundleId(), Escape(Preferences::Language()), Escape(storeName));
    StartTask(MakeServerRequest(std::move(query), Log::Level::Error, std::move(onComplete)));
}

// The text and the callback are taken by value because the coroutine goes on after its caller has
// returned; references could dangle across the co_await.
Task AccountManager::MakeServerRequest(std::string pathAndQuery, Log::Level errorLevel, OnReply onComplete) {
    const Request request = Request::Send({.url = url + pathAndQuery, .httpsOnly = true, .maxBytes = MAX_REPLY_BYTES});
    co_await request;
    if (request.Failed()) Log::Write(errorLevel, "Error: " + request.Error());
    // The callback runs after a failure too, so a caller has to judge success from the text it
    // gets.
    onComplete(request.Text());
}

}  // namespace BookStore
