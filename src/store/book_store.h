#pragma once

#include "engine/ui/canvas/canvas.h"
#include "store/catalogue/data.h"
#include "store/common.h"
#include "store/content/content_error.h"
#include "store/scene_instance.h"

class CustomScrollRect;

namespace BookPlayer {
class Player;
}

namespace BookStore {

class AccountManager;
class AccountPopup;
class AlertFeedbackPopup;
class AlertPopup;
class AlertQuestionPopup;
class AssetsManager;
class BasePopup;
class BuyBookPopup;
class DeleteBookPopup;
class GiftPopup;
class LanguagesPoup;
class ParentsGatePopup;
class Preferences;
class SettingsPopup;
class TopMenu;
class ZuBanner;
namespace Misc {
class AnimationScreen;
class BackgroundMusic;
class LoadingScreen;
}  // namespace Misc
namespace UI {
class Books;
class ZuBooks;
}  // namespace UI

/// The hub of the store scene. It holds every manager and screen of the store, keeps the installed catalogue and the
/// open book, and runs the store's life: start-up, the switch into a book and back, the back key, the delete mode and
/// the sliding between the two shelves. It builds nothing itself: the scene wires it.
class BookStore : public Component, public SceneInstance<BookStore> {
public:
    static constexpr float SPLASH_HOLD = 1.5f, SHELF_SLIDE_TIME = 0.3f, FRAME_RATE = 60;

    // Wired by the scene.
    Ref<BookPlayer::Player> player;
    Ref<AssetsManager> assetsManager;
    Ref<AccountManager> accountManager;
    Ref<Preferences> preferences;
    Ref<Misc::LoadingScreen> loadingScreen, processingScreen;
    /// Optional: without it the loading screen stands in for the splash.
    Ref<Misc::AnimationScreen> animationScreen;
    Ref<Misc::BackgroundMusic> backgroundMusic;
    Ref<UI::Books> books;
    Ref<UI::ZuBooks> zuBooks;
    Ref<SceneObject> storeCanvas;
    Ref<TopMenu> defaultMenu, deletingMenu, zuMenu;
    Ref<SettingsPopup> settingsPopup;
    /// Optional.
    Ref<LanguagesPoup> languagesPopup;
    /// The account's forms, which the settings page opens.
    Ref<AccountPopup> accountPopup;
    Ref<ParentsGatePopup> parentsGatePopup;
    Ref<BuyBookPopup> buyBookPopup;
    Ref<AlertPopup> alertPopup;
    Ref<AlertQuestionPopup> alertQuestionPopup, alertRateQuestionPopup;
    Ref<AlertFeedbackPopup> feedbackPopup;
    Ref<GiftPopup> freeBookPopup;
    Ref<DeleteBookPopup> deleteBookPopup;
    Ref<CustomScrollRect> scroll1, scroll2;
    /// Optional: the banner on the ordinary shelf that leads to the collections.
    Ref<ZuBanner> zuBanner;
    /// The rating prompt, which decides for itself whether to ask.
    Callback<> showRatePrompt;
    /// Raised each time a catalogue has been installed.
    Event<> onDataLoad;

    // Settings of the scene.
    bool analyticsReportEnabled = false;
    std::vector<RateUs> rateUs;
    bool isLowResolution = true;

    /// The image-name suffix of the device class: "@3x", "@2x" or none.
    std::string retinaSuffix;
    /// Where the content server keeps the picture `name` of `folder` for this device's class, such as
    /// "/covers/en/12@2x.jpg" for the folder "covers/en", the name "12" and the extension ".jpg".
    std::string PicturePath(std::string_view folder, std::string_view name, std::string_view extension) const;
    Structure::DataPtr data;
    Structure::BookPtr currentBook;
    int previous_page = -1;
    double page_open_Time = 0;
    bool loading = false, deleteMode = false, zuBooksMode = false;

    virtual void LoadData();
    virtual void OnLanguageChange();
    virtual void Rate();
    virtual void OpenSocialPage(const std::string& url, const std::string& key);
    /// Behind the parental gate.
    virtual void OpenUrl(const std::string& url);
    virtual void ShowDeleteMenu();
    virtual void HideDeleteMenu();
    virtual void ShowZuBooks(float time);
    void ShowZuBooks() { ShowZuBooks(SHELF_SLIDE_TIME); }
    void ShowAllBooks(float time);
    void ShowAllBooks() { ShowAllBooks(SHELF_SLIDE_TIME); }
    bool isDeletingBook() const { return deleteMode; }

    /// Opens a downloaded catalogue book in the player.
    void SwitchToPlayer(const Structure::BookPtr& book);
    void SwitchBackToStore();
    /// Asks the rating prompt, unless there is no catalogue yet or a book is open or on its way.
    void CheckRateStatus();
    bool isLoadingScreenVisible() const;
    void SetSleepTimeout();

    /// The player's page reports.
    void OpenScene(const std::string& id, int page, int totalPages);

protected:
    void OnWake() override;
    void OnEnable() override { CheckRateStatus(); }
    void OnUpdate() override;
    void OnDestroy() override;

    /// The first steps of waking, which the edition shares.
    void BecomeHub();
    void InitializeManagers();
    void HideSplashLater();
    void OpenInPlayer(const Structure::BookPtr& book, const std::string& folder, bool countRead);
    void OnCatalogue(const Structure::DataPtr& catalogue, bool fresh);
    virtual Task LoadNeededResources(Structure::DataPtr catalogue);
    void ReportPageTime();
    void OpenTrimmed(const std::string& url);
    /// Opens a social page, and reports it.
    void OpenLink(const std::string& url, const std::string& event);
    void BindPlayer();

private:
    /// The last catalogue reported, which alone may be installed once its pictures are in.
    Structure::DataPtr newestCatalogue;

    void OnPause(bool paused);
    void OnUseExternalStorageChange(bool value);
    void ShowMoveProgress(float progress);
    void StorageMoveFailed(ContentError error);
    void StorageMoveEnded();
    void BookFailed();
    void UnloadPlayer();
    Task UnloadPlayerNextFrame();
    void OnRate(const Callback<>& onComplete);
    void OnOpenSocialPage(const std::string& url, const Callback<>& onComplete);
    void AskParents(Callback<> onSuccess, Callback<> onFail);
    void ShowMenu(const Ref<TopMenu>& menu, Callback<> onShown);
    void RefreshShelfLabels();
    void RefreshCollectionLabels();
    void SlideShelf(const Ref<CustomScrollRect>& scroll, float x, float time, bool deactivateAfter);
    bool BookOpen() const;
};

}  // namespace BookStore
