// Runs the public test data of other projects through our own code: outside_suites <folder>. Every archive and every
// list of CBOR examples under the folder is a case, or a list of them; a line tells what each came to, and the last
// line how many passed and failed. The codec's known, intended departures from the standard count apart, so that a
// new one stands out among the failures.
#include <filesystem>
#include <iostream>

#include "archive_cases.h"
#include "cbor_cases.h"
#include "engine/io/files.h"
#include "foundation/codecs/json.h"
#include "fuzz/support/harness.h"

namespace fs = std::filesystem;

namespace {

struct Tally {
    int passed = 0, departed = 0, failed = 0;

    void Add(const std::string& name, const Outcome& outcome) {
        static constexpr const char* WORDS[] = {"passed   ", "departs  ", "FAILED   "};
        std::cout << WORDS[static_cast<int>(outcome.kind)] << name << ": " << outcome.detail << "\n";
        int* counts[] = {&passed, &departed, &failed};
        ++*counts[static_cast<int>(outcome.kind)];
    }
};

/// The folder of an archive's expected files is data for its case, not a case.
bool InExpectedFolder(const fs::path& path, const fs::path& root) {
    for (fs::path folder = path.parent_path(); folder != root && folder.has_relative_path();
         folder = folder.parent_path()) {
        if (fs::exists(folder.string() + ".zip")) return true;
    }
    return false;
}

void RunVectors(const fs::path& file, const std::string& name, Tally& tally) {
    const List vectors = Json::Decode(Files::ReadText(file.string())).As<List>();
    for (size_t i = 0; i < vectors.size(); ++i) {
        const Table vector = vectors[i].As<Table>();
        tally.Add(fmt::format("{} #{} {}", name, i + 1, vector.Get<std::string>("hex")), CheckCbor(vector));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !fs::is_directory(argv[1])) {
        std::cerr << "usage: outside_suites <folder>\n";
        return 2;
    }
    const fs::path root = fs::canonical(argv[1]);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !InExpectedFolder(entry.path(), root)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    PrepareTestProcess();
    Harness engine;
    Tally tally;
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, root).string();
        if (file.extension() == ".zip") tally.Add(name, CheckArchive(engine, file.string()));
        if (file.extension() == ".json") RunVectors(file, name, tally);
    }
    if (tally.departed > 0) std::cout << tally.departed << " known, intended departures of the codec\n";
    std::cout << tally.passed << " passed, " << tally.failed << " failed\n";
    return tally.failed == 0 ? 0 : 1;
}
