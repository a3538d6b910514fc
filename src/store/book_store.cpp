/*
 * Runs the store scene from waking to the back key. Waking shows the ordinary shelf, sets up the
 * managers, starts loading the catalogue and binds the player. A catalogue passes from LoadData
 * through OnCatalogue to LoadNeededResources, a coroutine that waits for pictures and files,
 * refreshes the shelves and raises onDataLoad. deleteMode and zuBooksMode together choose the top
 * menu and the labels to refresh. A change of storage takes its own path, whose failure handler
 * turns the setting back.
 */
#include "store/book_store.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "player/render/draw_preparation.h"
#include "store/account/account_manager.h"
#include "store/analytics.h"
#include "store/content/assets_manager.h"
#include "store/edition/zu_banner.h"
#include "store/edition/zu_books.h"
#include "store/preferences.h"
#include "store/saving.h"
#include "store/screens/detail/buy_book_popup.h"
#include "store/screens/overlays/animation_screen.h"
#include "store/screens/overlays/loading_screen.h"
#include "store/screens/overlays/progress_bar.h"
#include "store/screens/popups/alert_popup.h"
#include "store/screens/popups/parents_gate_popup.h"
#include "store/screens/settings/languages_popup.h"
#include "store/screens/settings/settings_popup.h"
#include "store/screens/shelves/books.h"
#include "store/screens/shelves/top_menu.h"
#include "store/screens/sound/background_music.h"
#include "tween/tween.h"
#include "tween/widgets/custom_scroll_rect.h"

namespace BookStore {
namespace {

constexpr std::string_view HIGH_RESOLUTION_MARK = "@2x";

std::string SuffixOf(Common::DeviceResolution resolution) {
    switch (resolution) {
        case Common::DeviceResolution::HighRes: return "@3x";
        case Common::DeviceResolution::MediumRes: return "@2x";
        default: return "";
    }
}

}  // namespace

void BookStore::OnWake() {
    // BecomeHub comes before InitializeManagers because it sets retinaSuffix, which the splash
    // animation is then given.
    BecomeHub();
    ShowAllBooks(0);
    InitializeManagers();
    // The animation is preferred and the loading screen stands in for it; HideSplashLater makes
    // the same choice when it takes the splash away.
    if (animationScreen) {
        animationScreen->Object().SetActive(true);
    } else if (loadingScreen) {
        loadingScreen->Show();
    }
    if (storeCanvas) storeCanvas->SetActive(true);
    if (backgroundMusic) backgroundMusic->Play();
    LoadData();
    Analytics::SetReportEnabled(analyticsReportEnabled);
    if (preferences) {
        preferences->onLanguageChange.Add(Bind(this, [this] { OnLanguageChange(); }));
        preferences->onUseExternalStorageChange.Add(Bind(this, &BookStore::OnUseExternalStorageChange));
    }
    // Called by hand once, since subscribing reports changes alone: this sets the banner and the
    // shelf for the language already chosen.
    OnLanguageChange();
    BindPlayer();
}

void BookStore::BecomeHub() {
    BecomeInstance();
    Service<FrameEvents>().onPause.Add(Bind(this, &BookStore::OnPause));
    Service<FrameEvents>().onQuit.Add(Bind(this, [] { TrySave(Prefs::DefaultPrefs()); }));
    Application::SetTargetFrameRate(static_cast<int>(FRAME_RATE));
    retinaSuffix = SuffixOf(Common::GetDeviceResolution());
}

std::string BookStore::PicturePath(std::string_view folder, std::string_view name, std::string_view extension) const {
    return fmt::format("/{}/{}{}{}", folder, name, retinaSuffix, extension);
}

void BookStore::InitializeManagers() {
    if (assetsManager) assetsManager->Initialize();
    // The account manager copies the application id out of the assets manager, so that one is
    // initialized first.
    if (accountManager && assetsManager) accountManager->Initialize(*assetsManager);
    if (animationScreen) animationScreen->retinaSuffix = retinaSuffix;
    if (assetsManager) assetsManager->onDownloadsInProgressChange.Add(Bind(this, &BookStore::SetSleepTimeout));
}

void BookStore::OnDestroy() {
    if (preferences) {
        preferences->onLanguageChange.RemoveOwnedBy(this);
        preferences->onUseExternalStorageChange.RemoveOwnedBy(this);
    }
}

void BookStore::LoadData() {
    // A reload is forced while the running version differs from the recorded one. With 2.1 running
    // and 2.0 recorded, each load is forced until a fresh catalogue arrives and OnCatalogue
    // records 2.1.
    const bool forceReload = Service<Platform>().AppVersion() != Preferences::AppVersionOnPlistUpdated();
    assetsManager->LoadData(Bind(this, [this](const Structure::DataPtr& catalogue, bool fresh,
                                              const std::string&) { OnCatalogue(catalogue, fresh); }),
                            forceReload);
}

void BookStore::OnCatalogue(const Structure::DataPtr& catalogue, bool fresh) {
    if (!catalogue) {
        // Without a catalogue there is nothing to install; answering the alert starts the load
        // again.
        if (alertPopup) alertPopup->Show("warning", "first_launch_internet", "ok", Bind(this, [this] { LoadData(); }));
        return;
    }
    // Set before the coroutine starts, which compares its own catalogue with this one after
    // waiting. If A and then B are reported and A's pictures come in last, A is dropped.
    newestCatalogue = catalogue;
    StartTask(LoadNeededResources(catalogue));
    if (fresh && preferences) preferences->SetAppVersionOnPlistUpdated(Service<Platform>().AppVersion());
}

Task BookStore::LoadNeededResources(Structure::DataPtr catalogue) {
    // The counter is shared with the callbacks, so it lives as long as the last of them, whatever
    // becomes of the coroutine.
    auto pending = std::make_shared<int>(0);
    for (const std::string& name : catalogue->imageResources) {
        const bool high = name.find(HIGH_RESOLUTION_MARK) != std::string::npos;
        if (high == isLowResolution) continue;
        // Counted before the request, so a callback that runs at once can't take the counter below
        // zero.
        ++*pending;
        assetsManager->LoadResources("/" + name, Unowned([pending] { --*pending; }));
    }
    assetsManager->MigrateBooks(*catalogue);
    co_await Until([pending] { return *pending <= 0; });
    // A copy reported later may have got its pictures first, and an older one must not set it back.
    if (catalogue != newestCatalogue) co_return;
    data = catalogue;
    auto moved = std::make_shared<bool>(false);
    const auto finished = Unowned([moved] { *moved = true; });
    // Success and failure both end the wait, and so does an empty result, for which no callback is
    // counted on; otherwise the coroutine could wait for ever.
    if (!assetsManager->MoveDataToDataPath({.onSuccess = finished, .onFail = finished})) *moved = true;
    co_await Until([moved] { return *moved; });
    if (books) books->UpdateBooks();
    if (zuBooks) {
        zuBooks->UpdateBooks();
        if (zuBanner) zuBanner->UpdateImages();
    }
    if (languagesPopup) languagesPopup->OnLanguageChange();
    onDataLoad();
    CheckRateStatus();
    HideSplashLater();
}

void BookStore::HideSplashLater() {
    Tween::Delay(SPLASH_HOLD, Bind(this,
                                   [this] {
                                       // The splash stands over the shelf for one frame more.
                                       BookPlayer::PreparePrograms(Object());
                                       if (animationScreen) return animationScreen->Hide();
                                       if (loadingScreen) loadingScreen->Hide();
                                   }))
        .Start(this);
}

void BookStore::OnLanguageChange() {
    // The chooser's name of the language shows on the settings page too, so it follows while the chooser is closed.
    if (languagesPopup) languagesPopup->OnLanguageChange();
    // While the collections show, the ordinary shelf and its banner are left as they are.
    if (zuBooksMode) return;
    if (zuBanner) {
        // The collections are for Russian readers only.
        if (Preferences::Language() == "ru") {
            zuBanner->Show();
        } else {
            zuBanner->Hide();
        }
    }
    if (books) books->UpdateBooks();
}

void BookStore::OnUpdate() {
    // The key is ignored while a book is on its way, so the switch isn't broken off halfway.
    if (loading || !Service<Input>().Back().released) return;
    const auto& showing = BasePopup::ShowingPopups();
    // Over an open book only the parental gate that its buttons ask for shows, and it answers the key first.
    const bool shown = !showing.empty() && showing.back()->Object().ActiveInHierarchy();
    if (currentBook && !shown) return SwitchBackToStore();
    // One press closes one popup, the last in the list; the application quits when neither a book
    // nor a popup is left.
    if (!showing.empty()) return showing.back()->Hide();
    Application::Quit();
}

void BookStore::Rate() {
    Preferences::SetRateUs(true);
    if (const RateUs* page = ForThisPlatform(rateUs)) OpenTrimmed(page->url);
}

void BookStore::OpenSocialPage(const std::string& url, const std::string& key) {
    if (data) {
        for (const Structure::Language& language : data->languages) {
            for (const Structure::Task& task : language.tasks) {
                // The first task that mentions the address wins, and its own url is opened rather
                // than the one passed in. With the key "page_" and the task id "7" the event is
                // "page_7"; without a match nothing opens and "page_not_found" is reported.
                if (Common::Mentions(task, url)) return OpenLink(task.url, key + task.id);
            }
        }
    }
    Analytics::ReportEvent(key + "not_found");
}

void BookStore::OpenUrl(const std::string& url) {
    if (!parentsGatePopup) return;
    parentsGatePopup->Show(Bind(this, [this, url] { OpenTrimmed(url); }));
}

void BookStore::OpenLink(const std::string& url, const std::string& event) {
    OpenTrimmed(url);
    Analytics::ReportEvent(event);
}

void BookStore::OpenTrimmed(const std::string& url) {
    const std::string trimmed = Common::Trimmed(url);
    if (!trimmed.empty()) Service<Platform>().OpenUrl(trimmed);
}

void BookStore::AskParents(Callback<> onSuccess, Callback<> onFail) {
    // With no gate to ask, the answer is a refusal, so the caller still hears back.
    if (!parentsGatePopup) return onFail();
    parentsGatePopup->Show(std::move(onSuccess), std::move(onFail));
}

void BookStore::ShowDeleteMenu() {
    deleteMode = true;
    ShowMenu(deletingMenu, Bind(this, [this] {
                 RefreshShelfLabels();
                 RefreshCollectionLabels();
             }));
    for (const Ref<TopMenu>& menu : {defaultMenu, zuMenu}) {
        if (menu) menu->Hide();
    }
}

void BookStore::HideDeleteMenu() {
    if (deletingMenu) deletingMenu->Hide();
    // Cleared before the menu is chosen; zuBooksMode then tells which shelf's menu comes back.
    deleteMode = false;
    if (zuBooksMode) return ShowMenu(zuMenu, Bind(this, &BookStore::RefreshCollectionLabels));
    ShowMenu(defaultMenu, Bind(this, &BookStore::RefreshShelfLabels));
}

void BookStore::ShowMenu(const Ref<TopMenu>& menu, Callback<> onShown) {
    // Without a menu the callback is dropped too, and the labels are not refreshed.
    if (menu) menu->Show(std::move(onShown));
}

void BookStore::RefreshShelfLabels() {
    if (books) books->UpdateBooksLabel();
}

void BookStore::RefreshCollectionLabels() {
    if (zuBooks) zuBooks->UpdateBooksLabel();
}

void BookStore::ShowAllBooks(float time) {
    // Without the collections' menu neither shelf is moved, and just the top menu is shown.
    if (zuMenu) {
        zuMenu->Hide();
        zuBooksMode = false;
        if (scroll1) scroll1->Object().SetActive(true);
        if (scroll1) scroll1->ScrollTo(0, 0, 0);
        SlideShelf(scroll1, 0, time, false);
        // The two shelves move as one strip. With a shelf 1024 wide, the ordinary one comes to 0
        // and the collections go to 1024; ShowZuBooks moves them to -1024 and 0.
        SlideShelf(scroll2, scroll1 ? scroll1->GetRect().width : 0, time, true);
    }
    if (deleteMode) return ShowMenu(deletingMenu, Bind(this, &BookStore::RefreshShelfLabels));
    ShowMenu(defaultMenu, Bind(this, &BookStore::RefreshShelfLabels));
}

void BookStore::ShowZuBooks(float time) {
    zuBooksMode = true;
    if (defaultMenu) defaultMenu->Hide();
    ShowMenu(deleteMode ? deletingMenu : zuMenu, Bind(this, &BookStore::RefreshCollectionLabels));
    if (scroll2) {
        // Put away, it waits beyond the shelf's right edge: the first time the store put it there the shelf had not
        // been measured yet.
        if (!scroll2->Object().ActiveSelf() && scroll1) {
            Ui::RectTransform& waiting = Ui::RectOf(scroll2->Object());
            waiting.SetAnchoredPosition({scroll1->GetRect().width, waiting.AnchoredPosition().y});
        }
        scroll2->Object().SetActive(true);
        scroll2->ScrollTo(0, 0, 0);
    }
    SlideShelf(scroll2, 0, time, false);
    SlideShelf(scroll1, scroll1 ? -scroll1->GetRect().width : 0, time, true);
}

void BookStore::SlideShelf(const Ref<CustomScrollRect>& scroll, float x, float time, bool deactivateAfter) {
    if (!scroll) return;
    const Ref<SceneObject> shelf = scroll->Object();
    Tween::Move(shelf, time)
        .Anchored()
        .ToX(x)
        .OnComplete(Unowned([shelf, deactivateAfter] {
            // The shelf may be gone by the time the slide ends, so the reference is tested again.
            // A shelf that slid out is switched off here and not earlier, or it would vanish at
            // the start of the slide.
            if (shelf && deactivateAfter) shelf->SetActive(false);
        }))
        .Start();
}

void BookStore::OnUseExternalStorageChange(bool) {
    if (buyBookPopup) buyBookPopup->CancelAll();
    // The path is reset before the move starts, because the move goes to the data path now in
    // force.
    assetsManager->ResetDataPath();
    if (settingsPopup) {
        if (settingsPopup->sdFrameNormal) settingsPopup->sdFrameNormal->SetActive(false);
        if (settingsPopup->sdFrameProgress) settingsPopup->sdFrameProgress->SetActive(true);
        settingsPopup->BlockWindow(true);
    }
    Callback<> cancel = assetsManager->MoveDataToDataPath(
        {.onSuccess = Bind(this, &BookStore::StorageMoveEnded),
         .onFail = Bind(this, &BookStore::StorageMoveFailed),
         .onProgress = Bind(this, &BookStore::ShowMoveProgress),
         .onCancel = Bind(this, [this] { StorageMoveFailed(ContentError::DISK_WRITE_ERROR); })});
    if (settingsPopup && cancel) settingsPopup->onCancelMoveToSD.Add(std::move(cancel));
}

void BookStore::ShowMoveProgress(float progress) {
    // A move shows exactly how far it has come, to the nearest per cent, and not the bar's floor.
    Misc::ProgressBar* bar = settingsPopup ? settingsPopup->sdProgressBar.Get() : nullptr;
    if (!bar) return;
    if (bar->progressSlider) bar->progressSlider->SetValue(progress);
    // Rounded to the nearest whole number, with halves going up: 0.125 shows as 13%.
    if (bar->progressText) bar->progressText->SetText(fmt::format("{}%", std::lround(progress * 100)));
}

void BookStore::StorageMoveEnded() {
    if (!settingsPopup) return;
    if (settingsPopup->sdProgressBar) settingsPopup->sdProgressBar->RezetProgress();
    if (settingsPopup->sdFrameNormal) settingsPopup->sdFrameNormal->SetActive(true);
    if (settingsPopup->sdFrameProgress) settingsPopup->sdFrameProgress->SetActive(false);
    settingsPopup->BlockWindow(false);
    if (settingsPopup->sdCancelButton) settingsPopup->sdCancelButton->SetInteractable(true);
    // The cancel callback belongs to the move that has ended, so it is dropped before another move
    // adds its own.
    settingsPopup->onCancelMoveToSD.Clear();
}

void BookStore::StorageMoveFailed(ContentError error) {
    if (error == ContentError::NOT_ENOUGH_DISK_SPACE && alertPopup) {
        alertPopup->Show("error", "not_enough_disk_space", "close");
    }
    // The switch goes back without telling this handler, which would start another move.
    preferences->onUseExternalStorageChange.RemoveOwnedBy(this);
    // Flipping the value undoes the user's change: if external storage was just switched on, it
    // goes off again. The data path is then reset to match.
    preferences->SetUseExternalStorage(!Preferences::UseExternalStorage());
    preferences->onUseExternalStorageChange.Add(Bind(this, &BookStore::OnUseExternalStorageChange));
    assetsManager->ResetDataPath();
    StorageMoveEnded();
}

void BookStore::OnPause(bool paused) {
    if (paused) TrySave(Prefs::DefaultPrefs());
    // Minimised, the device may sleep as its settings say; back on the screen, it stays awake.
    Service<Platform>().SetKeepAwake(!paused);
}

bool BookStore::isLoadingScreenVisible() const {
    const auto active = [](const auto& screen) { return screen && screen->Object().ActiveInHierarchy(); };
    return active(animationScreen) || active(loadingScreen) || active(processingScreen);
}

void BookStore::SetSleepTimeout() {
    const bool busy =
        currentBook || isLoadingScreenVisible() || (assetsManager && assetsManager->DownloadsInProgress());
    Service<Platform>().SetKeepAwake(busy);
}

}  // namespace BookStore
