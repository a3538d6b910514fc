/*
 * Writes small books, opens them in a player and checks the 3D book that results. BookOf describes
 * the pages, settings and pictures, and the fixture supplies PlainBook and a bare floor as the
 * templates the player builds from. Each test opens a book through OpenBook and then reads the
 * state of the player's flipBook, its cover and the project's pages. A test that needs a second
 * book closes the first one before opening it.
 */
#include "player/transitions/flipbook/book.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "player/book_player_test.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

// How a loaded book makes and dresses its 3D book: which books get one, where each page lies in it, and which
// textures of the book's settings and pages it wears.
namespace {

namespace B = BookBuilder;
using namespace BookPlayer;
using FlipBook::Cover;

std::vector<MaterialPtr> Materials(int count) {
    std::vector<MaterialPtr> materials;
    for (int i = 0; i < count; ++i) materials.push_back(Material::Create("FlipBook/Lit"));
    return materials;
}

/// The book with its cover and page block, and no room or camera.
FlipBook::Book& PlainBook(SceneObject& object) {
    auto& book = object.AddComponent<FlipBook::Book>();
    book.defaultLeftPage = Material::Create("FlipBook/Page");
    book.defaultRightPage = Material::Create("FlipBook/Page");
    book.backgroundMaterial = Material::Create("FlipBook/Room");
    object.BuildChild("Book", [&book](SceneObject& model) {
        model.SetLocalEuler({90, 0, 0});
        Cover& cover = model.AddComponent<Cover>();
        cover.coverMaterials = Materials(Cover::COVER_SLOTS);
        cover.pagesMaterials = {Material::Create("FlipBook/Lit"), book.defaultLeftPage, book.defaultRightPage};
        // The resting stacks and the turning page start out with the same two default materials,
        // so whatever is drawn on a default shows in both places.
        cover.flippingPageMaterials = {book.defaultLeftPage, book.defaultRightPage};
        cover.pagesGo = model.AddChild("Pages");
        cover.flippingPageGo = model.AddChild("FlippingPage");
        cover.leftPageGo = model.AddChild("LeftPage");
        cover.rightPageGo = model.AddChild("RightPage");
        SceneObject& shadow = model.AddChild("Shadow");
        shadow.AddComponent<MeshRenderer>().SetMaterial(Material::Create("FlipBook/Shadow"));
        cover.shadow = shadow;
        book.cover = cover;
    });
    return book;
}

/// A book of pages of the given types, with pictures on its first page and the settings given.
B::Book BookOf(std::vector<const char*> types, Table settings = nullptr, bool augmented = false) {
    B::Book book("pages");
    book.Set("type", "3d").Set("augmented", augmented);
    if (settings) book.Set("settings", settings);
    // Page ids run 10, 20, 30 and so on; the first one also marks the page that gets the pictures.
    int id = 10;
    for (const char* type : types) {
        B::Scene page(fmt::format("Page {}", id), type, id);
        if (id == 10) page.Set("left_page", "meadow").Set("right_page", "sky").Set("text", "words");
        if (augmented) page.Set("floor_image", "meadow");
        book.Add(std::move(page));
        id += 10;
    }
    // The four pictures differ in size, which is how the tests tell them apart once they are
    // textures: 16 by 8 can only be the meadow, 8 by 16 the sky, 32 by 16 the words and 4 by 4 the
    // oak.
    book.AddPicture("meadow", B::Picture(16, 8, {110, 180, 90, 255}))
        .AddPicture("sky", B::Picture(8, 16, {90, 190, 230, 255}))
        .AddPicture("words", B::Picture(32, 16, {20, 20, 20, 255}))
        .AddPicture("oak", B::Picture(4, 4, {120, 80, 40, 255}));
    return book;
}

class BookTest : public BookPlayerTest {
protected:
    BookTest() {
        player->flipBookTemplate = PlainBook;
        player->arFloorTemplate = [](SceneObject& object) -> Component& {
            return object.AddChild("Floor").AddComponent<MeshRenderer>();
        };
    }

    void OpenBook(const B::Book& book) {
        // Open returns something that tests false when the book has loaded.
        ASSERT_FALSE(Open(Write(book)));
        Settle();
    }

    // Needs an open book that has a 3D book; for a flat or augmented one flipBook is empty and
    // there is nothing to dereference.
    Cover& TheCover() const { return *player->flipBook->cover; }
};

TEST_F(BookTest, EachPageLiesWhereTheThreeDimensionalPagesPutIt) {
    struct Case {
        std::vector<const char*> types;
        std::vector<float> progress;
    };
    // Pages of type scene3d share the middle, 0.5. Flat pages before them lie lower and flat pages
    // after them higher, so the first book runs from 0 to 1. With no 3D page at all, three flat
    // pages divide the upper half into sixths: 4/6, 5/6 and 1.
    const Case cases[] = {
        {{"contents", "scene3d", "scene3d", "scene3d", "read_page"}, {0, 0.5f, 0.5f, 0.5f, 1}},
        {{"contents", "read_page", "scene2d"}, {2 / 3.0f, 5 / 6.0f, 1}},
        {{"scene3d", "contents"}, {0.5f, 1}},
    };
    for (const Case& each : cases) {
        OpenBook(BookOf(each.types));
        ASSERT_TRUE(player->flipBook);
        EXPECT_THAT(player->flipBook->pagesProgress, testing::Pointwise(testing::FloatEq(), each.progress));
        Close();
        EXPECT_FALSE(player->flipBook) << "the 3D book outlived its book";
    }
}

TEST_F(BookTest, AFlatFirstPageOpensWithTheCoverClosedAndAThreeDimensionalOneWithItOpen) {
    OpenBook(BookOf({"contents", "scene3d"}));
    // A progress of 1 is a shut cover and 0 an open one, so the first page's type alone separates
    // the two books here.
    EXPECT_EQ(TheCover().progress, 1);
    EXPECT_EQ(TheCover().pagesProgress, 0);
    Close();
    OpenBook(BookOf({"scene3d", "contents"}));
    EXPECT_EQ(TheCover().progress, 0);
    EXPECT_EQ(player->GetCurrentPageIndex(), 0);
}

TEST_F(BookTest, TheSettingsDressTheCoverAndTheRoomInTheBooksLanguage) {
    // A setting may name its picture directly, as the front cover does, or through a table of
    // variants, as the binding and the background do. From both tables the picture under "default"
    // is the one expected to show.
    OpenBook(BookOf({"contents"}, Table{{"cover-front", "meadow"},
                                        {"cover-binding", Table{{"default", "sky"}, {"default-empty", ""}}},
                                        {"background", Table{{"default", "oak"}}}}));
    const auto texture = [&](int slot) { return TheCover().coverMaterialsInstance[slot]->MainTexture(); };
    ASSERT_TRUE(texture(Cover::FRONT_COVER));
    EXPECT_EQ(texture(Cover::FRONT_COVER)->Size(), IntVec2(16, 8));
    ASSERT_TRUE(texture(Cover::SPINE));
    EXPECT_EQ(texture(Cover::SPINE)->Size(), IntVec2(8, 16));
    // No setting names a picture for the back, so its slot keeps a material without a texture.
    EXPECT_FALSE(texture(Cover::BACK_COVER));
    ASSERT_TRUE(player->flipBook->backgroundMaterial->MainTexture());
    EXPECT_EQ(player->flipBook->backgroundMaterial->MainTexture()->Size(), IntVec2(4, 4));
}

TEST_F(BookTest, APageWearsItsPicturesAndTheHalvesOfItsTextOnItsOwnCopiesOfThePageMaterials) {
    OpenBook(BookOf({"read_page", "contents"}));
    Scene& page = *player->project->pages[0];
    const MaterialPtr left = page.LeftPage(), right = page.RightPage();
    ASSERT_TRUE(left && right);
    EXPECT_NE(left, player->flipBook->defaultLeftPage);
    EXPECT_EQ(left->MainTexture()->Size(), IntVec2(16, 8));
    EXPECT_EQ(right->MainTexture()->Size(), IntVec2(8, 16));
    EXPECT_EQ(left->GetShader().Name(), "FlipBook/PageText");
    // Both halves sample one text texture and differ in the part they show. The right page starts
    // at 0.5 and covers half the width, which is columns 16 to 31 of the 32 in the picture.
    EXPECT_EQ(left->GetTexture("_TextTex"), right->GetTexture("_TextTex"));
    EXPECT_EQ(left->TextureOffset("_TextTex"), Vec2(0, 0));
    EXPECT_EQ(right->TextureOffset("_TextTex"), Vec2(0.5f, 0));
    EXPECT_EQ(right->TextureScale("_TextTex"), Vec2(0.5f, 1));
    EXPECT_FALSE(player->flipBook->defaultLeftPage->MainTexture()) << "a page drew on the shared default";
}

TEST_F(BookTest, FlatAndAugmentedRealityBooksGetNoBookAndAnAugmentedPageStandsOnItsFloor) {
    // The book's type is still "3d" here, so it is the augmented flag that keeps the 3D book from
    // being made.
    OpenBook(BookOf({"scene3d"}, nullptr, true));
    EXPECT_FALSE(player->flipBook);
    const Scene& page = *player->project->pages[0];
    ASSERT_TRUE(page.arFloor);
    // The template puts the renderer on a child of the floor object, hence the search among the
    // children.
    const auto* floor = page.arFloor->GetComponentInChildren<MeshRenderer>(true);
    ASSERT_TRUE(floor && floor->GetMaterial());
    EXPECT_TRUE(floor->GetMaterial()->MainTexture());
    Close();
    B::Book flat = BookOf({"scene2d"});
    // BookOf sets the type to "3d", so the flat book has to override it.
    flat.Set("type", "2d");
    OpenBook(flat);
    EXPECT_FALSE(player->flipBook);
}

}  // namespace
