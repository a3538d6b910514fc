#include <fmt/format.h>

#include <filesystem>

#include "app/configuration.h"
#include "app/scenes/register_scenes.h"
#include "engine/io/files.h"
#include "engine/scene/scenes.h"
#include "samples/server/content_server.h"
#include "store/book_store.h"
#include "store/catalogue/data.h"
#include "store/content/assets_manager.h"
#include "store/edition/zu_book_store.h"
#include "store/edition/zu_books.h"
#include "store/edition/zu_gift_popup.h"
#include "store/preferences.h"
#include "store/screens/detail/buy_book_popup.h"
#include "store/screens/settings/settings_popup.h"
#include "support/engine_test.h"

// The sample library that ships, served as `./run` serves it, in the store at a screen of each device class and in
// each language: every picture and archive that the store asks for is on the server.
namespace {

using BookStore::Structure::BookPtr;

const std::string LIBRARY = SAMPLE_LIBRARY;
const std::string SERVER = LIBRARY + "/server";

/// A screen of a device class, with the picture suffix of its class, a language, and the store scene shown.
struct Visit {
    IntVec2 screen;
    const char* suffix;
    const char* language;
    const char* scene;
};

class SampleLibraryTest : public EngineTest, public testing::WithParamInterface<Visit> {
protected:
    SampleLibraryTest() : EngineTest(GetParam().screen) {
        device.language = GetParam().language;
        Service<Configuration>().contentUrl = server.Url();
        Service<Configuration>().storeId = "sample";
        Service<Configuration>().streamingAssets = LIBRARY + "/streaming";
        RegisterScenes(Service<Scenes>());
    }

    static Ref<BookStore::BookStore> Hub() { return BookStore::BookStore::Instance(); }

    void OpenStore() {
        Service<Scenes>().Load(GetParam().scene);
        Step();
        ASSERT_TRUE(RunUntil([] { return Hub() && Hub()->data && !Hub()->isLoadingScreenVisible(); }));
        Run(1.5s);
    }

    /// Shows a popup, lets its pictures come, and closes it again.
    void Look(BookStore::BasePopup& popup) {
        Run(1s);
        popup.Hide();
        Run(0.5s);
    }

    /// The paths that the store asked for and the server does not have.
    std::vector<std::string> Missing() {
        std::vector<std::string> missing;
        for (const SampleServer::SeenRequest& request : server.TakeRequests()) {
            asked.push_back(request.path);
            if (!Files::IsFile(SERVER + request.path)) missing.push_back(request.path);
        }
        return missing;
    }

    SampleServer::ContentServer server{SERVER};
    std::vector<std::string> asked;
};

TEST_P(SampleLibraryTest, EveryPictureAndArchiveThatTheStoreAsksForIsServed) {
    const bool edition = GetParam().scene == std::string_view("BookStore_XJ_ZU");
    OpenStore();
    ASSERT_EQ(Hub()->retinaSuffix, GetParam().suffix);
    ASSERT_EQ(BookStore::Preferences::Language(), GetParam().language);

    // The detail page of every collection that can be opened, with its screenshots, and the edition's banners.
    if (edition) {
        auto& shelf = *Hub()->zuBooks;
        ASSERT_GE(shelf.zuCollections.size(), 4u);
        for (const auto& tile : shelf.zuCollections) {
            if (!tile->collectionData->available) continue;
            Hub()->buyBookPopup->Show(tile->collectionData->books);
            Look(*Hub()->buyBookPopup);
        }
        auto& hub = dynamic_cast<ZuBookStore&>(*Hub());
        hub.zuGiftPopup->ShowBanner();
        Look(*hub.zuGiftPopup);
    }
    Hub()->settingsPopup->Show(Callback<>());
    Look(*Hub()->settingsPopup);
    EXPECT_THAT(Missing(), testing::IsEmpty());

    const auto askedFor = [&](const std::string& part) {
        return std::ranges::any_of(asked, [&](const std::string& path) { return path.find(part) != path.npos; });
    };
    const std::vector<std::string> kinds =
        edition ? std::vector<std::string>{"/covers/", "/screens/", "/zuzu-resources/comingsoon/banner",
                                           "/zuzu-resources/banner_", "/zuzu-resources/settings_banner_"}
                : std::vector<std::string>{"/covers/"};
    for (const std::string& kind : kinds) EXPECT_TRUE(askedFor(kind)) << "nothing under " << kind << " was shown";

    // Each book's archive, whether the device takes WebP pictures or not. The ordinary store downloads even the books
    // that ship with the application.
    const std::string prefix = server.Url();
    for (const bool webp : {false, true}) {
        BookStore::Preferences::SetIsWebpSupport(webp);
        for (const BookStore::Structure::Language& each : Hub()->data->languages) {
            for (const BookPtr& book : each.allBooks) {
                const std::string url = Hub()->assetsManager->GetBookDownloadUrl(*book);
                ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
                EXPECT_TRUE(Files::IsFile(SERVER + url.substr(prefix.size()))) << url;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceClassesAndLanguages, SampleLibraryTest,
                         testing::Values(Visit{{1024, 768}, "", "en", "BookStore_XJ_ZU"},
                                         Visit{{1600, 900}, "@2x", "ru", "BookStore_XJ_ZU"},
                                         Visit{{2400, 1080}, "@3x", "en", "BookStore_XJ_ZU"},
                                         Visit{{1280, 720}, "", "ru", "store"}));

}  // namespace
