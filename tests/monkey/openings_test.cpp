#include <fmt/format.h>
#include <sanitizer/allocator_interface.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "player/player.h"
#include "sample_library_test.h"
#include "store/content/assets_manager.h"
#include "store/edition/zu_book_store.h"
#include "store/edition/zu_data.h"
#include "tween/tween.h"

// Every sample book, opened from the shelf and closed again over and over, leaves no trace: after the last time the
// application holds as many objects, textures, sound sources, tweens, threads and open files as after the fifth, and
// as much memory to within 5 %. OPENINGS sets how many times; the long run opens each book a hundred times.
//
// The address sanitizer's quarantine keeps freed memory resident for a while, up to a quarter of a gigabyte, so the
// resident size tells of leaks only when the quarantine is off, as the long run has it; only then is it checked. The
// heap in use is shown beside it: it swings by tens of megabytes with what is being decoded at the moment.
namespace {

using BookStore::Structure::BookPtr;

/// The openings that first make what the application keeps for good: caches, pools, worker threads.
constexpr int WARM_UP = 5;
constexpr double MEMORY_GROWTH = 1.05;
constexpr EngineTest::Duration REST = 2s;
/// Coarse frames, as nothing here depends on the pace, and a book's fades take fewer of them.
constexpr EngineTest::Duration FRAME_TIME = 0.1s;

int64_t Entries(const char* folder) {
    const std::filesystem::directory_iterator entries(folder);
    return std::distance(std::filesystem::begin(entries), std::filesystem::end(entries));
}

int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// What the application holds at one moment.
struct Footprint {
    int objects = SceneObject::LiveCount(), textures = Texture::LiveCount(), sounds = AudioSource::LiveCount();
    int tweens = Tween::Count();
    int64_t threads = Entries("/proc/self/task"), files = Entries("/proc/self/fd");
    int64_t resident = ResidentBytes();
    int64_t heap = static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());

    bool SameCounts(const Footprint& other) const {
        return std::tie(objects, textures, sounds, tweens, threads, files) ==
               std::tie(other.objects, other.textures, other.sounds, other.tweens, other.threads, other.files);
    }
};

void PrintTo(const Footprint& footprint, std::ostream* out) {
    *out << fmt::format(
        "{} objects, {} textures, {} sound sources, {} tweens, {} threads, {} open files, {} MiB resident, {} MiB of "
        "heap",
        footprint.objects, footprint.textures, footprint.sounds, footprint.tweens, footprint.threads, footprint.files,
        footprint.resident >> 20, footprint.heap >> 20);
}

class OpeningsTest : public SampleLibraryTest {
protected:
    // The edition's store, which opens the books that ship as well as those it downloads.
    OpeningsTest() { Open("BookStore_XJ_ZU"); }

    static ZuBookStore& Edition() { return dynamic_cast<ZuBookStore&>(*Hub()); }

    [[nodiscard]] bool Coarsely(const std::function<bool()>& condition, Duration limit = 30s) {
        for (Duration waited{}; waited < limit && !condition(); waited += FRAME_TIME) StepBy(FRAME_TIME);
        return condition();
    }

    void EnsureDownloaded(const BookPtr& book) {
        if (ZuBookData::IsLocal(*book) || Hub()->assetsManager->IsBookDownloaded(*book)) return;
        outcome.clear();
        Hub()->assetsManager->DownloadBook(
            book, {.onProgress = Unowned([](auto&, float) {}),
                   .onSuccess = Unowned([this](auto&) { outcome = "success"; }),
                   .onFail = Unowned([this](auto&, auto error) { outcome = fmt::format("error {}", int(error)); }),
                   .onCancel = Unowned([this](auto&) { outcome = "cancelled"; })});
        ASSERT_TRUE(Coarsely([this] { return !outcome.empty(); }, 120s));
        ASSERT_EQ(outcome, "success");
    }

    /// Opens the book from the shelf, lets its first page play a little, and goes back to the shelf.
    void OpenAndClose(const BookPtr& book) {
        Edition().SwitchToPlayer(book, ZuBookData::IsLocal(*book));
        ASSERT_TRUE(Coarsely([&] { return Hub()->currentBook == book && Settled(); })) << "the book did not open";
        ASSERT_TRUE(BookPlayer::Player::Instance()->Loaded());
        Run(1s);
        Hub()->SwitchBackToStore();
        ASSERT_TRUE(Coarsely(OnShelf)) << "the book did not close";
    }

    /// How the last download ended.
    std::string outcome;
};

TEST_F(OpeningsTest, EveryBookOpensAndClosesOverAndOverLeavingNoTrace) {
    const char* setting = std::getenv("OPENINGS");
    const int openings = setting ? std::atoi(setting) : WARM_UP + 2;
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const bool residentCounts =
        sanitizer && std::string_view(sanitizer).find("quarantine_size_mb=0") != std::string_view::npos;
    // Whichever book comes first, resident memory grows over the process's first few dozen openings, as the
    // allocator's regions and the graphics driver reach their working size. So that the first book's figures tell of
    // that book alone, the long run opens every book a few times before it counts.
    for (const auto& language : Hub()->data->languages) {
        for (const BookPtr& book : language.allBooks) {
            ASSERT_NO_FATAL_FAILURE(EnsureDownloaded(book));
            for (int opening = 1; residentCounts && opening <= WARM_UP; ++opening) {
                ASSERT_NO_FATAL_FAILURE(OpenAndClose(book)) << "warming up, book " << book->id;
            }
        }
    }
    for (const auto& language : Hub()->data->languages) {
        for (const BookPtr& book : language.allBooks) {
            SCOPED_TRACE(fmt::format("book {}", book->id));
            Footprint warm;
            for (int opening = 1; opening <= openings; ++opening) {
                ASSERT_NO_FATAL_FAILURE(OpenAndClose(book)) << "opening " << opening;
                if (opening != WARM_UP) continue;
                // The shelf takes up its pictures again after a book, from workers that may lag on a busy machine.
                Run(REST);
                warm = Footprint();
            }
            // Measured after the same rest as the fifth: straight after a book, the shelf's pictures are still being
            // decoded, and the graphics driver lets go of what it held for the book some frames later.
            Run(REST);
            // The loading screen's fade may still hold a tween or two, and the shelf's banners animate in periods of
            // up to 15 s, each leg a tween of its own: somewhere within a period the counts meet again.
            const bool same = Coarsely([&] { return Footprint().SameCounts(warm); }, 20s);
            const Footprint last;
            EXPECT_TRUE(same) << "after the fifth: " << testing::PrintToString(warm) << "\n"
                              << "after the last: " << testing::PrintToString(last);
            if (residentCounts) EXPECT_LE(last.resident, warm.resident * MEMORY_GROWTH) << testing::PrintToString(last);
            std::cout << fmt::format("book {}: {} openings; after the fifth {}; after the last {}\n", book->id,
                                     openings, testing::PrintToString(warm), testing::PrintToString(last));
        }
    }
}

}  // namespace
