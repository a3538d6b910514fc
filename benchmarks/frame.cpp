// frame: the whole frame of a page of 300 moving sprites of 128 pixels over a background at 1280 x 720, against a
// bare loop that draws the same quads with the same changes of picture.
#include <fmt/core.h>

#include <algorithm>

#include "bare_gl.h"
#include "bench_app.h"
#include "books.h"
#include "engine/core/services.h"
#include "engine/render/render_system.h"
#include "measure.h"
#include "row.h"

namespace {

constexpr int SPRITES = 300, WARM_UP = 30, FRAMES = 90;
constexpr float SPRITE_PIXELS = 128;

std::string SpritesFolder(int textures) {
    return BenchBooks::CachedBook(fmt::format("sprites-{}", textures),
                                  [=] { return BenchBooks::SpritesBook(SPRITES, textures); });
}

double Ours(int textures) {
    BenchPlayer app;
    app.Open(SpritesFolder(textures));
    app.Settle();
    // Sprites that drift past the page's edge are not drawn, so every one must have been drawn in some frame.
    int most = 0;
    const DrawStatistics& drawn = Service<RenderSystem>().Statistics();
    for (int i = 0; i < WARM_UP; ++i) app.Frame(), most = std::max(most, drawn.triangles);
    std::vector<double> times;
    for (int i = 0; i < FRAMES; ++i) times.push_back(app.Frame()), most = std::max(most, drawn.triangles);
    fmt::print(stderr, "{} draws, {} triangles, {} picture changes, {} uniform changes, {} state changes\n",
               drawn.drawCalls, drawn.triangles, drawn.textureChanges, drawn.uniformChanges, drawn.stateChanges);
    Check(most >= 2 * (SPRITES + 1), "the page did not draw every sprite");
    return Measure::Median(times) * 1e3;
}

double Reference(int textures) {
    const std::string folder = SpritesFolder(textures);
    BareScene scene{.background = folder + "/background.png", .sprites = SPRITES, .spritePixels = SPRITE_PIXELS};
    for (int k = 0; k < textures; ++k) scene.pictures.push_back(fmt::format("{}/sprite-{}.png", folder, k));
    return BareFrameTime(scene, FRAMES) * 1e3;
}

Row FrameRow(int textures) {
    return RatioRow(
        fmt::format("frame 300 sprites, {} tex", textures), "ms", [=] { return Ours(textures); },
        [=] { return Reference(textures); }, 1.15);
}

}  // namespace

std::vector<Row> FrameRows() {
    return {FrameRow(1), FrameRow(30)};
}
