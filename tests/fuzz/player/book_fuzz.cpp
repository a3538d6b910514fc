// Whole books: the project tree of a sample book, spoilt by the tree mutator, loaded into the player beside that
// book's own media, then tapped, run and unloaded. A load or unload that never ends is a finding, like a crash.
#include <filesystem>
#include <random>

#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "foundation/codecs/bor.h"
#include "foundation/codecs/lzf.h"
#include "foundation/values/data_error.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/harness.h"
#include "fuzz/support/tree_mutator.h"
#include "player/book_player_test.h"
#include "player/components/camera_component.h"
#include "player/player.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"

namespace {

namespace fs = std::filesystem;

/// The sample books, as the build writes them.
struct Sample {
    std::string uuid;
    Bytes document;      ///< The project table, as BOR.
    std::string folder;  ///< A copy of its media, where each input's data file is written.
};

class BookHarness final : public BookPlayerTest {
public:
    BookHarness() { SilenceLog(); }

    /// Plays the spoilt book. After one in `RELOADS` of them, chosen by the input, the sample itself must still open:
    /// a bad book may fail, but must leave nothing behind that keeps the next one from opening.
    void Play(const Sample& sample, ByteView document) {
        const uint32_t seed = static_cast<uint32_t>(std::hash<std::string_view>()(AsText(document)));
        if (Load(sample, document)) Handle(seed);
        Unload();
        if (seed % RELOADS != 0) return;
        if (!Load(sample, sample.document)) Finding("after that book, the sample itself no longer opens");
        Unload();
    }

private:
    /// Taps on the nodes of the page in view and anywhere, a drag, frames of every length, and the back key, in an
    /// order that the input chooses.
    void Handle(uint32_t seed) {
        std::minstd_rand random(seed);
        const auto anywhere = [&] { return Vec2(random() % WIDTH, random() % HEIGHT); };
        for (size_t i = 0; i < TAPS; ++i) {
            Settle();
            // Asked afresh each time, since a tap may have turned the page.
            const std::vector<Vec2> targets = Tappable();
            Tap(targets.empty() || i == TAPS - 1 ? anywhere() : targets[random() % targets.size()]);
            Run(0.3s);
        }
        Drag(anywhere(), anywhere(), 4);
        StepBy(0s);
        StepBy(5s);
        player->NextPage();
        Run(1s);
        PressBack();
        Run(0.5s);
    }

    /// Whether the book opened. Either way, the player must have said so.
    bool Load(const Sample& sample, ByteView document) {
        Files::Write(sample.folder + "/out.data", document);
        bool done = false, failed = false;
        Tracked listener;
        player->Load("book", sample.folder, Bind(&listener, [&] { done = true; }),
                     Bind(&listener, [&](BookPlayer::Player::Error) { done = failed = true; }));
        if (!RunUntil([&] { return done; }, PATIENCE)) Finding("the book neither opened nor failed");
        return !failed;
    }

    void Unload() {
        bool closed = false;
        Tracked listener;
        player->Unload(Bind(&listener, [&] { closed = true; }));
        if (!RunUntil([&] { return closed; }, PATIENCE)) Finding("the book did not unload");
        Step();
    }

    /// Waits for a change of scene to end, as taps are not taken meanwhile.
    void Settle() {
        if (!RunUntil([&] { return !player->loading; }, PATIENCE)) Finding("a change of scene never ended");
    }

    /// Where the nodes of the page in view lie on the screen: the things that a child taps.
    std::vector<Vec2> Tappable() const {
        std::vector<Vec2> points;
        const BookPlayer::Scene* scene = player->GetCurrentScene();
        const Camera* camera = scene && scene->sceneCamera ? scene->sceneCamera->renderCamera.Get() : nullptr;
        if (!camera) return points;
        for (const BookPlayer::Node* node : scene->Object().GetComponentsInChildren<BookPlayer::Node>()) {
            const Vec3 point = camera->WorldToScreenPoint(node->Object().Position());
            if (point.x >= 0 && point.x < WIDTH && point.y >= 0 && point.y < HEIGHT)
                points.emplace_back(point.x, point.y);
        }
        return points;
    }

    static constexpr int WIDTH = 320, HEIGHT = 240;
    static constexpr size_t TAPS = 6;
    /// Opening the sample again costs more than the spoilt book, so only some inputs are followed by it.
    static constexpr uint32_t RELOADS = 4;

    void TestBody() override {}
};

BookHarness* harness = nullptr;
std::vector<Sample> samples;

Bytes ProjectDocument(const std::string& folder) {
    if (const auto packed = Files::TryRead(folder + "/out.datalzf")) return Lzf::Decompress(*packed);
    return Files::Read(folder + "/out.data");
}

/// Every book folder of the sample library, so that books added to it are fuzzed without a change here.
void FindSamples() {
    for (const auto& entry : fs::recursive_directory_iterator(SAMPLE_LIBRARY)) {
        const std::string name = entry.path().filename();
        if (name != "out.data" && name != "out.datalzf") continue;
        const std::string source = entry.path().parent_path();
        Sample sample;
        sample.document = ProjectDocument(source);
        sample.uuid = BOR::Decode(sample.document).As<Table>().Get("uuid", "");
        sample.folder = harness->folder.Path("sample-" + std::to_string(samples.size()));
        fs::copy(source, sample.folder, fs::copy_options::recursive);
        for (const char* data : {"/out.data", "/out.datalzf"}) Files::TryRemove(sample.folder + data);
        samples.push_back(std::move(sample));
    }
    if (samples.empty()) Finding("the sample library holds no books:", SAMPLE_LIBRARY);
}

/// The sample whose media the input's tree is likely to name: the one of its uuid, or else the first.
const Sample& SampleFor(ByteView document) {
    try {
        const std::string uuid = BOR::Decode(document).Or<Table>(nullptr).Get("uuid", "");
        for (const Sample& sample : samples) {
            if (sample.uuid == uuid) return sample;
        }
    } catch (const DataError&) {
    }
    return samples.front();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PrepareTestProcess();
    harness = new BookHarness();
    FindSamples();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView document(data, size);
    harness->Play(SampleFor(document), document);
    return 0;
}

/// Spoils the tree of the input; an input with no tree, as the empty one that starts a run, becomes a sample's.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    Bytes document(data, data + size);
    if (!TreeMutator::Mutate(document, maxSize, seed)) {
        document = samples[seed % samples.size()].document;
        if (document.size() > maxSize || !TreeMutator::Mutate(document, maxSize, seed)) {
            return LLVMFuzzerMutate(data, size, maxSize);
        }
    }
    std::copy(document.begin(), document.end(), data);
    return document.size();
}
