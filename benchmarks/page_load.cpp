// page load: the pictures of a page, 24 of 1024 x 1024 pixels in PNG and WebP, loaded by a page change while frames
// run at 60 a second, against decoding the same files one after another with libpng and libwebp. The time runs from
// the frame in which the load begins, after the old page has faded out, to the frame in which the last picture is in.
#include <fmt/core.h>
#include <png.h>
#include <webp/decode.h>

#include <chrono>
#include <optional>
#include <thread>

#include "bench_app.h"
#include "books.h"
#include "engine/io/files.h"
#include "measure.h"
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "row.h"

namespace {

constexpr int PICTURES = 24, PICTURE_PAGE = 1;
constexpr int MOST_FRAMES = 60 * 60;

bool AllLoaded(const BookPlayer::AssetsManager& assets) {
    for (int i = 0; i < PICTURES; ++i) {
        const auto found = assets.resources.find(fmt::format("picture-{}", i));
        if (found == assets.resources.end() || !found->second->loaded) return false;
    }
    return true;
}

double Ours() {
    BenchPlayer app;
    const std::string folder = BenchBooks::CachedBook("pictures", [] { return BenchBooks::PicturesBook(PICTURES); });
    app.Open(folder);
    app.Settle();
    const BookPlayer::AssetsManager& assets = *app.player->assetsManager;
    const double first = Measure::Now();
    std::optional<double> start;
    app.player->SwitchToPage(PICTURE_PAGE);
    for (int frame = 0; !AllLoaded(assets); ++frame) {
        Check(frame < MOST_FRAMES, "the page's pictures did not load");
        const double began = Measure::Now(), due = first + (frame + 1) * BenchApp::FRAME;
        app.Frame();
        if (!start && assets.Loading()) start = began;
        std::this_thread::sleep_for(std::chrono::duration<double>(due - Measure::Now()));
    }
    Check(start.has_value(), "the pictures were loaded before the page change");
    return (Measure::Now() - *start) * 1e3;
}

/// Decodes into RGBA pixels, as the loader does, and gives the pixel count.
size_t DecodePng(const Bytes& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    Check(png_image_begin_read_from_memory(&image, file.data(), file.size()), "libpng cannot read a picture");
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    Check(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), "libpng cannot decode a picture");
    return pixels.size() / 4;
}

size_t DecodeWebp(const Bytes& file) {
    int width = 0, height = 0;
    uint8_t* pixels = WebPDecodeRGBA(file.data(), file.size(), &width, &height);
    Check(pixels != nullptr, "libwebp cannot decode a picture");
    WebPFree(pixels);
    return size_t(width) * height;
}

double Reference() {
    const std::string folder = BenchBooks::CachedBook("pictures", [] { return BenchBooks::PicturesBook(PICTURES); });
    const double start = Measure::Now();
    size_t decoded = 0;
    for (int i = 0; i < PICTURES; ++i) {
        const bool webp = i % 2;
        const Bytes file = Files::Read(fmt::format("{}/picture-{}.{}", folder, i, webp ? "webp" : "png"));
        decoded += webp ? DecodeWebp(file) : DecodePng(file);
    }
    const double time = Measure::Now() - start;
    Check(decoded == size_t{PICTURES} * 1024 * 1024, "a picture decoded to another size");
    return time * 1e3;
}

}  // namespace

std::vector<Row> PageLoadRows() {
    return {RatioRow("page load 24 pictures", "ms", Ours, Reference, 0.6)};
}
