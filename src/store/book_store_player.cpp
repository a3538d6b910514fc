// The hub's side of the seam with the book player: opening a book, the page reports and the way back.

#include <fmt/format.h>

#include <cmath>

#include "engine/io/localization.h"
#include "player/player.h"
#include "player/store_binding.h"
#include "store/analytics.h"
#include "store/book_store.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"
#include "store/screens/overlays/loading_screen.h"
#include "store/screens/popups/alert_popup.h"
#include "store/screens/popups/parents_gate_popup.h"
#include "store/screens/sound/background_music.h"

namespace BookStore {
namespace {

/// Whole seconds, and nothing at all for under half a second.
std::string Seconds(double seconds) {
    const auto whole = static_cast<long>(std::lround(seconds));
    return whole == 0 ? "" : std::to_string(whole);
}

}  // namespace

bool BookStore::BookOpen() const {
    return player && player->Loaded();
}

void BookStore::CheckRateStatus() {
    if (!data || loading || BookOpen()) return;
    showRatePrompt();
}

void BookStore::SwitchToPlayer(const Structure::BookPtr& book) {
    if (book) OpenInPlayer(book, assetsManager->GetBookPath(*book), true);
}

void BookStore::OpenInPlayer(const Structure::BookPtr& book, const std::string& folder, bool countRead) {
    if (loading || !player) return;
    loading = true;
    if (backgroundMusic) backgroundMusic->Stop();
    currentBook = book;
    previous_page = -1;
    player->locale = Service<Localization>().LanguageCode();
    SetSleepTimeout();
    loadingScreen->Show(Bind(this, [this, book, folder, countRead] {
        player->Load(std::to_string(book->id), folder,
                     Bind(this,
                          [this, book, countRead] {
                              if (countRead) book->SetReadsCount(book->ReadsCount() + 1);
                              if (storeCanvas) storeCanvas->SetActive(false);
                              loadingScreen->Hide();
                              loading = false;
                          }),
                     Bind(this, &BookStore::BookFailed));
    }));
}

void BookStore::BookFailed() {
    // Back on the shelf, working, with word of what happened: a loading screen left up would lock the child out.
    currentBook = nullptr;
    previous_page = -1;
    if (storeCanvas) storeCanvas->SetActive(true);
    loadingScreen->Hide();
    if (backgroundMusic) backgroundMusic->Play();
    loading = false;
    SetSleepTimeout();
    if (alertPopup) alertPopup->Show("error", "book_failed_to_open", "close");
}

void BookStore::OpenScene(const std::string& id, int page, int) {
    if (!currentBook || id != std::to_string(currentBook->id)) return;
    Analytics::ReportEvent("read_book_" + currentBook->title, "page", std::to_string(page));
    ReportPageTime();
    previous_page = page;
    page_open_Time = Time::Now();
}

void BookStore::ReportPageTime() {
    if (previous_page == -1 || !currentBook) return;
    Analytics::ReportEvent("read_book_time_" + currentBook->title, std::to_string(previous_page),
                           Seconds(Time::Now() - page_open_Time));
}

void BookStore::SwitchBackToStore() {
    if (loading) return;
    loading = true;
    ReportPageTime();
    currentBook = nullptr;
    previous_page = -1;
    loadingScreen->Show(Bind(this, &BookStore::UnloadPlayer));
}

void BookStore::UnloadPlayer() {
    player->Unload(Bind(this, [this] {
        // The player turns an unload away while it is busy, in a change of language for one, and keeps its book. The
        // shelf must not come back over a book that is still open, which no other book could then replace: the
        // unload is tried again until the player has let the book go.
        if (player->busy || player->loaded) {
            StartTask(UnloadPlayerNextFrame());
            return;
        }
        if (storeCanvas) storeCanvas->SetActive(true);
        loadingScreen->Hide();
        if (backgroundMusic) backgroundMusic->Play();
        loading = false;
        SetSleepTimeout();
        CheckRateStatus();
    }));
}

Task BookStore::UnloadPlayerNextFrame() {
    co_await NextFrame();
    UnloadPlayer();
}

void BookStore::BindPlayer() {
    BookPlayer::PlayerStoreBinding* binding = player ? player->playerStoreBinding.Get() : nullptr;
    if (!binding) return;
    binding->isRated.emplace_back(Unowned([] { return Preferences::RateUs(); }));
    binding->onRate.Add(Bind(this, &BookStore::OnRate));
    binding->onOpenScene.Add(Bind(this, &BookStore::OpenScene));
    binding->onOpenSocialPage.Add(Bind(this, &BookStore::OnOpenSocialPage));
    binding->onOpenUrl.Add(Bind(this, [this](const std::string& url) { OpenUrl(url); }));
    binding->onSwitchBackToStore.Add(Bind(this, &BookStore::SwitchBackToStore));
}

void BookStore::OnRate(const Callback<>& onComplete) {
    AskParents(Bind(this,
                    [this, onComplete] {
                        onComplete();
                        Rate();
                        CheckRateStatus();
                    }),
               onComplete);
}

void BookStore::OnOpenSocialPage(const std::string& url, const Callback<>& onComplete) {
    AskParents(Bind(this,
                    [this, url, onComplete] {
                        OpenSocialPage(url, "book");
                        onComplete();
                        CheckRateStatus();
                    }),
               onComplete);
}

}  // namespace BookStore
