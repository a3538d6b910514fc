#include "toddler.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "engine/application.h"
#include "engine/ui/events/event_system.h"
#include "player/player.h"
#include "sample_library_test.h"
#include "store/screens/popups/base_popup.h"

// A toddler at the application: random input, seeded, through a store and every sample book it leads to. Besides
// crashes, the toddler finds dead ends: when the child stops, the store must be ready again within ten seconds, and
// the back key must lead to the shelf. TODDLER_SEED and TODDLER_FRAMES make a longer run of another child.
namespace {

constexpr EngineTest::Duration CALM_DOWN = 10s;
/// More presses of the back key than the deepest way from the shelf takes: a book, a popup in it, and one on top.
constexpr int BACK_PRESSES = 5;
/// The toddler stops now and then for a check, after this many frames or so.
constexpr int64_t EPISODE = 1500;

int64_t Setting(const char* name, int64_t fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtoll(value, nullptr, 10) : fallback;
}

class ToddlerTest : public SampleLibraryTest, public testing::WithParamInterface<const char*> {
protected:
    // Every other pair of seeds is a child whose device speaks Russian, so that the store shows the other books.
    ToddlerTest() : seed(static_cast<uint32_t>(Setting("TODDLER_SEED", 1))) {
        device.language = seed / 2 % 2 ? "ru" : "en";
        Open(GetParam());
    }

    void Frame(float seconds) {
        StepBy(Duration(seconds));
        if (Hub() && Hub()->currentBook) {
            opened.insert(Hub()->currentBook->id);
            ++framesInBooks;
        }
        if (!Application::QuitRequested()) return;
        // The back key on the shelf ends the program; the child starts it again.
        ++starts;
        StartAgain();
    }

    /// Once the child stops: ready within ten seconds, and back on the shelf by the back key alone.
    void ExpectNoDeadEnd() {
        ASSERT_TRUE(RunUntil(Settled, CALM_DOWN)) << "ten seconds after the last touch: " << State();
        for (int presses = 0; presses < BACK_PRESSES && !OnShelf(); ++presses) {
            PressBack();
            ASSERT_FALSE(Application::QuitRequested()) << "the back key quit from off the shelf";
            ASSERT_TRUE(RunUntil(Settled, CALM_DOWN)) << "after the back key: " << State();
        }
        ASSERT_TRUE(OnShelf()) << BACK_PRESSES << " presses of the back key did not lead to the shelf: " << State();
    }

    static std::string State() {
        const Ref<BookStore::BookStore> hub = Hub();
        if (!hub) return "no store";
        std::vector<std::string> popups;
        for (const auto& popup : BookStore::BasePopup::ShowingPopups()) {
            if (popup) popups.push_back(popup->Object().Name());
        }
        const BookPlayer::Player* player = BookPlayer::Player::Instance();
        return fmt::format(
            "store loading {}, loading screen {}, player loading {}, busy {}, holding {}, input {}, book {}, popups "
            "[{}]",
            hub->loading, hub->isLoadingScreenVisible(), player && player->loading, player && player->busy,
            player && player->loaded ? player->projectId : "nothing", Service<Ui::EventSystem>().Enabled(),
            hub->currentBook ? hub->currentBook->id : 0, fmt::join(popups, ", "));
    }

    const uint32_t seed;
    /// The warnings of the run, each once with its count, its numbers left out: what the child ran into.
    void PrintWarnings() {
        std::map<std::string, int> warnings;
        for (LogCapture::Line& line : log.Lines()) {
            if (line.level != Log::Level::Warning) continue;
            std::erase_if(line.text, [](unsigned char c) { return std::isdigit(c); });
            ++warnings[line.text];
        }
        for (const auto& [text, count] : warnings) std::cout << fmt::format("{:6} x {}\n", count, text);
    }

    std::set<int> opened;
    int starts = 0;
    int64_t framesInBooks = 0;
};

TEST_P(ToddlerTest, PlaysWithoutCrashOrDeadEnd) {
    const int64_t frames = Setting("TODDLER_FRAMES", 600);
    Toddler toddler(seed, [this](float seconds) { Frame(seconds); }, [this]() -> Application& { return *application; });
    int checks = 0;
    while (toddler.Frames() < frames && !HasFailure()) {
        toddler.Play(std::min(EPISODE, frames - toddler.Frames()));
        SCOPED_TRACE(fmt::format("seed {}, after {} frames", seed, toddler.Frames()));
        ExpectNoDeadEnd();
        if (HasFailure()) break;
        ++checks;
        std::cout << fmt::format("{} frames: no dead end\n", toddler.Frames()) << std::flush;
    }
    PrintWarnings();
    // The long runs add these lines up.
    std::cout << fmt::format(
        "toddler {} seed {}: {} frames, {} gestures, {} checks, {} starts, {} frames in books, books opened [{}]\n",
        GetParam(), seed, toddler.Frames(), toddler.Gestures(), checks, starts, framesInBooks, fmt::join(opened, " "));
}

INSTANTIATE_TEST_SUITE_P(BothStores, ToddlerTest, testing::Values("store", "BookStore_XJ_ZU"),
                         [](const auto& info) { return info.index == 0 ? "Store" : "EditionStore"; });

}  // namespace
