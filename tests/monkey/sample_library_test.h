#pragma once

#include <string>

#include "samples/server/content_server.h"
#include "store/book_store.h"
#include "support/engine_test.h"

/// The application as it ships: the sample library served on loopback, its shipped books in the application's own
/// folder, and one of the two stores open on it. New sample books are picked up from the catalogue.
class SampleLibraryTest : public EngineTest {
public:
    static constexpr IntVec2 WINDOW{400, 300};

    /// The folder that the build writes the sample library into.
    static std::string Library();
    static Ref<BookStore::BookStore> Hub() { return BookStore::BookStore::Instance(); }

protected:
    SampleLibraryTest();

    /// Loads a store scene, "store" or "BookStore_XJ_ZU", and waits for its splash to have gone.
    void Open(const std::string& storeScene);
    /// Ends the application and starts it again on the same folders, into the store that was open.
    void StartAgain();

    /// The store is ready for a child: no loading screen, no change under way, and input on.
    static bool Settled();
    /// The shelf, settled, with no book and no popup open.
    static bool OnShelf();

    SampleServer::ContentServer server{Library() + "/server"};
    std::string scene;

private:
    void Configure();
};
