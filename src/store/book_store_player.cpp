// Interim: filled in when the player lands.
#include "store/book_store.h"

namespace BookStore {

bool BookStore::BookOpen() const {
    return currentBook != nullptr;
}

void BookStore::CheckRateStatus() {
    if (!data || loading || BookOpen()) return;
    showRatePrompt();
}

void BookStore::SwitchToPlayer(const Structure::BookPtr&) {}
void BookStore::OpenInPlayer(const Structure::BookPtr&, const std::string&, bool) {}
void BookStore::BookFailed() {}
void BookStore::OpenScene(const std::string&, int, int) {}
void BookStore::ReportPageTime() {}
void BookStore::SwitchBackToStore() {}
void BookStore::BindPlayer() {}
void BookStore::OnRate(Callback<>) {}
void BookStore::OnOpenSocialPage(const std::string&, Callback<>) {}

}  // namespace BookStore
