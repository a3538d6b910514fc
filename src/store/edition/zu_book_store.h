#pragma once

#include "store/book_store.h"

class ZuAssetsManager;
class ZuBuyBookPopup;
class ZuData;
namespace BookStore {
class ZuGiftPopup;
}

/// The hub of the shipped store scene: the collection shelf is its first screen, its splash shows a percentage, it
/// opens books that ship with the application, and it tells its listeners each time a catalogue is installed.
class ZuBookStore final : public BookStore::BookStore {
public:
    struct ZuTaskData {
        std::string id, url, title;
    };

    /// The edition's social pages.
    std::vector<ZuTaskData> zuTasks;
    Ref<::BookStore::ZuGiftPopup> zuGiftPopup;

    /// From the application's own files when `isLocal`.
    void SwitchToPlayer(const ::BookStore::Structure::BookPtr& book, bool isLocal);
    using BookStore::SwitchToPlayer;
    /// Runs `action` at once when a catalogue is installed; otherwise at every installation from then on.
    void DoWhenDataIsLoaded(Callback<> action);

    void LoadData() override;
    void OnLanguageChange() override;
    void OpenSocialPage(const std::string& url, const std::string& key) override;
    void ShowDeleteMenu() override;
    void HideDeleteMenu() override;
    void ShowZuBooks(float time) override;
    using BookStore::ShowZuBooks;

    ZuAssetsManager* zuAssetsManager() const;
    ZuBuyBookPopup* zuBuyBookPopup() const;
    std::shared_ptr<const ZuData> zuData() const;

protected:
    void OnWake() override;
    Task LoadNeededResources(::BookStore::Structure::DataPtr catalogue) override;
};
