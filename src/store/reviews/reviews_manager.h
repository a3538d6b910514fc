#pragma once

#include <optional>

#include "engine/io/request_options.h"
#include "engine/scene/component.h"
#include "foundation/values/date_time.h"
#include "foundation/values/table.h"
#include "store/scene_instance.h"

namespace BookStore {

/// Asks the parents for a star rating, at most twice per installation: once after the chosen book has been read, and
/// once at any later check. It asks no one who has rated three times within the past year. Three stars or more lead,
/// behind the parental gate, to the store's rating page; fewer open a review form that goes to the review service.
class ReviewsManager final : public Component, public SceneInstance<ReviewsManager> {
public:
    using OnHistory = Callback<const std::optional<List>&, DateTime>;
    using OnReply = Callback<const std::string&, const std::string&>;

    static constexpr std::string_view RATE_HISTORY_PATH = "/getratehistory/", CREATE_RATE_PATH = "/createrate/",
                                      PUT_REVIEW_PATH = "/putreview/";
    /// The rating at this place of the history, if recent, keeps the prompt away.
    static constexpr size_t RECENT_RATE_INDEX = 2;
    static constexpr double QUIET_DAYS = 365;

    // Set by the scene.
    /// The review service: an HTTPS address, without a path. None means offline.
    std::string url;
    /// The book whose reading opens the first prompt.
    std::string selectedBookId = "11";

    bool canShowFirstRate() const;
    void setCanShowFirstRate(bool value);
    bool canShowThirdRate() const;
    void setCanShowThirdRate(bool value);

    /// The prompt, if the device is online and one of the two prompts is still due.
    void ShowNativeRateInAvailable();
    /// Gets the ratings given from this device and the service's time; no list and the earliest time on a failure.
    void GetRateHistory(OnHistory onComplete);
    void CreateRate();
    /// Sends "name", "email" and "review" from `table`.
    void SendMessage(const Table& table);
    /// Posts `form` with the fields that every request carries, and hands over the reply's text and error.
    void MakeServerPostRequest(std::string_view path, Fields form, OnReply onComplete);

private:
    void OnWake() override { BecomeInstance(); }
    void OnHistoryArrived(const std::optional<List>& rates, DateTime currentTime);
    void AskForStars();
    void OnRate(int rate);
    void _showNativeRate();
    Task Post(std::string address, Fields form, OnReply onComplete);
};

}  // namespace BookStore
