#include <functional>

#include "engine/io/files.h"
#include "engine/render/texture.h"
#include "foundation/codecs/bor.h"
#include "player/book_player_test.h"
#include "player/tree/base_behaviour.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/pixels.h"
#include "tween/tween.h"

namespace {

using namespace BookPlayer;
using BookBuilder::Book;
using Error = Player::Error;

constexpr Color32 MEADOW{110, 180, 90, 255};

/// One page that shows a green picture over the whole screen.
Book Meadow(std::string uuid = "meadow") {
    Book book(std::move(uuid));
    book.Add(BookBuilder::Scene("Meadow", "scene2d", 10)
                 .Add(BookBuilder::Node("Camera", 11).At({0, 0, -10}).Component("camera", BookBuilder::Camera(MEADOW)))
                 .Add(BookBuilder::Node("Grass", 12).Component("mesh", BookBuilder::QuadLook("grass", {40, 30}))));
    book.AddPicture("grass", BookBuilder::Picture(16, 16, MEADOW));
    return book;
}

// Tables are shared, so these give the very tables of the project, for cases that spoil one key of them.
Table FirstScene(const Table& project) {
    return project["scenes"].As<List>()[0].As<Table>();
}

Table FirstNode(const Table& project) {
    return FirstScene(project)["nodes"].As<List>()[1].As<Table>();
}

/// What the tree of a spoilt book is: nodes within nodes, deeper than the tree allows.
List EndlessNesting() {
    Table deep{{"id", 99}};
    for (int i = 0; i <= BaseBehaviour::MAX_DEPTH; ++i) deep = Table{{"nodes", List{deep}}};
    return List{deep};
}

struct Malformed {
    const char* name;
    /// Spoils the written folder: its data table, or the data file's bytes.
    std::function<void(Table& project)> spoilTable;
    Bytes dataBytes;
    Error error;
    /// What the one log line says.
    const char* logged;
};

class PlayerLoadTest : public BookPlayerTest {
protected:
    std::string WriteSpoilt(const Malformed& spoilt) {
        const std::string path = Write(Meadow("spoilt"));
        Table project = Meadow("spoilt").ToTable();
        if (spoilt.spoilTable) spoilt.spoilTable(project);
        Files::Write(path + "/out.data", spoilt.dataBytes.empty() ? BOR::Encode(project) : spoilt.dataBytes);
        return path;
    }

    bool ShowsMeadow() {
        return RunUntil([] { return PixelAtFraction(0.5f, 0.5f) == MEADOW; }, 3s);
    }
};

TEST_F(PlayerLoadTest, AMalformedBookFailsReleasesAllAndTheNextBookLoads) {
    const std::string good = Write(Meadow());
    const Malformed cases[] = {
        {"undecodable data", nullptr, Bytes{0xff, 0x13, 0x37, 0x00, 0x42}, Error::FailedToLoad, "does not decode"},
        {"no scenes", [](Table& project) { project.Remove("scenes"); }, {}, Error::InvalidProject, "no list of scenes"},
        {"no files", [](Table& project) { project.Remove("files"); }, {}, Error::FailedToLoad, "no list of files"},
        {"scenes of the wrong kind",
         [](Table& project) { project.Set("scenes", "Meadow"); },
         {},
         Error::InvalidProject,
         "no list of scenes"},
        {"a strict read of the wrong kind",
         [](Table& project) { FirstNode(project).Set("components", Table{{"mesh", Table{{"vertices", "many"}}}}); },
         {},
         Error::InvalidProject,
         "\"vertices\" is a string"},
        {"a mesh index outside its vertices",
         [](Table& project) {
             const Table mesh{{"vertices", Vec3Array{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                              {"indices", List{IntArray{0, 1, 3}}}};
             FirstNode(project).Set("components", Table{{"mesh", mesh}});
         },
         {},
         Error::InvalidProject,
         "Grass"},
        {"nesting without end",
         [](Table& project) { FirstScene(project).Set("nodes", EndlessNesting()); },
         {},
         Error::InvalidProject,
         "nest deeper"},
    };
    ASSERT_EQ(Open(good), std::nullopt);
    Close();
    Run(1s);
    const int objects = SceneObject::LiveCount(), textures = Texture::LiveCount(), tweens = Tween::Count();
    for (const Malformed& spoilt : cases) {
        SCOPED_TRACE(spoilt.name);
        const int linesBefore = static_cast<int>(log.Lines().size()), matching = Logged(spoilt.logged);
        EXPECT_EQ(Open(WriteSpoilt(spoilt)), spoilt.error);
        Run(1s);
        EXPECT_EQ(Logged(spoilt.logged), matching + 1);
        EXPECT_EQ(static_cast<int>(log.Lines().size()), linesBefore + 1) << log.Lines().back().text;
        EXPECT_FALSE(player->project);
        EXPECT_FALSE(player->busy);
        EXPECT_EQ(SceneObject::LiveCount(), objects);
        EXPECT_EQ(Texture::LiveCount(), textures);
        EXPECT_EQ(Tween::Count(), tweens);

        ASSERT_EQ(Open(good), std::nullopt);
        EXPECT_TRUE(ShowsMeadow());
        Close();
        Run(1s);
    }
}

}  // namespace
