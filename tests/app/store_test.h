#pragma once

#include "app/configuration.h"
#include "app/scenes/register_scenes.h"
#include "engine/scene/scenes.h"
#include "samples/server/content_server.h"
#include "store/book_store.h"
#include "store/screens/popups/parents_gate_popup.h"
#include "store_site.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "support/ui.h"

/// The real store scenes at 1024 x 768, where a unit of the interface is half a pixel, against the sample store on a
/// real server.
class StoreTest : public EngineTest {
public:
    static Ref<BookStore::BookStore> Hub() { return BookStore::BookStore::Instance(); }

protected:
    StoreTest() : EngineTest({1024, 768}) {
        StoreSite::Write(site.Path(), "test");
        Service<Configuration>().contentUrl = server.Url();
        Service<Configuration>().storeId = "test";
        RegisterScenes(Service<Scenes>());
    }

    /// Loads a scene and waits for its splash to have gone.
    void Open(const std::string& scene) {
        Service<Scenes>().Load(scene);
        Step();
        ASSERT_TRUE(RunUntil([] { return Hub() && Hub()->data && !Hub()->isLoadingScreenVisible(); }));
        Run(0.5s);
    }

    /// Opens a store scene and its settings page.
    void OpenSettings(const std::string& scene = "store") {
        Open(scene);
        ShowSettings(scene == "store" ? "Menu" : "CollectionsMenu");
    }

    /// Opens the settings page through the menu's button and the parental gate, answered key by key.
    void ShowSettings(std::string_view menu = "Menu") {
        TapAndSettle(std::string(menu) + "/Settings");
        ASSERT_TRUE(Shows("ParentsGate"));
        AnswerTheGate();
        ASSERT_TRUE(Shows("SettingsPopup"));
    }

    /// Answers the parental gate key by key, and lets it close.
    void AnswerTheGate() {
        for (const char digit : Hub()->parentsGatePopup->answer)
            TapObject("ParentsGate/Panel/Keypad/Key" + std::string(1, digit));
        Run(1.2s);
    }

    /// Whether an object of that name is active.
    static bool Shows(std::string_view path) { return FindObject(path) != nullptr; }

    /// Taps and lets whatever it opens settle.
    void TapAndSettle(std::string_view path) {
        TapObject(path);
        Run(0.6s);
    }

    TempFolder site;
    SampleServer::ContentServer server{site.Path()};
};
