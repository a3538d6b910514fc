// download: a book of 100 MiB from a server on loopback that sends 100 Mbit/s, from asking for it to its folder
// unpacked, against curl fetching the same archive from the same server and unzip unpacking it. Its resident memory
// may grow by less than 16 MiB meanwhile.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "bench_app.h"
#include "books.h"
#include "builder/book.h"
#include "builder/site/store_site.h"
#include "measure.h"
#include "row.h"
#include "samples/server/content_server.h"
#include "store/book_store.h"
#include "store/catalogue/data.h"
#include "store/content/assets_manager.h"

namespace {

// Together the pieces hold 25 * 4 MiB = 100 MiB.
constexpr int BOOK_ID = 2000, PIECES = 25;
constexpr size_t PIECE_BYTES = 4 << 20;
// 100 Mbit/s is 12.5 million bytes a second, so the 104,857,600 bytes of pictures take at least
// 8.4 seconds to send.
constexpr double BYTES_PER_SECOND = 100e6 / 8, ALLOWED = 1.25, ALLOWED_GROWTH_MIB = 16;
constexpr int MOST_FRAMES = 60 * 120;

const BookBuilder::ListedBook LISTED{.id = BOOK_ID, .language = "en", .title = "Big Book"};

/// A store that sells one book of 100 MiB of pictures that do not compress, written once for all runs.
std::string Site() {
    // `folder` is a temporary name that Cached renames afterwards, so paths are built from it here
    // and from the result in Shop.
    return BenchBooks::Cached("download-site", [](const std::string& folder) {
        BookBuilder::Book book("big-book");
        book.Add(BookBuilder::Scene("Page", "scene2d", 10));
        // The fixed seed repeats the same noise, and random bytes leave zip nothing to shrink, so
        // the archive stays near 100 MiB.
        std::mt19937 noise(1);
        for (int i = 0; i < PIECES; ++i) {
            Bytes piece(PIECE_BYTES);
            std::generate(piece.begin(), piece.end(), [&] { return static_cast<uint8_t>(noise()); });
            book.AddFile(fmt::format("piece-{}.bor", i), std::move(piece));
        }
        const std::string unpacked = folder + "/unpacked", store = folder + "/site/stores/bench";
        book.Write(unpacked);
        BookBuilder::StoreSite site;
        site.Add(LISTED);
        site.Write(store);
        site.WriteBookArchives(store, BOOK_ID, unpacked);
    });
}

/// The store on its shelf, its server sending archives at 100 Mbit/s.
struct Shop {
    Shop() : store(Site() + "/site", "bench") {
        store.Load("store");
        store.RunUntil(BenchStore::Usable, "the shelf did not come");
        // Usable has seen the hub and its data, so both can be used from here on.
        hub = BookStore::BookStore::Instance().Get();
        book = hub->data->GetBookWithID(std::to_string(BOOK_ID));
        Check(book != nullptr, "the catalogue lacks the book");
        // Set after the shelf has come, so the limit does not slow the start; paths without
        // /files/ in them get 0.
        store.server->SetFaults([](const SampleServer::SeenRequest& seen) {
            return SampleServer::Fault{.bytesPerSecond =
                                           seen.path.find("/files/") != std::string::npos ? BYTES_PER_SECOND : 0};
        });
    }

    // Declared first, so it goes last: the hub and the book come out of this application.
    BenchStore store;
    BookStore::BookStore* hub = nullptr;
    BookStore::Structure::BookPtr book;
};

struct Downloaded {
    double seconds, growthMiB;
};

Downloaded Download() {
    Shop shop;
    bool done = false, failed = false;
    Tracked listener;
    // Measured with the shop already open, so the store's own start-up counts in neither figure.
    const double baseline = Measure::ResidentMiB(), start = Measure::Now();
    double most = baseline;
    // All three outcomes set `done`, so a failure or a cancel ends the loop too and is told apart
    // by `failed`.
    shop.hub->assetsManager->DownloadBook(shop.book,
                                          {.onSuccess = Bind(&listener, [&](const auto&) { done = true; }),
                                           .onFail = Bind(&listener, [&](const auto&, auto) { done = failed = true; }),
                                           .onCancel = Bind(&listener, [&](const auto&) { done = failed = true; })});
    // The callbacks end the loop.
    for (int frame = 0;; ++frame) {
        if (done) break;
        Check(frame < MOST_FRAMES, "the download did not end");
        shop.store.Frame();
        most = std::max(most, Measure::ResidentMiB());
        // Frames are due at fixed times from the start, so a late frame is made up for and the
        // application's clock keeps pace with the server's real one. Past due, the sleep is
        // negative and returns at once.
        const double due = start + (frame + 1) * BenchApp::FRAME;
        std::this_thread::sleep_for(std::chrono::duration<double>(due - Measure::Now()));
    }
    const double seconds = Measure::Now() - start;
    Check(!failed && shop.hub->assetsManager->IsBookDownloaded(*shop.book), "the book was not downloaded");
    const std::string folder = shop.hub->assetsManager->GetBookPath(*shop.book);
    Check(std::filesystem::file_size(folder + "/piece-0.bor") == PIECE_BYTES, "the book was unpacked wrong");
    return {seconds, most - baseline};
}

double CurlAndUnzip() {
    Shop shop;
    const std::string url = shop.hub->assetsManager->GetBookDownloadUrl(*shop.book);
    const std::string archive = shop.store.home + "/book.zip", folder = shop.store.home + "/book";
    const double start = Measure::Now();
    // With -f an HTTP error makes curl exit with a code other than 0, rather than save the error
    // page as the archive.
    Check(std::system(fmt::format("curl -sf -o '{}' '{}'", archive, url).c_str()) == 0, "curl failed");
    // With -o unzip overwrites without asking, as a question would hang the run.
    Check(std::system(fmt::format("unzip -qo '{}' -d '{}'", archive, folder).c_str()) == 0, "unzip failed");
    const double seconds = Measure::Now() - start;
    Check(std::filesystem::file_size(folder + "/piece-0.bor") == PIECE_BYTES, "unzip unpacked it wrong");
    return seconds * 1e3;
}

}  // namespace

std::vector<Row> DownloadRows() {
    Row time = RatioRow("download 100 MiB", "ms", [] { return Download().seconds * 1e3; }, CurlAndUnzip, ALLOWED);
    time.runs = 2;
    // The growth row is given no reference side, so `met` ignores its second argument and compares
    // with the fixed bound.
    return {time,
            {.name = "download memory growth",
             .unit = "MiB",
             .ours = [] { return Download().growthMiB; },
             .met = [](double growth, double) { return growth < ALLOWED_GROWTH_MIB; },
             .bound = "under 16 MiB",
             .runs = 1}};
}
