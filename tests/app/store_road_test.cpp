// The tests are built with the address sanitizer, whose allocator tells how much is held.
#include <sanitizer/allocator_interface.h>

#include <filesystem>
#include <map>

#include "builder/library/first_book.h"
#include "builder/site/store_site.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "player/actions/change_locale_action.h"
#include "player/player.h"
#include "player/store_binding.h"
#include "store/analytics.h"
#include "store/content/assets_manager.h"
#include "store/edition/zu_books.h"
#include "store/preferences.h"
#include "store/screens/overlays/loading_screen.h"
#include "store_test.h"

// The road of a real book through the edition's store: from the server, through cuts, cancels and ends of the
// program, onto the shelf, and open again when the server has gone.
namespace {

using SampleServer::Fault;
using SampleServer::SeenRequest;
using testing::Contains;
using testing::Not;

// Also the length of a download chunk: the first covers bytes 0 to 1048575, the second starts at
// 1048576.
constexpr int MIB = 1 << 20;
constexpr int ID = 2;
constexpr const char* SCENE = "BookStore_XJ_ZU";

// Each test publishes a book, opens the store and downloads through Begin and Outcome; StartAgain
// puts an end of the program in between. The store id is set in the constructor, ahead of the
// first Open, and names the folder that Publish writes to.
class StoreRoadTest : public StoreTest {
protected:
    StoreRoadTest() { Service<Configuration>().storeId = "road"; }

    /// Puts a readable book on the server, made heavier by a file of noise, which no archive can shrink.
    void Publish(int noiseBytes) {
        Bytes noise(noiseBytes);
        for (uint8_t& byte : noise) byte = Random::Int(0, 256);
        // The book is first written as a plain folder, from which the archives are made. That
        // folder stays as the reference for ExpectTheSameBook.
        BookBuilder::OwlBook({.uuid = "good-night-owl",
                              .name = "Good Night, Owl",
                              .locale = "en",
                              .sky = {60, 70, 140, 255},
                              .dusk = {30, 30, 70, 255}})
            .AddFile("noise.bin", std::move(noise))
            .Write(book.Path());
        BookBuilder::StoreSite road;
        road.Add(BookBuilder::ListedBook{.id = ID, .language = "en", .title = "Good Night, Owl"});
        // One collection with one book gives the edition's shelf a single tile, which a test
        // counts on.
        road.Add(BookBuilder::ListedCollection{.id = "owl", .title = "Owl", .language = "en", .books = {ID}});
        road.Write(Store());
        road.WriteBookArchives(Store(), ID, book.Path());
    }

    std::string Store() const { return site.Path() + "/stores/road"; }

    void OpenStore() {
        Open(SCENE);
        // Without this the one-time question about signing up could stand over the shelf. It needs
        // the open store, so it follows Open.
        Hub()->preferences->prefs.Set("signup_to_save_books_offered", true);
    }

    /// Ends the program and starts it again on the same folders, against the server at `url`. A killed program
    /// leaves its folders as they were at that moment, without what it would have written on its way out.
    void StartAgain(const std::string& url, bool killed = false) {
        namespace fs = std::filesystem;
        const TempFolder disk;
        const auto copyOptions = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        // The copy has to be taken before Restart, which lets the old program write on its way
        // out.
        if (killed) fs::copy(device.home.Path(), disk.Path(), copyOptions);
        Restart({1024, 768});
        if (killed) {
            // Emptied before the copy goes back: overwriting alone would leave files that were
            // created during the exit.
            for (const fs::directory_entry& entry : fs::directory_iterator(device.home.Path())) fs::remove_all(entry);
            fs::copy(disk.Path(), device.home.Path(), copyOptions);
        }
        // Set again after Restart and before the store opens, as in the fixture's constructor.
        Service<Configuration>().contentUrl = url;
        Service<Configuration>().storeId = "road";
        RegisterScenes(Service<Scenes>());
        OpenStore();
    }

    // Looked up afresh on every call, so it stays right after a restart or a new catalogue. It can
    // be null when the catalogue does not list the book.
    static BookStore::Structure::BookPtr Book() { return Hub()->data->GetBookWithID(std::to_string(ID)); }
    static std::string Folder() { return Hub()->assetsManager->GetBookPath(*Book()); }
    // The unfinished archive lies next to the book's folder, under the same name with ".zip"
    // added.
    static int64_t PartialSize() { return Files::Size(Folder() + ".zip"); }

    // Starts the download and returns the callback that cancels it, which tests false if nothing
    // was started. The old outcome is cleared first, or Outcome would return at once with the
    // previous result.
    Callback<> Begin() {
        outcome.clear();
        return Hub()->assetsManager->DownloadBook(
            Book(), {.onProgress = Unowned([](auto&, float) {}),
                     .onSuccess = Unowned([this](auto&) { outcome = "success"; }),
                     .onFail = Unowned([this](auto&, auto error) { outcome = fmt::format("error {}", int(error)); }),
                     .onCancel = Unowned([this](auto&) { outcome = "cancelled"; })});
    }

    // Waits for one of the three final callbacks. After a timeout it reports a failure and returns
    // an empty string, which matches none of the expected outcomes.
    std::string Outcome() {
        EXPECT_TRUE(RunUntil([this] { return !outcome.empty(); }, 120s));
        return outcome;
    }

    /// The files under a folder, by their paths in it.
    static std::map<std::string, Bytes> FilesUnder(const std::string& folder) {
        namespace fs = std::filesystem;
        std::map<std::string, Bytes> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            // Keys are relative to the folder, so that the downloaded book and its source can be
            // compared although they lie in different places.
            if (entry.is_regular_file()) files[fs::relative(entry, folder)] = Files::Read(entry.path());
        }
        return files;
    }

    /// Every file of the book, byte for byte, and nothing else.
    void ExpectTheSameBook() {
        ASSERT_TRUE(Hub()->assetsManager->IsBookDownloaded(*Book()));
        // Compared as a single truth value, so a mismatch does not print the files' contents.
        // Comparing whole maps also catches files too many or missing.
        EXPECT_TRUE(FilesUnder(Folder()) == FilesUnder(book.Path()));
        EXPECT_FALSE(Files::Exists(Folder() + ".zip"));
    }

    /// The ranges asked of the archive since the last call, without the size probes.
    std::vector<std::string> ChunkRanges() {
        std::vector<std::string> ranges;
        for (const SeenRequest& seen : server.TakeRequests("/files/")) {
            if (seen.range != "bytes=0-2048") ranges.push_back(seen.range);
        }
        return ranges;
    }

    /// Lets the first chunk through and holds the second one, so that a download stays half done.
    void HoldTheSecondChunk() {
        server.SetFaults([](const SeenRequest& seen) {
            // Matching on the start offset alone covers a second chunk of any length. Ten bytes
            // arrive and then nothing, so the first chunk stays complete on disk.
            return seen.range.starts_with("bytes=1048576-") ? Fault{.cutAfter = 10, .stall = true} : Fault{};
        });
    }

    TempFolder book;
    std::string outcome;
};

TEST_F(StoreRoadTest, ADownloadCutCancelledOrKilledWithTheProgramResumesToTheSameBook) {
    Publish(3 * MIB);
    OpenStore();
    const std::string first = "bytes=0-1048575", second = "bytes=1048576-2097151";

    // The connection drops at a random byte of the second chunk; the next attempt goes on from there.
    server.SetFaults([cut = size_t(Random::Int(1, MIB)), once = true](const SeenRequest& seen) mutable {
        // The exchange is reached just for the second chunk, so its first request uses up the
        // fault and the repeated one passes.
        const bool drop = seen.range.starts_with("bytes=1048576-") && std::exchange(once, false);
        return drop ? Fault{.cutAfter = cut} : Fault{};
    });
    // Called to empty the server's log, so that the later count starts with this download.
    ChunkRanges();
    ASSERT_EQ(Begin() ? Outcome() : "not started", "success");
    ExpectTheSameBook();
    std::vector<std::string> ranges = ChunkRanges();
    EXPECT_EQ(std::ranges::count(ranges, first), 1) << "the first chunk is not fetched again";
    // The same range twice means that a cut chunk is asked for again from its own start.
    EXPECT_EQ(std::ranges::count(ranges, second), 2);

    // Cancelled half way, the download keeps its first chunk for the next one.
    Hub()->assetsManager->DeleteBook(Book());
    HoldTheSecondChunk();
    const Callback<> cancel = Begin();
    // A size of exactly one chunk shows that the first is stored and the second is not. The short
    // run after it lets the second one's ten bytes arrive, and the size must still be the same
    // after the cancel.
    ASSERT_TRUE(RunUntil([] { return PartialSize() == MIB; }, 60s));
    Run(0.2s);
    cancel();
    EXPECT_EQ(Outcome(), "cancelled");
    EXPECT_EQ(PartialSize(), MIB);
    // Lifted before the next attempt, which would otherwise stall at the second chunk again.
    server.SetFaults(nullptr);
    ChunkRanges();
    ASSERT_EQ(Begin() ? Outcome() : "not started", "success");
    ExpectTheSameBook();
    EXPECT_THAT(ChunkRanges(), Not(Contains(first)));

    // The program is killed in the middle of a chunk; the next start goes on where the file ends.
    Hub()->assetsManager->DeleteBook(Book());
    HoldTheSecondChunk();
    // The cancel callback is dropped on purpose here: the download has to be running when the
    // folders are copied.
    Begin();
    ASSERT_TRUE(RunUntil([] { return PartialSize() == MIB; }, 60s));
    Run(0.2s);
    StartAgain(server.Url(), true);
    server.SetFaults(nullptr);
    EXPECT_TRUE(Hub()->assetsManager->IsPartiallyDownloaded(*Book()));
    ChunkRanges();
    ASSERT_EQ(Begin() ? Outcome() : "not started", "success");
    ExpectTheSameBook();
    EXPECT_THAT(ChunkRanges(), Not(Contains(first)));
}

TEST_F(StoreRoadTest, ASecondStartWithTheServerGoneShowsTheShelfAndOpensTheBook) {
    Publish(MIB / 4);
    OpenStore();
    ASSERT_EQ(Begin() ? Outcome() : "not started", "success");
    // No server is expected at this port, so the catalogue, the picture and the book have to come
    // from the device's folders. This is an ordinary end of the program, not a kill.
    StartAgain("http://127.0.0.1:1");
    ASSERT_EQ(Hub()->zuBooks->zuCollections.size(), 1u);
    BookStore::UI::ZuCollection& collection = *Hub()->zuBooks->zuCollections.front();
    ASSERT_TRUE(RunUntil([&] { return collection.bannerTex != nullptr; })) << "the tile's picture comes from the cache";
    TapObject(collection.book->coverImage->Object());
    ASSERT_TRUE(RunUntil([] { return Hub()->player->Loaded() && !Hub()->loading; }, 60s));
    EXPECT_EQ(Hub()->player->path, Folder());
}

TEST_F(StoreRoadTest, EveryPageReadIsReportedAndTheTimeSpentOnItWithTheNextStep) {
    Publish(MIB / 4);
    OpenStore();
    ASSERT_EQ(Begin() ? Outcome() : "not started", "success");
    BookStore::Analytics::SetReportEnabled(true);
    const auto reported = [this](std::string_view report) {
        return std::ranges::any_of(device.Analytics(),
                                   [&](const std::string& line) { return line.find(report) != std::string::npos; });
    };
    Hub()->SwitchToPlayer(Book());
    ASSERT_TRUE(RunUntil([] { return Hub()->player->Loaded() && !Hub()->loading; }, 60s));
    EXPECT_EQ(Book()->ReadsCount(), 1);
    Hub()->player->SwitchToPage(1);
    ASSERT_TRUE(RunUntil([&] { return reported(R"("event":"read_book_Good Night, Owl","parameters":{"page":"1"})"); }));
    // The time on a page is reported when it is left, and page 1 is the first one reported here.
    EXPECT_FALSE(reported("read_book_time_")) << "no page before it";

    // The 2.4 seconds on page 1 appear as "1":"2", the page and its whole seconds, once the back
    // key leaves the book.
    Run(2.4s);
    PressBack();
    ASSERT_TRUE(RunUntil([] { return !Hub()->loading; }, 60s));
    EXPECT_TRUE(reported(R"("event":"read_book_time_Good Night, Owl","parameters":{"1":"2"})"));
    EXPECT_FALSE(Hub()->player->Loaded());
    EXPECT_TRUE(Hub()->storeCanvas->ActiveSelf());
}

TEST_F(StoreRoadTest, BackToTheShelfDuringAChangeOfLanguageLetsTheBookGoAndItOpensAgain) {
    Publish(MIB / 4);
    OpenStore();
    ASSERT_EQ(Begin() ? Outcome() : "not started", "success");
    // The reference is used across the way back to the shelf, so the player object has to outlive
    // the book it lets go.
    BookPlayer::Player& player = *Hub()->player;
    Hub()->SwitchToPlayer(Book());
    ASSERT_TRUE(RunUntil([&] { return player.Loaded() && !Hub()->loading; }, 60s));
    // Locale returns a reference to a shared setting; it is changed before the page is turned,
    // because turning the page is what starts the reload.
    BookPlayer::Actions::ChangeLocaleAction::Locale() = "ru";
    player.SwitchToPage(1);
    ASSERT_TRUE(player.busy) << "the next page reloads the book in the chosen language";
    // A few steps take the reload under way without finishing it, so the return to the shelf falls
    // in its middle.
    Step(3);
    Hub()->SwitchBackToStore();
    ASSERT_TRUE(RunUntil([] { return !Hub()->loading; }, 60s));
    EXPECT_FALSE(player.Loaded());
    EXPECT_FALSE(player.busy);
    EXPECT_TRUE(Hub()->storeCanvas->ActiveSelf());

    Hub()->SwitchToPlayer(Book());
    EXPECT_TRUE(RunUntil([&] { return player.Loaded() && !Hub()->loading; }, 60s)) << "the book opens again";
}

TEST_F(StoreRoadTest, TheBooksRateSocialAndLinkButtonsAskTheGateOverTheBookAndHearItsAnswer) {
    Publish(MIB / 4);
    OpenStore();
    ASSERT_EQ(Begin() ? Outcome() : "not started", "success");
    Hub()->SwitchToPlayer(Book());
    ASSERT_TRUE(RunUntil([] { return Hub()->player->Loaded() && !Hub()->loading; }, 60s));
    // What the book's buttons ask of the store, each followed by a right answer or by the back key.
    BookPlayer::PlayerStoreBinding& store = *Hub()->player->playerStoreBinding;
    int answers = 0;
    const Callback<> answered = Unowned([&answers] { ++answers; });
    struct Case {
        const char* what;
        std::function<void()> ask;
        bool back;
        int answers;
    };
    // The last number is how often the callback must run: once for rating after a right answer,
    // once for the social page even when the gate is put away. OpenURL takes no callback, hence 0.
    const std::vector<Case> cases = {
        {"rate", [&] { store.Rate(answered); }, false, 1},
        {"social, put away", [&] { store.OpenSocialPage("owls", answered); }, true, 1},
        {"a link", [&] { store.OpenURL("https://example.com/owl"); }, false, 0},
        {"a link, put away", [&] { store.OpenURL("https://example.com/owl"); }, true, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The callback holds this counter by reference, so each round starts it again from zero.
        answers = 0;
        each.ask();
        Run(0.6s);
        SceneObject* key = FindObject("ParentsGate/Panel/Keypad/Key1");
        ASSERT_TRUE(key && IsReachable(*key)) << "the gate shows over the book";
        if (each.back) {
            PressBack();
            Run(0.6s);
        } else {
            AnswerTheGate();
        }
        EXPECT_FALSE(Shows("ParentsGate"));
        EXPECT_EQ(answers, each.answers);
        EXPECT_TRUE(Hub()->player->Loaded() && Hub()->currentBook) << "the book is still open";
    }
    EXPECT_THAT(device.openedUrls, Contains("https://example.com/owl"));
    // Two rounds ask for this link and one of them is put away, so a count of 2 would mean that
    // the back key had opened it.
    EXPECT_EQ(std::ranges::count(device.openedUrls, "https://example.com/owl"), 1);
}

TEST_F(StoreRoadTest, MemoryDoesNotGrowWithTheArchive) {
    // What a download holds at its most, for an archive four times as large as another.
    const auto peakOf = [this](int noiseBytes) {
        Publish(noiseBytes);
        // A book left from the previous round has to go, or there would be nothing to download.
        // Calling Book needs the store open, which is why the test publishes and opens before
        // measuring.
        if (Book()) Hub()->assetsManager->DeleteBook(Book());
        Run(1s);
        // Taken after Publish has returned and a second has passed, so the noise made for the
        // archive is not part of the baseline.
        const size_t before = __sanitizer_get_current_allocated_bytes();
        size_t most = before;
        EXPECT_TRUE(Begin());
        EXPECT_TRUE(RunUntil(
            [&] {
                // Sampled whenever the wait checks its condition. Starting from the baseline keeps
                // the difference from wrapping below zero.
                most = std::max(most, __sanitizer_get_current_allocated_bytes());
                return !outcome.empty();
            },
            120s));
        EXPECT_EQ(outcome, "success");
        ExpectTheSameBook();
        return most - before;
    };
    Publish(MIB);
    OpenStore();
    // The small archive is measured first, then the large one. They differ by about 9 MiB, so
    // holding a whole archive in memory would break the limit of 1 MiB more by far.
    const size_t small = peakOf(3 * MIB), large = peakOf(12 * MIB);
    EXPECT_LT(large, small + MIB) << "a chunk at a time, never the whole archive";
}

TEST_F(StoreRoadTest, ABookOpenedAgainWhileTheLoadingScreenFadesOutLoadsUnderIt) {
    Publish(MIB / 4);
    OpenStore();
    ASSERT_EQ(Begin() ? Outcome() : "not started", "success");
    Hub()->SwitchToPlayer(Book());
    ASSERT_TRUE(RunUntil([] { return Hub()->player->Loaded() && !Hub()->loading; }, 60s));
    PressBack();
    ASSERT_TRUE(RunUntil([] { return !Hub()->loading; }, 60s));
    // This holds just after loading ends, so no time may pass between here and the second
    // SwitchToPlayer.
    ASSERT_TRUE(Shows("LoadingScreen")) << "it is still fading out";

    Hub()->SwitchToPlayer(Book());
    float lowest = 1;
    ASSERT_TRUE(RunUntil(
        [&] {
            const BookStore::Misc::LoadingScreen& screen = *Hub()->loadingScreen;
            // An inactive screen counts as 0 whatever its alpha. If the running fade were to
            // finish and switch the screen off under the new load, lowest would drop to 0 and the
            // check would fail, while a slight dip to 0.8 passes.
            lowest = std::min(lowest, screen.Object().ActiveInHierarchy() ? screen.canvasGroup->Alpha() : 0);
            return Hub()->player->Loaded() && !Hub()->loading;
        },
        60s));
    EXPECT_GT(lowest, 0.5f) << "the shelf showed while the book loaded";
}

}  // namespace
