#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/io/files.h"
#include "foundation/codecs/bor.h"
#include "foundation/codecs/lzf.h"
#include "foundation/values/array.h"
#include "foundation/values/table.h"
#include "player/actions/action_kinds.h"
#include "player/components/component_factory.h"
#include "support/engine_test.h"

// The sample books together show every component kind and every action kind that the player knows, so that a child
// or a book maker who opens them meets everything that a book can do.
namespace {

using Kinds = std::set<std::string, std::less<>>;

/// What the books of the built sample library use.
struct Uses {
    Kinds components, actions;

    void Nodes(const List& nodes) {
        for (const Value& node : nodes) {
            const Table table = node.As<Table>();
            for (const Table::Entry& entry : table.Get("components", Table())) components.emplace(entry.key.Text());
            Nodes(table.Get("nodes", List()));
        }
    }

    void Actions(const List& records) {
        for (const Value& action : records) {
            const Table table = action.As<Table>();
            actions.emplace(table.Get("type", ""));
            Actions(table.Get("actions", List()));
        }
    }

    void Book(const std::string& folder) {
        const Table project = BOR::Decode(Lzf::Decompress(Files::Read(folder + "/out.datalzf"))).As<Table>();
        for (const Value& scene : project.Get("scenes", List())) {
            Nodes(scene.As<Table>().Get("nodes", List()));
            Actions(scene.As<Table>().Get("actions", List()));
        }
    }
};

Uses SampleBooks() {
    Uses uses;
    for (const char* shelf : {"/streaming/out", "/books"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(SAMPLE_LIBRARY) + shelf)) {
            if (entry.is_directory()) uses.Book(entry.path().string());
        }
    }
    return uses;
}

/// The kinds of `known` that `used` lacks.
Kinds Unused(const std::vector<std::string_view>& known, const Kinds& used) {
    Kinds unused;
    for (const std::string_view kind : known) {
        if (!used.contains(kind)) unused.emplace(kind);
    }
    return unused;
}

// The kinds that no sample book shows yet. A book that begins to use one makes this test fail until the kind leaves
// the list, so the list only shrinks.
const Kinds COMPONENTS_TO_COME = {};
const Kinds ACTIONS_TO_COME = {};

TEST(SampleKindsTest, TheSampleBooksTogetherUseEveryComponentAndActionKind) {
    const Uses uses = SampleBooks();
    EXPECT_EQ(Unused(BookPlayer::Components::ComponentKinds(), uses.components), COMPONENTS_TO_COME);
    EXPECT_EQ(Unused(BookPlayer::Actions::ActionKinds(), uses.actions), ACTIONS_TO_COME);
    const std::vector<std::string_view> components = BookPlayer::Components::ComponentKinds();
    for (const std::string& kind : uses.components) {
        EXPECT_NE(std::ranges::find(components, kind), components.end())
            << "a sample book uses the unknown component kind " << kind;
    }
    for (const std::string& kind : uses.actions) {
        EXPECT_TRUE(BookPlayer::Actions::MakeAction(kind)) << "a sample book uses the unknown action kind " << kind;
    }
}

}  // namespace
