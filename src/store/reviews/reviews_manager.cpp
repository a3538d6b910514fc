/*
 * Decides whether the parents may be asked for stars, asks them, and sends what follows to the
 * review service. A check runs from the local flags through the rating history to the star popup;
 * the answer leads to the parents' gate or to the feedback form, and uses up one flag. The flags
 * live in the preferences and count as true until cleared, so they outlast this component.
 * Requests go through `MakeServerPostRequest`, which adds the common fields and starts a `Post`
 * task; the reply comes back later through a callback.
 */
#include "store/reviews/reviews_manager.h"

#include "engine/io/request.h"
#include "foundation/codecs/json.h"
#include "foundation/values/data_error.h"
#include "store/account/account_manager.h"
#include "store/book_store.h"
#include "store/common.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"
#include "store/screens/popups/alert_feedback_popup.h"
#include "store/screens/popups/alert_popup.h"
#include "store/screens/popups/parents_gate_popup.h"

namespace BookStore {
namespace {

constexpr std::string_view FIRST_RATE = "can_show_first_rate", THIRD_RATE = "can_show_third_rate";
constexpr std::string_view READS_COUNT = "reads-count-";
// 1 << 20 is 1,048,576 bytes, the limit that `Post` gives each reply.
constexpr size_t MAX_REPLY_BYTES = 1 << 20;

std::string_view PlatformName() {
    switch (Service<Platform>().Kind()) {
        case PlatformKind::Android: return "android";
        case PlatformKind::Ios: return "iphoneplayer";
        default: return "linux";
    }
}

/// The list of ratings and the service's time, or nothing of either where the reply lacks them.
std::pair<std::optional<List>, DateTime> ReadHistory(const std::string& reply) try {
    // The try covers the whole body, so a `DataError` gives the same empty pair as a reply that is
    // not a table. List and time are judged apart: a reply may yield a list with an unknown time,
    // which comes out as `DateTime()`.
    const Value decoded = Json::Decode(reply);
    if (!decoded.Is<Table>()) return {};
    const Table& table = decoded.As<Table>();
    std::optional<List> rates;
    if (table["rates"].Is<List>()) rates = table["rates"].As<List>();
    const Value& time = table["currentTime"];
    const auto currentTime = time.Is<std::string_view>() ? DateTime::FromText(time.Text()) : std::nullopt;
    return {rates, currentTime.value_or(DateTime())};
} catch (const DataError&) {
    return {};
}

}  // namespace

bool ReviewsManager::canShowFirstRate() const {
    // Reads two stores: the flag from `prefs`, the read count from `booksPrefs`. With the default
    // book the key is "reads-count-11", and a missing count is 0, so an unread book holds the
    // prompt back without clearing the flag.
    const Ref<Preferences> preferences = Preferences::Instance();
    if (!preferences || !preferences->prefs.Get(FIRST_RATE, true)) return false;
    return preferences->booksPrefs.Get(std::string(READS_COUNT) + selectedBookId, 0) > 0;
}

void ReviewsManager::setCanShowFirstRate(bool value) {
    if (const Ref<Preferences> preferences = Preferences::Instance()) {
        preferences->prefs.Set(FIRST_RATE, value);
        preferences->Save();
    }
}

// Unlike the first prompt, this one does not depend on any book having been read.
bool ReviewsManager::canShowThirdRate() const {
    const Ref<Preferences> preferences = Preferences::Instance();
    return preferences && preferences->prefs.Get(THIRD_RATE, true);
}

void ReviewsManager::setCanShowThirdRate(bool value) {
    if (const Ref<Preferences> preferences = Preferences::Instance()) {
        preferences->prefs.Set(THIRD_RATE, value);
        preferences->Save();
    }
}

void ReviewsManager::ShowNativeRateInAvailable() {
    // Without a service there is nowhere to record a rating, so the parents are not asked.
    if (url.empty() || !Common::InternetAvailable() || !(canShowFirstRate() || canShowThirdRate())) return;
    // The answer comes through `OnHistoryArrived`, so nothing about the prompt is settled when
    // this returns.
    GetRateHistory(Bind(this, &ReviewsManager::OnHistoryArrived));
}

void ReviewsManager::OnHistoryArrived(const std::optional<List>& rates, DateTime currentTime) {
    // Index 2 needs at least three entries. A shorter history, or no list at all as after a failed
    // request, goes straight on to the question.
    if (rates && rates->size() > RECENT_RATE_INDEX) {
        const Value& entry = (*rates)[RECENT_RATE_INDEX];
        const auto rated = entry.Is<std::string_view>() ? DateTime::FromText(entry.Text()) : std::nullopt;
        // Without both times there is no telling how recent the rating is, so the parents are left in peace.
        if (!rated || currentTime == DateTime()) return;
        // Both times come from the service, so the device's clock plays no part. A rating 100 days
        // old keeps the prompt away, as does one of exactly 365 days; at 366 days the parents are
        // asked. A rating dated after `currentTime` gives a negative difference and also stays
        // quiet.
        if (currentTime.seconds - rated->seconds <= QUIET_DAYS * DateTime::SECONDS_PER_DAY) return;
    }
    AskForStars();
}

void ReviewsManager::AskForStars() {
    const Ref<BookStore> hub = BookStore::Instance();
    // A question or message that the parents have yet to answer would lie under the stars. The prompt waits for a
    // later check, as one shown and left unanswered does.
    if (!hub || !hub->alertRateQuestionPopup || !BasePopup::ShowingPopups().empty()) return;
    // No flag changes here. Only an answer, in `OnRate`, uses up a prompt.
    hub->alertRateQuestionPopup->Show("rate_alert_title", "rate_alert_question", Bind(this, &ReviewsManager::OnRate));
}

void ReviewsManager::OnRate(int rate) {
    const Ref<BookStore> hub = BookStore::Instance();
    // 3 and above go to the gate and are recorded, without the record waiting for the gate's
    // outcome. 1 and 2 open the feedback form. 0 or less does neither, but still uses up a prompt
    // below.
    if (rate > 2) {
        _showNativeRate();
        CreateRate();
    } else if (rate >= 1 && hub && hub->feedbackPopup) {
        hub->feedbackPopup->Show("rate_alert_title", "rate_alert_question2", Bind(this, &ReviewsManager::SendMessage),
                                 Unowned([] { Log::Info("feedbackPopup closed:"); }));
    }
    // The `else` makes one answer clear one flag. With the book read and both flags set, the first
    // answer clears the first flag and a later one the third. With the book still unread, the
    // third flag goes first and the first prompt stays due.
    if (canShowFirstRate()) {
        setCanShowFirstRate(false);
    } else if (canShowThirdRate()) {
        setCanShowThirdRate(false);
    }
}

void ReviewsManager::_showNativeRate() {
    const Ref<BookStore> hub = BookStore::Instance();
    if (hub && hub->parentsGatePopup) hub->parentsGatePopup->Show(Bind(hub, [hub] { hub->Rate(); }));
}

void ReviewsManager::GetRateHistory(OnHistory onComplete) {
    // The lambda holds only the caller's callback and no `this`, hence `Unowned`. `onComplete`
    // runs once on either path, with no list and `DateTime()` on an error.
    MakeServerPostRequest(
        RATE_HISTORY_PATH, {},
        Unowned([onComplete = std::move(onComplete)](const std::string& text, const std::string& error) {
            if (!error.empty()) return onComplete(std::nullopt, DateTime());
            const auto [rates, currentTime] = ReadHistory(text);
            onComplete(rates, currentTime);
        }));
}

void ReviewsManager::CreateRate() {
    // The form starts empty: the number of stars is not sent, only the fields that every request
    // carries.
    MakeServerPostRequest(CREATE_RATE_PATH, {}, Unowned([](const std::string& text, const std::string&) {
                              Log::Info("CreateRate: {}", text);
                          }));
}

void ReviewsManager::SendMessage(const Table& table) {
    Fields form;
    // A field that `table` lacks goes out as empty text, so the service gets all three names in
    // this order.
    for (const char* name : {"name", "email", "review"}) form.emplace_back(name, table.Get(name, ""));
    MakeServerPostRequest(PUT_REVIEW_PATH, std::move(form), Unowned([](const std::string& text, const std::string&) {
                              Log::Info("SendMessage: {}", text);
                          }));
}

void ReviewsManager::MakeServerPostRequest(std::string_view path, Fields form, OnReply onComplete) {
    // Here the callback runs before this method returns, unlike a reply from the network. Callers
    // must be ready for both.
    if (url.empty()) return onComplete("", "the review service is offline");
    const Ref<BookStore> hub = BookStore::Instance();
    // The common fields follow the caller's own. Where the hub, its assets manager or the account
    // is absent, the field is sent empty rather than left out.
    form.emplace_back("storeId", hub && hub->assetsManager ? hub->assetsManager->storeID : "");
    form.emplace_back("platform", PlatformName());
    const Ref<AccountManager> account = AccountManager::Instance();
    form.emplace_back("userId", account ? account->DeviceId() : "");
    // The path constants begin with a slash, so `url` must not end with one.
    StartTask(Post(url + std::string(path), std::move(form), std::move(onComplete)));
}

// The parameters are taken by value because the coroutine outlives the call: references to the
// caller's strings or callback could dangle after `co_await`.
Task ReviewsManager::Post(std::string address, Fields form, OnReply onComplete) {
    const Request request = Request::Send({.url = std::move(address),
                                           .method = HttpMethod::Post,
                                           .form = std::move(form),
                                           .httpsOnly = true,
                                           .maxBytes = MAX_REPLY_BYTES});
    co_await request;
    // A failure is logged here for all callers, and the callback still runs, with the error as its
    // second argument.
    if (request.Failed()) Log::Warning("MakeServerPostRequest: Error: {} {}", request.Error(), request.Text());
    onComplete(request.Text(), request.Error());
}

}  // namespace BookStore
