/*
 * Brings the store scene up and keeps its shelf, menus and splash in step with the catalogue.
 * `OnWake` puts the shelf in place, shows the splash and starts the load; `LoadNeededResources`
 * installs the catalogue it is given, tells the listeners, refills the shelf and only then lets
 * the splash go. Until a catalogue is installed `data` is null, which `DoWhenDataIsLoaded` covers
 * by queueing its action.
 */
#include "store/edition/zu_book_store.h"

#include "engine/platform/platform.h"
#include "store/analytics.h"
#include "store/edition/zu_assets_manager.h"
#include "store/edition/zu_books.h"
#include "store/edition/zu_buy_book_popup.h"
#include "store/edition/zu_data.h"
#include "store/preferences.h"
#include "store/screens/overlays/animation_screen.h"
#include "store/screens/overlays/loading_screen.h"
#include "store/screens/settings/languages_popup.h"
#include "store/screens/shelves/top_menu.h"
#include "store/screens/sound/background_music.h"
#include "tween/tween.h"
#include "tween/widgets/custom_scroll_rect.h"

using namespace BookStore;

void ZuBookStore::OnWake() {
    BecomeHub();
    ShowZuBooks(0);
    InitializeManagers();
    if (animationScreen) {
        animationScreen->Object().SetActive(true);
        animationScreen->SetProgress(0);
        animationScreen->ShowProgress();
    } else if (loadingScreen) {
        loadingScreen->Show();
    }
    if (storeCanvas) storeCanvas->SetActive(true);
    if (backgroundMusic) backgroundMusic->Play();
    LoadData();
    Analytics::SetReportEnabled(analyticsReportEnabled);
    if (preferences) preferences->onLanguageChange.Add(Bind(this, [this] { OnLanguageChange(); }));
    // The listener above is for later changes; this call does the first fill. With no catalogue
    // installed yet it leaves the shelf empty.
    OnLanguageChange();
    BindPlayer();
}

void ZuBookStore::LoadData() {
    BookStore::LoadData();
}

Task ZuBookStore::LoadNeededResources(Structure::DataPtr catalogue) {
    co_await NextFrame();
    // Set before the listeners run and the shelf is refilled, since both may read it.
    data = catalogue;
    onDataLoad();
    if (zuBooks) zuBooks->UpdateBooks();
    if (languagesPopup) languagesPopup->OnLanguageChange();
    Tween::Delay(SPLASH_HOLD, Bind(this,
                                   [this] {
                                       if (!animationScreen) {
                                           if (loadingScreen) loadingScreen->Hide();
                                           return;
                                       }
                                       animationScreen->Hide();
                                       // The percentage goes only once the fade has had its time,
                                       // so that it does not vanish from a splash still in view.
                                       Tween::Delay(Misc::Overlay::FADE_TIME,
                                                    Bind(this,
                                                         [this] {
                                                             if (animationScreen) animationScreen->HideProgress();
                                                         }))
                                           .Start(this);
                                   }))
        .Start(this);
}

void ZuBookStore::OnLanguageChange() {
    if (zuBooks) zuBooks->UpdateBooks();
    if (languagesPopup) languagesPopup->OnLanguageChange();
}

void ZuBookStore::OpenSocialPage(const std::string& url, const std::string& key) {
    if (zuTasks.empty()) return;
    for (const ZuTaskData& task : zuTasks) {
        // The first match wins. With key "tap_" and task id "news" the link goes out with
        // "tap_news"; with no match "tap_not_found" is reported, while an empty list has already
        // returned without a report.
        if (Common::Mentions(task, url)) return OpenLink(task.url, key + task.id);
    }
    Analytics::ReportEvent(key + "not_found");
}

void ZuBookStore::ShowDeleteMenu() {
    deleteMode = true;
    if (deletingMenu)
        deletingMenu->Show(Bind(this, [this] {
            if (zuBooks) zuBooks->UpdateBooksLabel();
        }));
    if (zuMenu) zuMenu->Hide();
}

void ZuBookStore::HideDeleteMenu() {
    if (deletingMenu) deletingMenu->Hide();
    // Cleared before the menu is shown, so that its callback refreshes the labels in the new mode.
    deleteMode = false;
    if (zuMenu)
        zuMenu->Show(Bind(this, [this] {
            if (zuBooks) zuBooks->UpdateBooksLabel();
        }));
}

void ZuBookStore::ShowZuBooks(float time) {
    zuBooksMode = true;
    if (scroll2) {
        scroll2->Object().SetActive(true);
        scroll2->ScrollTo(0, 0, 0);
        Tween::Move(&scroll2->Object(), time).Anchored().ToX(0).Start();
    }
    if (defaultMenu) defaultMenu->Hide();
    if (zuMenu) zuMenu->Show();
}

void ZuBookStore::SwitchToPlayer(const Structure::BookPtr& book, bool isLocal) {
    if (book && zuAssetsManager()) OpenInPlayer(book, zuAssetsManager()->GetBookPath(*book, isLocal), false);
}

void ZuBookStore::DoWhenDataIsLoaded(Callback<> action) {
    if (!action) return;
    // An action run here is not kept, so it hears nothing of later catalogues.
    if (data) return action();
    onDataLoad.Add(std::move(action));
}

ZuAssetsManager* ZuBookStore::zuAssetsManager() const {
    // Null when there is no manager or one of another class, so callers must check.
    return dynamic_cast<ZuAssetsManager*>(assetsManager.Get());
}

ZuBuyBookPopup* ZuBookStore::zuBuyBookPopup() const {
    return dynamic_cast<ZuBuyBookPopup*>(buyBookPopup.Get());
}

std::shared_ptr<const ZuData> ZuBookStore::zuData() const {
    return std::dynamic_pointer_cast<const ZuData>(data);
}
