/*
 * Builds the object trees of the plain store, the edition's store and the start-up gate. Both
 * stores go through BuildCommon, which creates the hub, hangs the managers on it, and then passes
 * it to the screen builders, which store their own parts in it. The hub is the shared state: it
 * must exist before any of those calls, and its fields are filled along the way. Children of a
 * canvas are added from back to front, so the order of the calls is also the order of the layers.
 * The start-up scene has no hub and wires its canvas and granter directly.
 */
#include "app/scenes/store/store_scenes.h"

#include "app/configuration.h"
#include "app/identity.h"
#include "app/scenes/player_scene.h"
#include "app/scenes/store/screens.h"
#include "app/scenes/store/widgets.h"
#include "engine/ui/canvas/canvas.h"
#include "player/player.h"
#include "store/account/account_manager.h"
#include "store/edition/zu_assets_manager.h"
#include "store/edition/zu_banner.h"
#include "store/edition/zu_book_store.h"
#include "store/permission_granter.h"
#include "store/preferences.h"
#include "store/reviews/reviews_manager.h"
#include "store/screens/overlays/animation_screen.h"
#include "store/screens/overlays/loading_screen.h"
#include "store/screens/shelves/books.h"
#include "store/screens/sound/background_music.h"

namespace StoreScenes {
namespace {

/// Above the book's HUDs: the parental gate, which the store and the book ask, and the loading screens over it.
constexpr int GATE_ORDER = 900, OVERLAY_ORDER = 1000;

/// The managers, each on an object of its own, which wake before the hub.
template <class Manager>
void AddManagers(SceneObject& root, BookStore::BookStore& hub) {
    const Configuration& configuration = Service<Configuration>();
    hub.preferences = root.AddChild("Preferences").AddComponent<BookStore::Preferences>();
    // The store passes its own assets manager as the template argument, and it is wired the same
    // way for both stores. The hub's field must be able to refer to either class.
    auto& content = root.AddChild("Content").AddComponent<Manager>();
    content.contentUrl = configuration.contentUrl;
    content.developerContentUrl = configuration.developerContentUrl;
    content.developerMode = configuration.developerMode;
    content.storeID = configuration.storeId;
    content.backendUrl = configuration.backendUrl;
    content.applicationId = Identity::IDENTIFIER;
    hub.assetsManager = content;
    auto& account = root.AddChild("Account").AddComponent<BookStore::AccountManager>();
    account.url = configuration.accountUrl;
    // The same store id goes to the content and to the account, so that both speak of one store.
    account.storeName = configuration.storeId;
    hub.accountManager = account;
    auto& reviews = root.AddChild("Reviews").AddComponent<BookStore::ReviewsManager>();
    reviews.url = configuration.reviewUrl;
    // The hub gets a callback instead of the manager, so it can ask for a rating without knowing
    // the class behind it.
    hub.showRatePrompt = Bind(&reviews, &BookStore::ReviewsManager::ShowNativeRateInAvailable);
    auto& music = root.AddChild("Music").AddComponent<BookStore::Misc::BackgroundMusic>();
    music.audioClip = AudioClip::Packaged("store_music");
    hub.backgroundMusic = music;
}

template <class Hub, class Manager>
Hub& BuildCommon(SceneObject& root, bool edition) {
    SceneObject& managers = root.AddChild("Managers");
    // Store is added after Managers to keep the managers first in the tree, although the hub is
    // created before them in code, because AddManagers writes into it.
    SceneObject& store = root.AddChild("Store");
    auto& hub = store.AddComponent<Hub>();
    AddManagers<Manager>(managers, hub);
    SceneObject& canvas = root.AddChild("StoreCanvas");
    canvas.AddComponent<Ui::Canvas>();
    // The canvas stays inactive while it is filled, and nothing in this function activates it; the
    // hub holds the reference for that.
    canvas.SetActive(false);
    hub.storeCanvas = canvas;
    StoreScreens::Wallpaper(canvas);
    if (!edition) {
        BookStore::UI::Books& shelf = StoreScreens::Shelf(canvas, hub);
        // The edition has no such banner and leaves this field unset, so code that uses it has to
        // allow for an empty reference.
        hub.zuBanner = StoreScreens::CollectionsBanner(shelf.Object());
    }
    // In the plain store the collections wait beside the shelf, for its banner to slide them in.
    StoreScreens::CollectionShelf(canvas, hub);
    // The menus follow the shelves, the popups follow the menus and the splash comes last, so that
    // each lies over what was added before it.
    StoreScreens::Menus(canvas, hub, edition);
    // The store's canvas is hidden while a book is open, and the book's buttons wait for the gate's answer.
    SceneObject& gateLayer = root.AddChild("GateCanvas");
    gateLayer.AddComponent<Ui::Canvas>().SetSortingOrder(GATE_ORDER);
    StoreScreens::Popups(canvas, gateLayer, hub, edition);
    hub.animationScreen = StoreScreens::Splash(canvas);
    hub.player = BuildPlayer(root);
    // The loading screens cover the switch between the store and a book, so they stand over both.
    SceneObject& overlays = root.AddChild("OverlayCanvas");
    overlays.AddComponent<Ui::Canvas>().SetSortingOrder(OVERLAY_ORDER);
    hub.processingScreen = StoreScreens::LoadingScreen(overlays, "ProcessingScreen");
    hub.loadingScreen = StoreScreens::LoadingScreen(overlays, "LoadingScreen");
    return hub;
}

}  // namespace

void BuildStore(SceneObject& root) {
    BuildCommon<BookStore::BookStore, BookStore::AssetsManager>(root, false);
}

void BuildEditionStore(SceneObject& root) {
    // The class and the flag must agree: CollectionShelf recognizes the edition by the hub's
    // class, while the menus and popups are told by the flag.
    ZuBookStore& hub = BuildCommon<ZuBookStore, ZuAssetsManager>(root, true);
    hub.zuTasks = {{.id = "web", .url = Identity::WEBSITE, .title = Identity::TITLE}};
}

void BuildStartUp(SceneObject& root) {
    SceneObject& canvas = root.AddChild("Canvas");
    canvas.AddComponent<Ui::Canvas>();
    Ui::RectOf(canvas);
    canvas.AddComponent<Ui::Image>().SetColor(Color::Hex(0xFFD9B0));
    auto& picture = Ui::AddRect(canvas, "Splash").Stretch().Object().AddComponent<Ui::RawImage>();
    // A raw image without a texture would show as a plain white rectangle, so it starts
    // transparent and lets the coloured background through.
    picture.SetColor(Colors::CLEAR);
    auto& splash = canvas.AddComponent<PermissionCanvas>();
    splash.splash = picture;
    splash.splashData.languages = {{"en", "splash/start_en"}, {"ru", "splash/start_ru"}};
    // The object takes its name from the granter's own constant, so a search by that constant
    // finds it. Do not replace it with a literal.
    SceneObject& gate = root.AddChild(std::string(PermissionGranter::PERMISSION_GRANTER));
    auto& granter = gate.AddComponent<PermissionGranter>();
    granter.permissionCanvas = splash;
    granter.privacyUrl = Service<Configuration>().privacyUrl;
}

}  // namespace StoreScenes
