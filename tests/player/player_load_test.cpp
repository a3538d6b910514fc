/*
 * Loads whole books through the player and checks what it takes from them, what it refuses and
 * what it leaves behind. Books are built in code, written to a folder and opened; for the
 * malformed cases the data file is then replaced by a spoilt one. After a failure the tests look
 * for the error, the log line and the live object counts, and open a good book to show that the
 * player still works. The other tests cover the start page, languages, saved settings and calls
 * made during a load.
 */
#include <functional>
#include <limits>

#include "engine/core/frame.h"
#include "engine/core/services.h"
#include "engine/io/files.h"
#include "engine/render/texture.h"
#include "foundation/codecs/bor.h"
#include "foundation/prefs/prefs.h"
#include "player/actions/change_locale_action.h"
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
    // Changing the returned table changes the project it came from, so callers need not write it
    // back.
    return project["scenes"].As<List>()[0].As<Table>();
}

Table FirstNode(const Table& project) {
    // The second node is the grass, because the book adds its camera first. The expected messages
    // name it, so that order matters.
    return FirstScene(project)["nodes"].As<List>()[1].As<Table>();
}

/// What the tree of a spoilt book is: nodes within nodes, deeper than the tree allows.
List EndlessNesting() {
    Table deep{{"id", 99}};
    // The loop runs once more than the greatest depth allowed, wrapping the node in one further
    // table each time, so the tree is certain to pass the limit.
    for (int i = 0; i <= BaseBehaviour::MAX_DEPTH; ++i) deep = Table{{"nodes", List{deep}}};
    return List{deep};
}

// One way to spoil a book, with the error and log text it must lead to. A case either changes the
// data table or replaces the file's bytes.
struct Malformed {
    const char* name;
    /// Spoils the written folder: its data table, or the data file's bytes.
    std::function<void(Table& project)> spoilTable;
    // Empty means that the table is encoded and written; if there are bytes, they go into the file
    // as they are.
    Bytes dataBytes;
    Error error;
    /// What the one log line says.
    const char* logged;
};

class PlayerLoadTest : public BookPlayerTest {
protected:
    // Writes a complete good book first, so that its pictures and other files are in place, and
    // then overwrites only the data file. The table comes from a second book built the same way.
    std::string WriteSpoilt(const Malformed& spoilt) {
        const std::string path = Write(Meadow("spoilt"));
        Table project = Meadow("spoilt").ToTable();
        // The undecodable case has no function to change the table, and calling an empty one would
        // throw.
        if (spoilt.spoilTable) spoilt.spoilTable(project);
        Files::Write(path + "/out.data", spoilt.dataBytes.empty() ? BOR::Encode(project) : spoilt.dataBytes);
        return path;
    }

    // Looks at the middle of the screen again and again for up to 3 seconds, since the picture
    // need not be there on the first frame after opening.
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
         "\"vertices\" is a string, not a 3-vector array, in the mesh of Project / Meadow / Grass"},
        {"a mesh index outside its vertices",
         [](Table& project) {
             // Three vertices allow the indices 0 to 2, so 3 is the first one outside.
             const Table mesh{{"vertices", Vec3Array{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                              {"indices", List{IntArray{0, 1, 3}}}};
             FirstNode(project).Set("components", Table{{"mesh", mesh}});
         },
         {},
         Error::InvalidProject,
         "outside its 3 vertices, in the mesh of Project / Meadow / Grass"},
        {"nesting without end",
         [](Table& project) { FirstScene(project).Set("nodes", EndlessNesting()); },
         {},
         Error::InvalidProject,
         "nest deeper"},
    };
    // A good book is opened and closed before counting, so that anything a first load leaves for
    // good is already in the numbers that the failed loads are compared with.
    ASSERT_EQ(Open(good), std::nullopt);
    Close();
    Run(1s);
    const int objects = SceneObject::LiveCount(), textures = Texture::LiveCount(), tweens = Tween::Count();
    for (const Malformed& spoilt : cases) {
        SCOPED_TRACE(spoilt.name);
        // Both counts are taken before the load. Afterwards the expected text must appear once
        // more and the whole log must be one line longer, so a failure is logged exactly once and
        // nothing else is logged with it.
        const int linesBefore = static_cast<int>(log.Lines().size()), matching = Logged(spoilt.logged);
        EXPECT_EQ(Open(WriteSpoilt(spoilt)), spoilt.error);
        Run(1s);
        EXPECT_EQ(Logged(spoilt.logged), matching + 1);
        EXPECT_EQ(static_cast<int>(log.Lines().size()), linesBefore + 1) << log.Lines().back().text;
        EXPECT_FALSE(player->project);
        EXPECT_FALSE(player->busy);
        // A failed load must give back what it had built before it found the fault. The second of
        // running above leaves time for objects that go away later than the error comes.
        EXPECT_EQ(SceneObject::LiveCount(), objects);
        EXPECT_EQ(Texture::LiveCount(), textures);
        EXPECT_EQ(Tween::Count(), tweens);

        // Each failure is followed by a good load in the same player, so state left over from one
        // case shows up at once and not in a later case.
        ASSERT_EQ(Open(good), std::nullopt);
        EXPECT_TRUE(ShowsMeadow());
        Close();
        Run(1s);
    }
}

TEST_F(PlayerLoadTest, ABookWhoseHudLeavesItNoPageFailsLikeAnyOtherBadBook) {
    constexpr int HUD = 50;
    const std::string good = Write(Meadow());
    for (const char* type : {"2d", "3d"}) {
        SCOPED_TRACE(type);
        // The HUD starts before the first page opens, and its scenario keeps no scene of the book as a page.
        Book book = Meadow(fmt::format("no-page-{}", type)).Set("type", type);
        // The scenario starts by itself and lists only the HUD's own scene, so the meadow is not
        // kept as a page and none remains to open.
        book.Add(BookBuilder::Scene("Buttons", "hud", HUD)
                     .Add(BookBuilder::Action("Scenario", 51).AutoStart().Set("objects", List{HUD})));
        const int linesBefore = static_cast<int>(log.Lines().size()), matching = Logged("no scene is a page");
        EXPECT_EQ(Open(Write(book)), Error::InvalidProject);
        EXPECT_EQ(static_cast<int>(log.Lines().size()), linesBefore + 1);
        EXPECT_EQ(Logged("no scene is a page"), matching + 1);
        // The failure comes late, when the project is already built and its HUD has started, so
        // the player must undo that as well.
        EXPECT_FALSE(player->project);
        EXPECT_FALSE(player->busy);
        EXPECT_FALSE(player->Loaded());
        ASSERT_EQ(Open(good), std::nullopt);
        EXPECT_TRUE(ShowsMeadow());
        Close();
    }
}

TEST_F(PlayerLoadTest, ARenderOrderAtTheEndOfItsRangeStillDraws) {
    // At the two ends of the range, adding or taking away even 1 would overflow, so any arithmetic
    // on the order has to allow for that.
    for (const int order : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(order);
        // The remaining fields keep their defaults: no bytes, so the table is written, and an
        // expected error that this test does not read.
        const Malformed extreme{"an extreme render order",
                                [order](Table& project) { FirstNode(project).Set("render_order", order); }};
        ASSERT_EQ(Open(WriteSpoilt(extreme)), std::nullopt);
        EXPECT_TRUE(ShowsMeadow());
        Close();
    }
}

/// A main menu and three pages, whose cameras clear to colours of their own.
Book MenuAndPages() {
    Book book("pages");
    // Each camera takes the id after its scene's, so the scene ids must leave a gap.
    const auto scene = [](const char* name, const char* type, int id) {
        return BookBuilder::Scene(name, type, id)
            .Add(BookBuilder::Node("Camera", id + 1).Component("camera", BookBuilder::Camera({0, 0, 0, 255})));
    };
    book.Set("locales", List{"en", "de"});
    book.Add(scene("Menu", "mainmenu", 1));
    // The pages have the indices 0, 1 and 2 for the ids 10, 20 and 30. The menu is not a page and
    // has no index.
    for (int id : {10, 20, 30}) book.Add(scene(("Page " + std::to_string(id)).c_str(), "scene2d", id));
    return book;
}

// A saved reading state and the id of the scene that the book must start at; a null state stands
// for a first reading.
struct StartCase {
    const char* name;
    Table state;
    int startScene;
};

TEST_F(PlayerLoadTest, TheStartPageIsTakenFromAReadingStateOfTheSameBookOnly) {
    const std::string path = Write(MenuAndPages());
    // Index 2 is page 30, and 1.7 is cut to 1, page 20. A name beats the index, so "Page 30
    // (Scene2D)" wins over index 0. With no state, another book's state or a name that is no page,
    // the menu opens, while index 7 falls back to the first page. A saved list replaces the book's
    // own: index 1 of 10 and 30 is 30. A list without a known page is ignored, which leaves index
    // 1 as page 20.
    const StartCase cases[] = {
        {"no state", nullptr, 1},
        {"a saved page", Table{{"uuid", "pages"}, {"current-page-index", 2}}, 30},
        {"another book's state", Table{{"uuid", "owls"}, {"current-page-index", 2}}, 1},
        {"a floating index", Table{{"uuid", "pages"}, {"current-page-index", 1.7f}}, 20},
        {"a page by name",
         Table{{"uuid", "pages"}, {"current-page-index", 0}, {"current-page-name", "Page 30 (Scene2D)"}}, 30},
        {"a name of no page", Table{{"uuid", "pages"}, {"current-page-index", 2}, {"current-page-name", "Menu"}}, 1},
        {"an index past the pages", Table{{"uuid", "pages"}, {"current-page-index", 7}}, 10},
        {"a saved page list", Table{{"uuid", "pages"}, {"current-page-index", 1}, {"pages", IntArray{10, 30}}}, 30},
        {"a saved page list of no page", Table{{"uuid", "pages"}, {"current-page-index", 1}, {"pages", IntArray{99}}},
         20},
    };
    for (const StartCase& start : cases) {
        SCOPED_TRACE(start.name);
        ASSERT_EQ(Open(path, start.state), std::nullopt);
        ASSERT_TRUE(player->GetCurrentScene());
        EXPECT_EQ(player->GetCurrentScene()->id, start.startScene);
        // The player's state belongs to the opened book in each case, also when the state passed
        // in came from another one.
        EXPECT_EQ(player->state.Get("uuid", ""), "pages");
        Close();
        EXPECT_FALSE(player->state);
    }
}

TEST_F(PlayerLoadTest, OnlyKnownConverterVersionsAndOfferedLanguagesAreTaken) {
    for (const int version : {0, 5}) {
        SCOPED_TRACE(version);
        // Each version gets a uuid of its own, so the two books are written under different names.
        EXPECT_EQ(Open(Write(Meadow(fmt::format("version-{}", version)).Set("converter_version", version))),
                  Error::UnsupportedVersion);
        EXPECT_FALSE(player->project);
        EXPECT_FALSE(player->busy);
    }
    EXPECT_EQ(Logged("Unsupported converter version"), 2);

    const std::string path = Write(MenuAndPages());
    // The book offers "en" and "de". The wish has to be set before opening, which keeps it if the
    // book offers it and otherwise changes it to "default", as with "fr" below.
    player->locale = "de";
    ASSERT_EQ(Open(path), std::nullopt);
    EXPECT_EQ(player->locale, "de");
    Close();
    player->locale = "fr";
    ASSERT_EQ(Open(path), std::nullopt);
    EXPECT_EQ(player->locale, "default");
}

TEST_F(PlayerLoadTest, ALoadWhileBusyOrLoadedIsIgnoredAndCallsNothing) {
    const std::string path = Write(MenuAndPages());
    int calls = 0;
    Tracked listener;
    // Tries to load another book and counts both of its outcomes, so a call of either the success
    // or the failure callback would show.
    const auto count = [&] {
        player->Load("again", Write(Meadow()), Bind(&listener, [&] { ++calls; }),
                     Bind(&listener, [&](Error) { ++calls; }));
    };
    // This load is started without waiting, so the next attempt falls in the time while the player
    // is busy. The second attempt is made once the book is loaded.
    player->Load("pages", path);
    count();
    ASSERT_TRUE(RunUntil([&] { return player->Loaded(); }, PATIENCE));
    count();
    // Waits on, so that a callback arriving late would still be counted.
    Run(2s);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(player->projectId, "pages");
}

TEST_F(PlayerLoadTest, TheSettingsAreSavedWhenTheApplicationPausesAndWhenTheBookGoes) {
    ASSERT_EQ(Open(Write(Meadow())), std::nullopt);
    ASSERT_TRUE(player->settings);
    player->settings->Set("audio-manager-tag-music", false);
    // The event's flag tells pausing from resuming. False means resuming, which must not write the
    // settings.
    Service<FrameEvents>().onPause(false);
    EXPECT_FALSE(Prefs::Data("book-player").HasKey("audio-manager-tag-music")) << "saved on resuming";
    Service<FrameEvents>().onPause(true);
    // The fallback is the opposite of the value set, so reading false proves that it was saved.
    // The tips setting below is checked the same way round, with a fallback of false.
    EXPECT_FALSE(Prefs::Data("book-player").Get<bool>("audio-manager-tag-music", true));

    player->settings->Set("audio-manager-tag-tips", true);
    // No pause comes between the change and the closing, so only the closing can have saved this
    // setting.
    Close();
    EXPECT_FALSE(player->settings);
    EXPECT_TRUE(Prefs::Data("book-player").Get<bool>("audio-manager-tag-tips", false));
}

TEST_F(PlayerLoadTest, AChosenLanguageReloadsTheBookAtThePageItWasGoingTo) {
    const std::string path = Write(MenuAndPages());
    player->locale = "en";
    ASSERT_EQ(Open(path, Table{{"uuid", "pages"}, {"current-page-index", 0}}), std::nullopt);
    int changes = 0;
    Tracked listener;
    // The listener is added after the book has opened, so its first start is not counted.
    player->onStartSceneChange.Add(Bind(&listener, [&] { ++changes; }));
    // The chosen language waits here until the next page change. It is set directly, with no
    // action of a book run for it.
    Actions::ChangeLocaleAction::Locale() = "de";
    bool switched = false;
    // Because a language is waiting, going to page index 2 reopens the whole book in "de" with
    // that page as its start. The callback must still come, although the book it was given to has
    // been closed in between.
    player->SwitchToPage(2, Bind(&listener, [&] { switched = true; }));
    ASSERT_TRUE(RunUntil([&] { return switched; }, PATIENCE));
    EXPECT_EQ(player->locale, "de");
    // The waiting language is used up by the reload; left in place, it would be there again at the
    // next page change.
    EXPECT_TRUE(Actions::ChangeLocaleAction::Locale().empty());
    EXPECT_TRUE(player->Loaded());
    EXPECT_EQ(player->GetCurrentScene()->id, 30);
    EXPECT_EQ(changes, 1) << "only the reopened book's first page is a scene change";
    Close();
}

}  // namespace
