/*
 * Gives a test a content manager wired to a server over a temporary folder. `Launch` restarts the
 * engine and builds new preferences and a new manager, while the folder and the server stay, so a
 * test can change files or faults and launch again.
 */
#pragma once

#include "engine/io/files.h"
#include "foundation/codecs/bor.h"
#include "samples/server/content_server.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"
#include "support/engine_test.h"

/// The content manager, without any screen, against a real server.
class ContentTest : public EngineTest {
protected:
    using AssetsManager = BookStore::AssetsManager;
    using Fault = SampleServer::Fault;
    using SeenRequest = SampleServer::SeenRequest;

    ContentTest() { Launch(); }

    template <class Manager = AssetsManager>
    void Launch() {
        Restart({32, 24});
        preferences = SceneObject::Create().AddComponent<BookStore::Preferences>();
        manager = SceneObject::Create().AddComponent<Manager>();
        manager->contentUrl = server.Url();
        manager->storeID = "test";
        // Comes last, when the address and the store are set.
        manager->Initialize();
    }

    // Wraps the books as the "en" language of an encoded catalogue.
    static Bytes Catalogue(const List& books) {
        return BOR::Encode(Table{{"languages", Table{{"en", Table{{"books", books}}}}}});
    }

    std::string Served(const std::string& name) const { return site.Path("stores/test/" + name); }

    void FailAll(Fault fault) {
        server.SetFaults([fault](const SeenRequest&) { return fault; });
    }

    TempFolder site;
    // Declared after `site`, whose path it needs.
    SampleServer::ContentServer server{site.Path()};
    Ref<BookStore::Preferences> preferences;
    Ref<AssetsManager> manager;
};
